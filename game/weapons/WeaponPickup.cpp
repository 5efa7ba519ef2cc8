#include "game/weapons/WeaponPickup.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void WeaponPickup::Describe(engine::TypeBuilder<WeaponPickup>& t) {
    t.Name("WeaponPickup")
        .Unbuilt("Start")
        .Unbuilt("OnTriggerEnter")
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .State("weaponObj", &WeaponPickup::weaponObj)
        .State("myTransform", &WeaponPickup::myTransform)
        .State("weaponToDrop", &WeaponPickup::weaponToDrop)
        .Field("removeOnUse", &WeaponPickup::removeOnUse)
        .State("startTime", &WeaponPickup::startTime)
        .Field("pickupSound", &WeaponPickup::pickupSound)
        .Field("fullSound", &WeaponPickup::fullSound)
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle)
        .Op("PickUpItem", &WeaponPickup::PickUpItem).Unbuilt()
        .Op("DestroyWeapon", &WeaponPickup::DestroyWeapon).Unbuilt()
        .Op("FreePooledObjects", &WeaponPickup::FreePooledObjects).Unbuilt()
        .Op("RemovePickup", &WeaponPickup::RemovePickup).Unbuilt();
}

void WeaponPickup::Start() {
    // Finds the inventory's weapon with this number and ignores the player's capsule.
}

void WeaponPickup::OnTriggerEnter(engine::Collider& /*other*/) {
    // The player walking into a usable pickup takes it.
}

void WeaponPickup::PickUpItem() {
    // Gives the weapon (or a clip for an owned one), giving up another one when the inventory is full.
}

engine::Routine WeaponPickup::DestroyWeapon(float /*waitTime*/) {
    // Waits the given seconds, then frees what is stuck on the pickup and removes it.
    co_return;
}

void WeaponPickup::FreePooledObjects() {
    // Returns stuck bullet marks to the pool and lets stuck arrows fall.
}

void WeaponPickup::RemovePickup() {
    // Plays the pickup sound and removes the pickup unless it is a rack.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::WeaponPickup>();
namespace { const engine::Registration<weapons::WeaponPickup> registration; }
