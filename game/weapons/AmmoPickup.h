// game/weapons/AmmoPickup.h: ammunition for one weapon, taken with the use action; grants a
// thrown weapon (a grenade) the player does not own yet. Stuck arrows carry one too, switched on
// once the arrow has hit.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class PlayerWeapons;
class WeaponBehavior;

class AmmoPickup : public engine::Behaviour {
public:
    /// Number of the weapon whose ammunition this is (index in the inventory's weapon order).
    int weaponNumber = 0;
    /// The inventory's weapon object with that number, found at start.
    engine::Ref<engine::GameObject> weaponObj;
    /// That weapon's behaviour, found at start.
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    /// The player's weapon inventory.
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// Pool entry the pickup returns to when taken; 0 means it is not pooled and is destroyed.
    int objectPoolIndex = 0;
    /// Removed when taken.
    bool removeOnUse = true;
    /// Played when taken.
    const engine::AudioClip* pickupSound = nullptr;
    /// Played when refused (ammunition already full).
    const engine::AudioClip* fullSound = nullptr;
    /// Rounds added, capped at the weapon's maxAmmo.
    int ammoToAdd = 1;
    /// Texture name of the crosshair shown while aiming at it ("" for none).
    std::string ammoPickupReticle;

    /// Finds the inventory and the matching weapon; keeps it from colliding with the player.
    void Start() override;

    /// Takes the pickup (the player's use action).
    void PickUpItem();
    /// Hands the bullet marks among its children back to the pool and lets stuck arrows fall.
    void FreePooledObjects();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<AmmoPickup>& t);

private:
    /// Takes weaponObj and WeaponBehaviorComponent from the inventory's weapon with weaponNumber.
    void FindWeapon();
};

}  // namespace weapons
