// engine/physics/Physics.h: rigid bodies and colliders, the components the simulation runs on.
// The simulation itself is the "physics" module (PhysicsWorld.h, on Bullet); the queries and
// global settings are in PhysicsQueries.h, included here.
//
// A collider takes part while it is enabled on an active object. It belongs to the nearest
// Rigidbody on its object or above it (several colliders under one body form one compound
// body); a collider with no body above it is static and follows its transform. Field changes
// made by code (sizes, trigger flag, body settings) take effect at the next physics step or at
// Physics::SyncTransforms.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

/// How two materials' friction or bounce combine. When the two sides name different rules,
/// the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };
template <>
struct EnumNames<PhysicMaterialCombine> {
    static constexpr std::array<std::string_view, 4> names = {"Average", "Minimum", "Multiply", "Maximum"};
};

/// Friction and bounce of a collider's surface. The simulation has one friction coefficient:
/// dynamicFriction is used for sliding and resting alike; staticFriction is kept for content.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;  ///< 0..1 and up
    float staticFriction = 0.6f;   ///< kept, not simulated
    float bounciness = 0.0f;       ///< 0 (no bounce) .. 1 (no energy lost)
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    static void Describe(StructBuilder<PhysicMaterial>& s);
    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

/// A body moved by the simulation (or kinematic: moved by its transform). Its centre of mass is
/// its object's origin; its inertia comes from the bounds of its colliders.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;               ///< kilograms (at least 1e-6)
    float drag = 0.0f;               ///< per second: each step the velocity is × 1 / (1 + drag × step)
    float angularDrag = 0.05f;       ///< per second, the same rule for the angular velocity
    float maxAngularVelocity = 7.0f; ///< radians per second (the simulation caps near 78 at 50 Hz)
    bool useGravity = true;
    bool isKinematic = false;        ///< moved by its transform; forces are ignored
    bool freezeRotation = false;     ///< the simulation never turns it
    static void Describe(TypeBuilder<Rigidbody>& t);

    /// Linear velocity, metres per second.
    Vec3 velocity() const;
    /// Sets the linear velocity (wakes the body).
    void SetVelocity(Vec3 velocity);
    /// Angular velocity, radians per second, world axes.
    Vec3 angularVelocity() const;
    /// Sets the angular velocity (capped at maxAngularVelocity; wakes the body).
    void SetAngularVelocity(Vec3 velocity);

    /// Adds a force at the centre of mass, world axes (see ForceMode for units and timing).
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force given in the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force acting at a world point (it also turns the body).
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Adds a torque, world axes (newton-metres for Force; Acceleration and VelocityChange in
    /// radians per second squared and radians per second).
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Adds a torque given in the body's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from a blast: the direction runs from the blast centre, lowered by
    /// `upwardsModifier` metres, to the body's centre of mass; the size is `force` at the centre
    /// falling linearly to 0 at `radius` metres from it (no push beyond; radius 0: full size at
    /// any distance). Applied at the centre of mass with `mode`.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// True while the simulation has put the body to sleep (it rests and is not simulated).
    bool IsSleeping() const;
    /// Wakes the body.
    void WakeUp();
    /// Puts the body to sleep until something touches or pushes it.
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 velocity_{0.0f};         // kept while the body is not simulated
    Vec3 angularVelocity_{0.0f};  // radians per second, likewise
};

/// The shape of a collider, one per collider type.
enum class ColliderShape { Box, Sphere, Capsule, Mesh };

/// The base of every collider (registered, so a field may name any kind of collider).
class Collider : public Component {
public:
    bool isTrigger = false;          ///< reports overlaps instead of colliding
    Vec3 center{0.0f};               ///< local offset, metres (scaled with the object)
    PhysicMaterial material;
    static void Describe(TypeBuilder<Collider>& t);

    /// The body this collider belongs to (nearest up the hierarchy), or null when static.
    Rigidbody* attachedRigidbody() const;
    /// The collider's centre in world space.
    Vec3 worldCenter() const;
    /// Which of the collider types this is (the physics module builds its shape by it).
    ColliderShape shape() const { return shape_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Each collider type names its shape.
    explicit Collider(ColliderShape shape) : shape_(shape) {}

private:
    ColliderShape shape_;
};

/// A box collider.
class BoxCollider final : public Collider {
public:
    /// A 1 m cube about the object's origin.
    BoxCollider() : Collider(ColliderShape::Box) {}
    Vec3 size{1.0f};                 ///< edge lengths in local axes, metres
    static void Describe(TypeBuilder<BoxCollider>& t);
};

/// A sphere collider.
class SphereCollider final : public Collider {
public:
    /// A ball of radius 0.5 m about the object's origin.
    SphereCollider() : Collider(ColliderShape::Sphere) {}
    float radius = 0.5f;             ///< metres (scaled by the largest axis scale)
    static void Describe(TypeBuilder<SphereCollider>& t);
};

/// A capsule collider along the local y axis (direction 1), x (0) or z (2). Height and radius
/// may change at run time (postures).
class CapsuleCollider final : public Collider {
public:
    /// An upright capsule 2 m tall, radius 0.5 m.
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}
    float radius = 0.5f;             ///< metres
    float height = 2.0f;             ///< metres from end to end, caps included (at least 2 × radius)
    int direction = 1;               ///< 0 x, 1 y, 2 z
    static void Describe(TypeBuilder<CapsuleCollider>& t);
};

/// A triangle mesh (level geometry): vertices in local space, three indices a triangle. Always
/// static: under a Rigidbody it follows its transform without joining the body. As a trigger it
/// reports what touches its triangles.
class MeshCollider final : public Collider {
public:
    /// A mesh of no triangles yet.
    MeshCollider() : Collider(ColliderShape::Mesh) {}
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    bool walkable = true;            ///< baked into the navigation mesh
    static void Describe(TypeBuilder<MeshCollider>& t);
};

}  // namespace engine
