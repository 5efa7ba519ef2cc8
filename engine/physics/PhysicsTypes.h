// engine/physics/PhysicsTypes.h: the values the physics module hands to game code: force modes,
// query options, cast hits and collision reports.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/FieldTypes.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// How a force or torque acts on a rigid body.
enum class ForceMode {
    Force,           ///< newtons (newton-metres): acts over the next physics step only, by mass
    Acceleration,    ///< metres per second squared: acts over the next physics step, mass ignored
    Impulse,         ///< newton-seconds: changes the velocity at once, by mass
    VelocityChange,  ///< metres per second: changes the velocity at once, mass ignored
};

/// Whether a query reports trigger colliders.
enum class TriggerHits {
    Include,  ///< triggers are hit like solid colliders (the default of every query)
    Ignore,   ///< triggers are passed through
};

/// Every layer (the default mask of every query).
inline constexpr LayerMask kAllLayers{0xFFFFFFFFu};
/// A query length without limit; casts are cut at kMaxQueryDistance.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();
/// The longest cast, metres: longer or infinite lengths are cut to it (float precision of the
/// hit distance stays near a millimetre).
inline constexpr float kMaxQueryDistance = 10000.0f;

/// What a ray, sphere or capsule cast touched.
struct RaycastHit {
    Vec3 point{0.0f};            ///< world point of contact, metres
    Vec3 normal{0.0f};           ///< surface normal at the point, unit length, facing the cast
    float distance = 0.0f;       ///< metres travelled along the normalised direction to the contact
    Ref<Collider> collider;      ///< the collider that was hit
    Ref<Transform> transform;    ///< that collider's transform
    Ref<Rigidbody> rigidbody;    ///< the body the collider belongs to, or null for a static one
};

/// One point of a contact between two solid colliders.
struct ContactPoint {
    Vec3 point{0.0f};            ///< world point, midway between the two surfaces, metres
    Vec3 normal{0.0f};           ///< unit normal pointing out of the other collider towards this one
    float separation = 0.0f;     ///< metres between the surfaces; negative when they overlap
    Ref<Collider> thisCollider;  ///< the receiving side's collider
    Ref<Collider> otherCollider; ///< the other side's collider
};

/// A contact between two solid colliders, as one side's components receive it.
struct Collision {
    Ref<Collider> collider;      ///< the other collider
    Ref<Rigidbody> rigidbody;    ///< the other collider's body, or null
    Ref<GameObject> gameObject;  ///< the object carrying the other collider
    Ref<Transform> transform;    ///< that object's transform
    /// The other side's velocity minus this side's, in metres per second, as they were before
    /// the step that reported the contact (static colliders count as still).
    Vec3 relativeVelocity{0.0f};
    /// The touching points (empty in an exit report).
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
