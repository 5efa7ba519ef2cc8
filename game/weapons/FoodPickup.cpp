/*
 * Handles taking the page: stores the progress flag, plays the sound, and removes the object if it
 * is set to go.
 */
#include "game/weapons/FoodPickup.h"

#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PickupParts.h"

namespace weapons {

void FoodPickup::Describe(engine::TypeBuilder<FoodPickup>& t) {
    t.Name("FoodPickup")
        .Field("pickupSound", &FoodPickup::pickupSound)
        .Field("removeOnUse", &FoodPickup::removeOnUse)
        .Op("PickUpItem", &FoodPickup::PickUpItem);
}

void FoodPickup::PickUpItem() {
    engine::Prefs::SetInt(progress::keys::Page, 1);
    PlayPickupSound(pickupSound, transform().position());
    if (!removeOnUse) return;
    // Must come before the destroy, so that objects stuck to the pickup are let go instead of
    // being removed with it.
    FreeStuckObjects(gameObject());
    world().Destroy(gameObject());
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::FoodPickup>();
namespace { const engine::Registration<weapons::FoodPickup> registration; }
