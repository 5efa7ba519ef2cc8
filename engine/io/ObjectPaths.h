// engine/io/ObjectPaths.h: object paths, the way scene files, reports and scripts name objects:
// a root object's name, then child names separated by "/" ("Canvas/UnlockPanel/Image/Yes").
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::io {

/// The path of an object from its root (templates: from the template's root).
std::string PathOf(const GameObject& object);
/// The object at a path among the scene's roots, inactive objects included; null when none.
/// The first root with the name is used.
GameObject* FindByPath(const World& world, std::string_view path);
/// The object at a path under a template root: the root's own name first.
GameObject* FindInTemplate(const GameObject& templateRoot, std::string_view path);

}  // namespace engine::io
