// game/weapons/ArrowObject.h: an arrow in flight: flies under physics, turns along its velocity,
// tests a short ray ahead each frame, and on its first hit sticks where it hit, fires its own
// explosive charge, damages what it hit and becomes an ammunition pickup; it returns to the pool
// after a while.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/weapons/WeaponBehavior.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace weapons {

class AmmoPickup;

class ArrowObject : public engine::Behaviour {
public:
    /// Own rigid body.
    engine::Ref<engine::Rigidbody> myRigidbody;
    /// The visible mesh.
    engine::Ref<engine::Renderer> myMeshRenderer;
    /// Own box collider: a trigger in flight, solid once released.
    engine::Ref<engine::BoxCollider> myBoxCol;
    /// The arrow has hit something.
    bool hit = false;
    /// The arrow has been released and falls freely.
    bool falling = false;
    /// Base damage.
    float damage = 50.0f;
    /// Extra damage at full draw.
    float damageAdd = 20.0f;
    /// Extra damage of this shot (draw power × damageAdd, set at launch).
    float damageAddAmt = 0.0f;
    /// Push given to a hit rigid body (impulse along the arrow).
    float force = 3.0f;
    /// The player component, found at start through the main camera.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    /// The arrow's own ammunition pickup: off in flight, on once it has hit.
    engine::Ref<AmmoPickup> AmmoPickupComponent;
    /// Game time of the hit, seconds.
    float hitTime = 0.0f;
    /// Game time of the launch, seconds.
    float startTime = 0.0f;
    /// Seconds a hit arrow stays before it returns to the pool.
    float waitDuration = 30.0f;
    /// Pool entry the arrow returns to (set at launch).
    int objectPoolIndex = 0;
    /// The collider it hit.
    engine::Ref<engine::Collider> hitCol;
    /// Local scale given at launch.
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
    /// Box collider size in flight, metres.
    engine::Vec3 initialColSize{1.0f, 1.0f, 1.0f};
    /// Base length of the ray test ahead of the arrow, metres.
    float hitCheckDist = 0.4f;
    /// Layers the ray test hits.
    engine::LayerMask rayMask;
    /// Draw power of this shot, 0..1 (set at launch).
    float velFactor = 0.0f;
    /// Seconds after launch before the mesh is shown (set at launch).
    float visibleDelay = 0.0f;

    /// Finds the player component and the player's capsule through the main camera.
    void Start() override;
    /// In flight: shows the mesh after visibleDelay, tests the ray ahead, turns along the
    /// velocity and goes back to the pool 3 s after the launch without a hit. Stuck: falls once
    /// the collider it hit is switched off, and goes back to the pool waitDuration s after the hit.
    void Update() override;
    /// Launch set-up, called right after the arrow is taken from the pool: hidden, a trigger,
    /// flying, under the pool object, at its launch scale.
    void InitializeProjectile();
    /// Sticks the arrow into what the ray test found, fires its charge, deals the damage of
    /// this shot and shows a melee impact; does nothing once the arrow has hit.
    void HitTarget(const WeaponBehavior::ShotHit& rayHit);
    /// Lets a stuck arrow go: detached from what holds it, a solid falling body the player may
    /// pick up ("Usable"). Pickups and NPC bodies that go away do the same to the arrows in them.
    void Release();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<ArrowObject>& t);

private:
    /// Result of the last ray test ahead of the arrow.
    WeaponBehavior::ShotHit arrowRayHit;
    /// The player's body capsule, which the arrow flies through.
    engine::Ref<engine::CapsuleCollider> playerCapsule;
    /// Back under the pool object and into the pool entry it came from.
    void ReturnToPool();
};

}  // namespace weapons
