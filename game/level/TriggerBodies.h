// game/level/TriggerBodies.h: who entered a level script's trigger volume. A body is tagged
// either on the collider's own object or on the object of the rigidbody the collider belongs to
// (the player's capsule, a child's root), so a script asks for the body by its tag.
#pragma once

#include <string_view>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace level {

/// The object tagged `tag` that the entering collider stands for: the collider's own object, or
/// else its rigidbody's object; null when neither carries the tag.
engine::GameObject* TaggedBody(const engine::Collider& other, std::string_view tag);

}  // namespace level
