#include "game/weapons/AmmoPickup.h"

#include "engine/core/TypeBuilder.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void AmmoPickup::Describe(engine::TypeBuilder<AmmoPickup>& t) {
    t.Name("AmmoPickup")
        .Unbuilt("Start")
        .Field("weaponNumber", &AmmoPickup::weaponNumber)
        .State("weaponObj", &AmmoPickup::weaponObj)
        .State("WeaponBehaviorComponent", &AmmoPickup::WeaponBehaviorComponent)
        .State("PlayerWeaponsComponent", &AmmoPickup::PlayerWeaponsComponent)
        .State("myTransform", &AmmoPickup::myTransform)
        .State("objectPoolIndex", &AmmoPickup::objectPoolIndex)
        .Field("removeOnUse", &AmmoPickup::removeOnUse)
        .Field("pickupSound", &AmmoPickup::pickupSound)
        .Field("fullSound", &AmmoPickup::fullSound)
        .Field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .Field("ammoPickupReticle", &AmmoPickup::ammoPickupReticle)
        .Op("PickUpItem", &AmmoPickup::PickUpItem).Unbuilt()
        .Op("FreePooledObjects", &AmmoPickup::FreePooledObjects).Unbuilt();
}

void AmmoPickup::Start() {
    // Finds the inventory and the matching weapon and ignores the player's capsule.
}

void AmmoPickup::PickUpItem() {
    // Adds ammoToAdd rounds up to the weapon's maximum, or refuses when it is full.
}

void AmmoPickup::FreePooledObjects() {
    // Returns stuck bullet marks to the pool and lets stuck arrows fall.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::AmmoPickup>();
namespace { const engine::Registration<weapons::AmmoPickup> registration; }
