#include "game/weapons/FoodPickup.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void FoodPickup::Describe(engine::TypeBuilder<FoodPickup>& t) {
    t.Name("FoodPickup")
        .Field("pickupSound", &FoodPickup::pickupSound)
        .Field("removeOnUse", &FoodPickup::removeOnUse)
        .Op("PickUpItem", &FoodPickup::PickUpItem).Unbuilt();
}

void FoodPickup::PickUpItem() {
    // Records that the page was found, plays the sound and removes the pickup.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::FoodPickup>();
namespace { const engine::Registration<weapons::FoodPickup> registration; }
