// engine/physics/Physics.h: rigid bodies and colliders as scene data. The simulation on Bullet
// comes with the physics module.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

/// How two materials' friction or bounce combine.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };
template <>
struct EnumNames<PhysicMaterialCombine> {
    static constexpr std::array<std::string_view, 4> names = {"Average", "Minimum", "Multiply", "Maximum"};
};

/// Friction and bounce of a collider's surface.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    static void Describe(StructBuilder<PhysicMaterial>& s);
};

/// A body moved by the simulation (or kinematic: moved by code).
class Rigidbody : public Component {
public:
    float mass = 1.0f;               ///< kilograms
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f; ///< radians per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    static void Describe(TypeBuilder<Rigidbody>& t);
};

/// The base of every collider (registered, so a field may name any kind of collider).
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0.0f};               ///< local offset, metres
    PhysicMaterial material;
    static void Describe(TypeBuilder<Collider>& t);
};

/// A box collider.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};
    static void Describe(TypeBuilder<BoxCollider>& t);
};

/// A sphere collider.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    static void Describe(TypeBuilder<SphereCollider>& t);
};

/// A capsule collider along the local y axis (direction 1), x (0) or z (2).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    static void Describe(TypeBuilder<CapsuleCollider>& t);
};

/// A static triangle mesh (level geometry): vertices in local space, three indices a triangle.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    bool walkable = true;            ///< baked into the navigation mesh
    static void Describe(TypeBuilder<MeshCollider>& t);
};

}  // namespace engine
