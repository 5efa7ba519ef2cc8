// engine/physics/PhysicsWorld.h: the physics module ("physics"): a Bullet dynamics world fed
// from the world's colliders and rigid bodies.
//
//   auto& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
//   physics.layers().LoadFile(content / "physics.json");
//
// Colliders and bodies join when they are enabled on an active object and leave when they are
// disabled, deactivated or destroyed (the module keeps handles, never component pointers). At
// each physics step, after the components' FixedUpdate:
//   1. code changes are pushed in: static colliders and triggers follow their transforms,
//      kinematic bodies are driven by theirs, a dynamic body whose transform was moved by code
//      is teleported there; shapes, trigger flags and body settings are rebuilt where changed.
//      A collider whose transform did not change (Transform::changeCount) and whose fields,
//      layer and material are as last pushed is left as it is, so still level geometry costs a
//      few comparisons per collider;
//   2. the world advances by one step (forces added since the last step act over it, then end);
//   3. dynamic bodies write their poses to their transforms;
//   4. trigger reports, then collision reports, go to the components of both objects: exits,
//      then enters, then stays, each in a stable order.
//
// Reports: OnTriggerEnter/Stay/Exit(other) and OnCollisionEnter/Stay/Exit(collision) reach every
// component (enabled or not) of the object carrying the collider and, when the collider sits
// below its body's object, of the body's object too. A trigger pair needs a rigid body on at
// least one side (kinematic counts); static against static reports nothing. Two kinematic
// bodies never collide. A trigger overlap is exact (shapes, not bounds); a contact counts while
// the surfaces are within kContactReportDistance. When a collider leaves (disabled, deactivated,
// destroyed) the exits of its pairs are reported at once, inside that call, while it still
// exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Subsystem.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"

namespace engine {

class World;

namespace physics_detail {
struct ColliderRecord;
struct BodyRecord;
struct PairRules;
struct ReportState;
struct TriggerPair;
struct ContactPair;
struct StepPairs;
class FilteringDispatcher;
}  // namespace physics_detail

/// Surfaces closer than this count as touching for collision reports, metres.
inline constexpr float kContactReportDistance = 0.01f;

/// The simulation of one world (see the header comment).
class PhysicsWorld final : public Subsystem {
public:
    /// A module for `world`; colliders and bodies already live there join at once.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The module of the current world, or null.
    static PhysicsWorld* Current();
    /// The module of a world, or null.
    static PhysicsWorld* Of(const World& world);

    /// "physics".
    std::string_view name() const override { return "physics"; }
    /// One fixed step: push changes, simulate, write poses back, report (header comment).
    void PhysicsStep(World& world, float stepSeconds) override;

    // --- settings ------------------------------------------------------------------------------
    /// Global gravity, metres per second squared.
    Vec3 gravity() const { return gravity_; }
    /// Sets the gravity of every body that uses gravity.
    void SetGravity(Vec3 gravity);
    /// The layer collision matrix (changes apply from the next step).
    const LayerMatrix& layers() const;
    /// Sets whether two layers collide.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    /// Loads the layer matrix from physics.json (see LayerMatrix.h); false, logged, when it is
    /// malformed.
    bool LoadLayerMatrix(const std::filesystem::path& file);
    /// Makes two colliders ignore each other (or not); kept while either is inactive.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    /// True when two colliders ignore each other.
    bool IsIgnoring(const Collider& a, const Collider& b) const;
    /// Pushes code changes (poses, shapes, flags) into the simulation now.
    void SyncTransforms();

