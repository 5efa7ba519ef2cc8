// app/SceneQueries.h: how the runner finds things in the loaded scene: components by type (the
// objects active in the hierarchy first, then the others, each in hierarchy order) and texts.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class TypeInfo;
class World;
}  // namespace engine

namespace app {

/// The first component of the type (or a type derived from it) in the scene, templates excluded:
/// on objects active in the hierarchy first, then on inactive ones, each pass in hierarchy order
/// (roots in order, depth first). Only components whose own flag is on when enabledOnly. Null when
/// there is none.
engine::Component* FindFirstComponent(const engine::World& world, const engine::TypeInfo& type,
                                      bool enabledOnly);

/// The first enabled component of the type (or a type derived from it) on the object itself, or
/// null.
engine::Component* FindComponentOn(const engine::GameObject& object, const engine::TypeInfo& type);

/// What every text element on the object shows (UI text, screen text, 3D text), in component order.
std::vector<std::string> TextsOn(const engine::GameObject& object);

}  // namespace app
