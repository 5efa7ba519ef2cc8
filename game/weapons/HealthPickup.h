// game/weapons/HealthPickup.h: health taken with the use action; refused at full health.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace weapons {

class HealthPickup : public engine::Behaviour {
public:
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// The player component of the user.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    /// Health points given.
    float healthToAdd = 25.0f;
    /// Removed when taken.
    bool removeOnUse = true;
    /// Played when taken.
    const engine::AudioClip* pickupSound = nullptr;
    /// Played when refused (health already full).
    const engine::AudioClip* fullSound = nullptr;
    /// Texture name of the crosshair shown while aiming at it ("" for none).
    std::string healthPickupReticle;

    /// Finds its own transform.
    void Start() override;

    /// Taken by user (the player object): heals it by healthToAdd unless its health is full.
    void PickUpItem(engine::GameObject* user);
    /// Hands the bullet marks among its children back to the pool and lets stuck arrows fall.
    void FreePooledObjects();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<HealthPickup>& t);
};

}  // namespace weapons
