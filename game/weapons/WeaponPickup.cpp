/*
 * Gives the player a weapon, or ammunition for one already owned, from an object in the level.
 * Touching the object and using it both lead to PickUpItem, which either plays the refusal sound
 * and leaves the inventory as it was, or changes ownership, has the new weapon selected and ends
 * in RemovePickup. DestroyWeapon is a separate, timed way out that plays no pickup sound. Both
 * ways free the objects stuck to the pickup before destroying it.
 */
#include "game/weapons/WeaponPickup.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PickupParts.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponPickup::Describe(engine::TypeBuilder<WeaponPickup>& t) {
    t.Name("WeaponPickup")
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .State("weaponObj", &WeaponPickup::weaponObj)
        .State("myTransform", &WeaponPickup::myTransform)
        .State("weaponToDrop", &WeaponPickup::weaponToDrop)
        .Field("removeOnUse", &WeaponPickup::removeOnUse)
        .State("startTime", &WeaponPickup::startTime)
        .Field("pickupSound", &WeaponPickup::pickupSound)
        .Field("fullSound", &WeaponPickup::fullSound)
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle)
        .Op("PickUpItem", &WeaponPickup::PickUpItem)
        .Op("DestroyWeapon", &WeaponPickup::DestroyWeapon)
        .Op("FreePooledObjects", &WeaponPickup::FreePooledObjects)
        .Op("RemovePickup", &WeaponPickup::RemovePickup);
}

namespace {

/// A weapon the player may give up for another: owned, droppable, and not the empty hands.
bool CanGiveUp(const WeaponBehavior* weapon) {
    return weapon != nullptr && weapon->haveWeapon && weapon->droppable && !weapon->unarmed;
}

}  // namespace

void WeaponPickup::Start() {
    myTransform = transform();
    const player::PlayerParts parts = player::PlayerParts::InScene();
    if (const PlayerWeapons* inventory = parts.inventory.get()) {
        weaponObj = inventory->WeaponWithNumber(weaponNumber);
    }
    IgnorePlayerBody(gameObject());
}

void WeaponPickup::OnTriggerEnter(engine::Collider& other) {
    // The tag is tested only for touch; a direct call of PickUpItem skips it.
    if (other.gameObject().CompareTag("Player") && gameObject().CompareTag("Usable")) PickUpItem();
}

void WeaponPickup::PickUpItem() {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    PlayerWeapons* inventory = parts.inventory.get();
    // Looks the weapon up again if Start found no inventory or no match.
    if (inventory != nullptr && !weaponObj) weaponObj = inventory->WeaponWithNumber(weaponNumber);
    engine::GameObject* object = weaponObj.get();
    WeaponBehavior* given = object != nullptr ? object->GetComponent<WeaponBehavior>() : nullptr;
    auto refuse = [&] { PlayPickupSound(fullSound, transform().position()); };
    // A pickup of a weapon the player's inventory does not have is never taken.
    if (inventory == nullptr || given == nullptr) return refuse();

    if (given->haveWeapon) {
        // An owned weapon's pickup is a clip of ammunition, while there is room for it.
        if (given->ammo < given->maxAmmo && removeOnUse && !given->IsMelee()) {
            // The sum is capped: with 85 rounds, a clip of 30 and a maximum of 100 the result is
            // 100, and the other 15 are lost with the pickup.
            given->ammo = std::min(given->ammo + given->bulletsPerClip, given->maxAmmo);
            return RemovePickup();
        }
        // Full ammunition, a melee weapon and a pickup that stays all end here, so a rack never
        // refills ammunition.
        return refuse();
    }

    // A weapon that does not count towards the total needs no room, so nothing is given up for it
    // even at the limit.
    if (inventory->totalWeapons >= inventory->maxWeapons && given->addsToTotalWeaps) {
        WeaponBehavior* current = inventory->WeaponAt(inventory->currentWeapon);
        if (CanGiveUp(current)) {
            // A weapon taken from a pickup that stays carries dropWillDupe. Dropping it would add
            // a copy to the level while the rack still offers one, so the other branch only clears
            // its ownership.
            if (removeOnUse && !given->dropWillDupe && !current->dropWillDupe) {
                inventory->DropWeapon(inventory->currentWeapon);
            } else {
                current->dropWillDupe = false;
                current->haveWeapon = false;
            }
        } else {
            // The held weapon cannot go (or the hands are empty): the next owned droppable weapon
            // above it goes, else the lowest one; with none the pickup is refused.
            const int count = static_cast<int>(inventory->weaponOrder.size());
            // A negative value keeps both scans going. With six slots, slot 3 held and candidates
            // in 1 and 5, the first scan gives 5; with only slot 1 it runs out and the second
            // gives 1.
            int found = -1;
            for (int index = std::max(inventory->currentWeapon, 0); index < count && found < 0; ++index) {
                if (CanGiveUp(inventory->WeaponAt(index))) found = index;
            }
            for (int index = 0; index < count && found < 0; ++index) {
                if (CanGiveUp(inventory->WeaponAt(index))) found = index;
            }
            // Nothing in the inventory has changed yet, so refusing here needs no undoing.
            if (found < 0) return refuse();
            weaponToDrop = found;
            WeaponBehavior* dropped = inventory->WeaponAt(weaponToDrop);
            if (removeOnUse && !given->dropWillDupe) {
                inventory->DropWeapon(weaponToDrop);
            } else {
                dropped->haveWeapon = false;
                dropped->dropWillDupe = false;
            }
        }
    }

    given->haveWeapon = true;
    // Remembered on the weapon, because the pickup it came from is not known when it is given up
    // later.
    given->dropWillDupe = !removeOnUse;
    inventory->StartRoutine("SelectWeapon", inventory->SelectWeapon(given->weaponNumber, false, false));
    if (progress::FPSPlayer* fps = parts.health.get()) {
        if (weaponNumber == 15 && fps->iconminigun) fps->iconminigun->SetActive(true);
        if (weaponNumber == 16 && fps->rpgicon) fps->rpgicon->SetActive(true);
    }
    // Comes after both the loss and the gain of a weapon, since the next pickup compares this
    // total with the limit.
    inventory->UpdateTotalWeapons();
    RemovePickup();
}

// The comparison is strict, so even a wait of 0 lasts until game time has moved on. startTime is
// shared by the whole object: a second call during a wait restarts the first one's count too.
engine::Routine WeaponPickup::DestroyWeapon(float waitTime) {
    startTime = engine::time().time();
    while (!(engine::time().time() > startTime + waitTime)) co_await engine::NextFrame();
    FreePooledObjects();
    world().Destroy(gameObject());
}

void WeaponPickup::FreePooledObjects() { FreeStuckObjects(gameObject()); }

void WeaponPickup::RemovePickup() {
    PlayPickupSound(pickupSound, transform().position());
    if (!removeOnUse) return;
    // Must precede Destroy, while the stuck children can still be detached from the pickup.
    FreePooledObjects();
    world().Destroy(gameObject());
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::WeaponPickup>();
namespace { const engine::Registration<weapons::WeaponPickup> registration; }
