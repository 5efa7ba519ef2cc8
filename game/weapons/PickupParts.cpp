// game/weapons/PickupParts.cpp
#include "game/weapons/PickupParts.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/PlayAudioAtPos.h"

namespace weapons {

void PlayPickupSound(const engine::AudioClip* clip, engine::Vec3 position) {
    PlayAudioAtPos::PlayClipAt(clip, position, 0.75f, 1.0f, 1.0f, 1.0f, 500.0f);
}

void IgnorePlayerBody(engine::GameObject& pickup) {
    if (engine::PhysicsWorld::Of(pickup.world()) == nullptr) return;
    const player::PlayerParts parts = player::PlayerParts::InScene();
    // The player's parts are looked up again on each call. If the capsule, the pickup's collider
    // or an active player is missing, the pair keeps colliding as before.
    engine::CapsuleCollider* body = parts.capsule.get();
    engine::Collider* own = pickup.GetComponent<engine::Collider>();
    if (parts.playerObj && parts.playerObj->activeInHierarchy() && body != nullptr && own != nullptr) {
        engine::Physics::IgnoreCollision(*own, *body);
    }
}

void FreeStuckObjects(engine::GameObject& pickup) {
    for (FadeOutDecals* mark : pickup.GetComponentsInChildren<FadeOutDecals>(true)) mark->ReturnToPool();
    for (ArrowObject* arrow : pickup.GetComponentsInChildren<ArrowObject>(true)) {
        engine::GameObject& object = arrow->gameObject();
        // The search includes the pickup itself, so a pickup that is an arrow would otherwise be
        // detached and set falling by its own removal.
        if (&object == &pickup) continue;
        // Detached first, so the arrow no longer moves with the pickup and survives when the
        // pickup is destroyed. Only then is its body handed to physics and its box made solid.
        object.transform().SetParent(nullptr);
        if (auto* body = object.GetComponent<engine::Rigidbody>()) body->isKinematic = false;
        if (auto* box = object.GetComponent<engine::BoxCollider>()) box->isTrigger = false;
        object.SetTag("Usable");
        arrow->falling = true;
    }
}

}  // namespace weapons
