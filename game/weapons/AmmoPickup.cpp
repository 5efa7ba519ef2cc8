/*
 * Tops up one weapon in the player's inventory and then removes the pickup from the scene. Start
 * looks up the inventory and the weapon, and PickUpItem repeats whichever lookup is still empty
 * before it relies on them. A refused pickup plays its sound and stays in place; a taken one may
 * also grant the weapon, then goes back to its pool or is destroyed.
 */
#include "game/weapons/AmmoPickup.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PickupParts.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void AmmoPickup::Describe(engine::TypeBuilder<AmmoPickup>& t) {
    t.Name("AmmoPickup")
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
        .Op("PickUpItem", &AmmoPickup::PickUpItem)
        .Op("FreePooledObjects", &AmmoPickup::FreePooledObjects);
}

void AmmoPickup::Start() {
    myTransform = transform();
    const player::PlayerParts parts = player::PlayerParts::InScene();
    PlayerWeaponsComponent = parts.inventory;
    IgnorePlayerBody(gameObject());
    FindWeapon();
}

// Without an inventory both references stay as they were, so a later PickUpItem can try again.
void AmmoPickup::FindWeapon() {
    const PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    if (inventory == nullptr) return;
    weaponObj = inventory->WeaponWithNumber(weaponNumber);
    WeaponBehaviorComponent = weaponObj ? weaponObj->GetComponent<WeaponBehavior>() : nullptr;
}

void AmmoPickup::PickUpItem() {
    if (!PlayerWeaponsComponent) PlayerWeaponsComponent = player::PlayerParts::InScene().inventory;
    if (!WeaponBehaviorComponent) FindWeapon();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    // Ammunition for a weapon the inventory does not have is never taken.
    if (weapon == nullptr || inventory == nullptr || weapon->ammo >= weapon->maxAmmo) {
        PlayPickupSound(fullSound, transform().position());
        return;
    }
    // Rounds above the limit are lost: 28 held plus 10 with a maxAmmo of 30 gives 30.
    weapon->ammo = std::min(weapon->ammo + ammoToAdd, weapon->maxAmmo);
    PlayPickupSound(pickupSound, transform().position());
    if (!weapon->doReload && !weapon->nonReloadWeapon && !weapon->haveWeapon) {
        // A thrown weapon (a grenade) comes with its ammunition.
        weapon->haveWeapon = true;
        // The routine is started on the inventory, not on this pickup, which may be destroyed or
        // switched off a few lines below.
        inventory->StartRoutine("SelectWeapon", inventory->SelectWeapon(weapon->weaponNumber, false, false));
    }
    // A pickup that stays can be taken again as soon as the weapon has room.
    if (!removeOnUse) return;
    // Has to come before the removal, while the marks and arrows are still children of this
    // object.
    FreePooledObjects();
    // Index 0 means no pool. For other indices a missing pool or a null result from recycling
    // falls through to switching the object off, so a taken pickup does not stay in play.
    if (objectPoolIndex == 0) {
        world().Destroy(gameObject());
    } else if (OrvObjectPool* pool = OrvObjectPool::instance.get();
               pool == nullptr || pool->RecyclePooledObj(objectPoolIndex, &gameObject()) == nullptr) {
        gameObject().SetActive(false);  // not a copy of that entry: put away all the same
    }
}

void AmmoPickup::FreePooledObjects() { FreeStuckObjects(gameObject()); }

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::AmmoPickup>();
namespace { const engine::Registration<weapons::AmmoPickup> registration; }
