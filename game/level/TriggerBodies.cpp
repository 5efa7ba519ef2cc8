// game/level/TriggerBodies.cpp
#include "game/level/TriggerBodies.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace level {

// Finds the tagged object behind a collider, trying the collider's own object before its
// rigidbody's. When both carry the tag, the collider's own object is returned.
engine::GameObject* TaggedBody(const engine::Collider& other, std::string_view tag) {
    engine::GameObject& own = other.gameObject();
    if (own.CompareTag(tag)) return &own;
    if (const engine::Rigidbody* body = other.attachedRigidbody()) {
        engine::GameObject& bodyObject = body->gameObject();
        if (bodyObject.CompareTag(tag)) return &bodyObject;
    }
    return nullptr;
}

}  // namespace level
