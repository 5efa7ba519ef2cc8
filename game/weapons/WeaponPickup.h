// game/weapons/WeaponPickup.h: a weapon lying in the world (or a rack): taken by walking into it
// or by using it; gives the weapon, or a clip of ammunition for an owned one, giving up another
// weapon when the inventory is full. Dropped weapons of killed NPCs remove themselves after a wait.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class WeaponPickup : public engine::Behaviour {
public:
    /// Number of the weapon this pickup gives (index in the inventory's weapon order).
    int weaponNumber = 0;
    /// The inventory's weapon object with that number, found at start (null when none).
    engine::Ref<engine::GameObject> weaponObj;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// Inventory index of the weapon given up when the inventory is full.
    int weaponToDrop = 0;
    /// Removed when taken; when false it stays (a rack) and never hands out a second copy.
    bool removeOnUse = true;
    /// Game time the removal wait began, seconds.
    float startTime = 0.0f;
    /// Played when taken.
    const engine::AudioClip* pickupSound = nullptr;
    /// Played when refused.
    const engine::AudioClip* fullSound = nullptr;
    /// Texture name of the crosshair shown while aiming at it ("" for none).
    std::string weaponPickupReticle;

    /// Finds the matching weapon and keeps the pickup from colliding with the player's body.
    void Start() override;
    /// Walking into it: taken by the player when the pickup is tagged "Usable".
    void OnTriggerEnter(engine::Collider& other) override;

    /// Takes the pickup (the player's use action, or walking into it).
    void PickUpItem();
    /// Waits waitTime seconds, then frees what is stuck on it and removes it.
    engine::Routine DestroyWeapon(float waitTime);
    /// Hands the bullet marks among its children back to the pool and lets stuck arrows fall.
    void FreePooledObjects();
    /// Plays the pickup sound and, when removeOnUse, frees stuck objects and removes the pickup.
    void RemovePickup();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<WeaponPickup>& t);
};

}  // namespace weapons
