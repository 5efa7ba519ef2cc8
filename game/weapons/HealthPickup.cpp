/*
 * Heals the player who takes it, refuses at full health, and plays the matching sound where it
 * lies. PickUpItem settles who is healed, remembers that player in FPSPlayerComponent, then either
 * refuses and stays or heals and, with removeOnUse set, frees what is stuck to it and destroys
 * itself. Start only caches the transform.
 */
#include "game/weapons/HealthPickup.h"

#include "engine/core/Core.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/PickupParts.h"
#include "game/progress/FPSPlayer.h"

namespace weapons {

void HealthPickup::Describe(engine::TypeBuilder<HealthPickup>& t) {
    t.Name("HealthPickup")
        .State("myTransform", &HealthPickup::myTransform)
        .State("FPSPlayerComponent", &HealthPickup::FPSPlayerComponent)
        .Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle)
        .Op("PickUpItem", &HealthPickup::PickUpItem)
        .Op("FreePooledObjects", &HealthPickup::FreePooledObjects);
}

void HealthPickup::Start() { myTransform = transform(); }

void HealthPickup::PickUpItem(engine::GameObject* user) {
    progress::FPSPlayer* fps = nullptr;
    if (user != nullptr) fps = user->GetComponentInParent<progress::FPSPlayer>();
    // A null user, or one with no FPSPlayer on it or above it, falls back on the scene's player.
    if (fps == nullptr) fps = player::PlayerParts::InScene().health.get();
    if (fps == nullptr) return;  // nobody to heal
    FPSPlayerComponent = fps;
    if (fps->hitPoints >= fps->maximumHitPoints) {
        PlayPickupSound(fullSound, transform().position());
        return;
    }
    fps->HealPlayer(healthToAdd, false);
    PlayPickupSound(pickupSound, transform().position());
    if (!removeOnUse) return;
    // Goes before Destroy: marks and arrows are children of this object and would be destroyed
    // along with it.
    FreePooledObjects();
    world().Destroy(gameObject());
}

void HealthPickup::FreePooledObjects() { FreeStuckObjects(gameObject()); }

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::HealthPickup>();
namespace { const engine::Registration<weapons::HealthPickup> registration; }