    // --- queries (PhysicsQueries.h gives the rules; Physics:: forwards to these) --------------
    /// The nearest hit of a ray.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                      TriggerHits triggers) const;
    /// Every collider along a ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       TriggerHits triggers) const;
    /// The nearest hit of a swept sphere.
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         LayerMask mask, TriggerHits triggers) const;
    /// Every collider a swept sphere touches, nearest first.
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          LayerMask mask, TriggerHits triggers) const;
    /// The nearest hit of a swept capsule (two sphere centres and a radius).
    std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                          float maxDistance, LayerMask mask, TriggerHits triggers) const;
    /// Every collider a swept capsule touches, nearest first.
    std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                           float maxDistance, LayerMask mask, TriggerHits triggers) const;
    /// The colliders touching or inside a sphere, in the order they were enabled.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, TriggerHits triggers) const;
    /// True when some collider touches or lies inside a sphere.
    bool CheckSphere(Vec3 center, float radius, LayerMask mask, TriggerHits triggers) const;
    /// True when some collider touches or lies inside a capsule.
    bool CheckCapsule(Vec3 point1, Vec3 point2, float radius, LayerMask mask, TriggerHits triggers) const;

    // --- the Bullet world, for tools and benchmarks -------------------------------------------
    /// The underlying Bullet world (read it; changing it behind the module's back is undefined).
    btDiscreteDynamicsWorld& bullet() { return *bullet_; }
    /// Number of colliders taking part (and some that left since the last step).
    std::size_t colliderCount() const { return colliders_.size(); }
    /// Number of bodies taking part (and some that left since the last step).
    std::size_t bodyCount() const { return bodies_.size(); }
    /// Number of times a collider was re-derived from its components (pose, shape, flags) since
    /// the module began; a step re-derives only the colliders that moved or changed.
    std::uint64_t colliderSyncs() const { return colliderSyncs_; }
    /// Number of Bullet objects the queries have passed on to shape-against-shape tests since the
    /// module began (what their layer masks and trigger choices did not rule out beforehand).
    std::uint64_t queryShapeTests() const { return queryShapeTests_; }

    // --- called by the components (Rigidbody and Collider forward here) ----------------------
    /// A collider became enabled on an active object: it joins.
    void ColliderEnabled(Collider& collider);
    /// A collider stopped taking part: it leaves, and its pairs' exits are reported at once.
    void ColliderDisabled(Collider& collider);
    /// A body became enabled: it joins and takes the colliders below it.
    void BodyEnabled(Rigidbody& body);
    /// A body stopped taking part: its colliders go to the next body up, or become static.
    void BodyDisabled(Rigidbody& body);
    /// The body a collider belongs to, or null.
    Rigidbody* AttachedBody(const Collider& collider) const;
    /// A body's linear velocity, metres per second.
    Vec3 Velocity(const Rigidbody& body) const;
    /// Sets a body's linear velocity.
    void SetVelocity(Rigidbody& body, Vec3 velocity);
    /// A body's angular velocity, radians per second.
    Vec3 AngularVelocity(const Rigidbody& body) const;
    /// Sets a body's angular velocity.
    void SetAngularVelocity(Rigidbody& body, Vec3 velocity);
    /// Adds a force at the centre of mass (see ForceMode).
    void AddForce(Rigidbody& body, Vec3 force, ForceMode mode);
    /// Adds a force at a world point.
    void AddForceAtPosition(Rigidbody& body, Vec3 force, Vec3 position, ForceMode mode);
    /// Adds a torque, world axes.
    void AddTorque(Rigidbody& body, Vec3 torque, ForceMode mode);
    /// True while the body sleeps.
    bool IsSleeping(const Rigidbody& body) const;
    /// Wakes the body.
    void WakeUp(Rigidbody& body);
    /// Puts the body to sleep (velocities zeroed).
    void Sleep(Rigidbody& body);

private:
    using ColliderRecord = physics_detail::ColliderRecord;
    using BodyRecord = physics_detail::BodyRecord;
    using TriggerPair = physics_detail::TriggerPair;
    using ContactPair = physics_detail::ContactPair;
    using StepPairs = physics_detail::StepPairs;
    enum class ReportKind { Enter, Stay, Exit };

    // Records (PhysicsWorld.cpp).
    ColliderRecord* FindCollider(const Collider& collider) const;
    BodyRecord* FindBody(const Rigidbody& body) const;
    /// The record of a body that a force, impulse or velocity may move now, or null. A body whose
    /// isKinematic was cleared since the last step turns dynamic here, at its transform's pose,
    /// so that a ragdoll released in this frame takes the push given to it in the same frame.
    BodyRecord* MovableBody(const Rigidbody& body);
    BodyRecord* OwnerOf(const GameObject& object) const;
    void SyncCollider(ColliderRecord& record);
    void RefreshCollider(ColliderRecord& record);
    void DetachCollider(ColliderRecord& record);
    void AttachCollider(ColliderRecord& record, const Collider& collider);
    void PlaceCollider(ColliderRecord& record, const Collider& collider);
    void RefreshBodySettings(BodyRecord& record, float step);
    void RefreshBodyPose(BodyRecord& record);
    void UpdateBodyShape(BodyRecord& record);
    void RebuildBody(BodyRecord& record);
    void UpdateMass(BodyRecord& record);
    void ApplyGravity(BodyRecord& record);
    void RemoveColliderRecord(ColliderRecord& record);
    void RemoveBodyRecord(BodyRecord& record);
    void Compact();
    void Refresh(float step);
    void PlaceStandaloneUnderBodies();
    void WriteBack();
    void CapAngularVelocity(BodyRecord& record) const;
    // Reports (Contacts.cpp).
    bool Touching(const btCollisionObject& trigger, const btCollisionObject& other, const btCollisionShape& shape,
                  const btTransform& pose, int childIndex) const;
    void FindTriggerPairs(std::vector<TriggerPair>& out);
    void FindContactPairs(StepPairs& out) const;
    void Report();
    void ReportLeaving(std::uint64_t sequence);
    void DeliverTrigger(ReportKind report, const TriggerPair& pair);
    void DeliverCollision(ReportKind report, const ContactPair& pair, const StepPairs& step);
    void CleanFilteredContacts();
    void RecombineMaterials();

    World& world_;
    std::unique_ptr<physics_detail::PairRules> rules_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in registration order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::unordered_map<std::uint64_t, ColliderRecord*> colliderByKey_;
    std::unordered_map<std::uint64_t, BodyRecord*> bodyByKey_;
    std::unordered_map<std::uint64_t, BodyRecord*> bodyByObject_;
    std::uint64_t bodyByObjectChanges_ = 0;  // grows whenever bodyByObject_ changes
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<physics_detail::FilteringDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btOverlappingPairCallback> ghostPairs_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> bullet_;
    std::unique_ptr<physics_detail::ReportState> reports_;
    std::vector<std::pair<int, std::size_t>> moved_;  // the write-back's bodies (depth, index), kept
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t nextSequence_ = 1;
    std::uint64_t colliderSyncs_ = 0;
    mutable std::uint64_t queryShapeTests_ = 0;
    float lastStep_ = 0.02f;
    bool needsCompact_ = false;
    bool filtersChanged_ = false;
    bool materialsChanged_ = false;
};

}  // namespace engine
