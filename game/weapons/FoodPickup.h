// game/weapons/FoodPickup.h: the page pickup of a rescue level: taken with the use action, it
// records that the page was found.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class FoodPickup : public engine::Behaviour {
public:
    /// Played when taken.
    const engine::AudioClip* pickupSound = nullptr;
    /// Removed when taken.
    bool removeOnUse = true;

    /// Taken (the player's use action): stores "Page" = 1, plays the sound, removes the pickup.
    void PickUpItem();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<FoodPickup>& t);
};

}  // namespace weapons
