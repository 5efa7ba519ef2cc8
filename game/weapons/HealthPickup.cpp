#include "game/weapons/HealthPickup.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"

namespace weapons {

void HealthPickup::Describe(engine::TypeBuilder<HealthPickup>& t) {
    t.Name("HealthPickup")
        .Unbuilt("Start")
        .State("myTransform", &HealthPickup::myTransform)
        .State("FPSPlayerComponent", &HealthPickup::FPSPlayerComponent)
        .Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle)
        .Op("PickUpItem", &HealthPickup::PickUpItem).Unbuilt()
        .Op("FreePooledObjects", &HealthPickup::FreePooledObjects).Unbuilt();
}

void HealthPickup::Start() {
    // Remembers its own transform.
}

void HealthPickup::PickUpItem(engine::GameObject* /*user*/) {
    // Heals the user by healthToAdd, or refuses at full health.
}

void HealthPickup::FreePooledObjects() {
    // Returns stuck bullet marks to the pool and lets stuck arrows fall.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::HealthPickup>();
namespace { const engine::Registration<weapons::HealthPickup> registration; }
