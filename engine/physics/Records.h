// engine/physics/Records.h: what the physics module keeps for each collider and body it
// simulates (internal to the module). Records own their Bullet objects and shapes; Bullet
// objects and shapes point back at their record through their user pointer and a tag.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"

namespace engine::physics_detail {

/// User index of shapes and objects that belong to a collider record.
inline constexpr int kColliderTag = 0x50434c;
/// User index of the Bullet body of a body record.
inline constexpr int kBodyTag = 0x504244;

/// A handle as one number (index and generation), for maps and ordered pairs.
inline std::uint64_t KeyOf(HandleId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

/// The rules every pair of colliders of one world is filtered by.
struct PairRules {
    LayerMatrix layers;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;  // collider handle keys, low first
    /// True when the two colliders (by handle key) ignore each other.
    bool Ignored(std::uint64_t a, std::uint64_t b) const {
        if (ignored.empty()) return false;
        return ignored.count(a < b ? std::make_pair(a, b) : std::make_pair(b, a)) != 0;
    }
};

/// The kinds of collider shape (one per collider type).
using ShapeKind = ColliderShape;

/// Everything a collider's shape is built from; a change means a rebuild.
struct ShapeKey {
    ShapeKind kind = ShapeKind::Box;
    Vec3 dims{0.0f};     // box size; sphere (radius); capsule (radius, height, direction)
    Vec3 center{0.0f};
    Vec3 scale{1.0f};    // the object's lossy scale
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    const void* vertexData = nullptr;
    const void* indexData = nullptr;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

/// A triangle mesh with the arrays Bullet reads it from.
struct MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btTriangleInfoMap> edges;  // smooths contacts across inner edges
};

struct BodyRecord;

/// A collider taking part in the simulation.
struct ColliderRecord {
    Ref<Collider> ref;
    std::uint64_t key = 0;           // the collider's handle key
    std::uint64_t sequence = 0;      // registration order, for stable iteration
    const PairRules* rules = nullptr;
    ShapeKey shapeKey;
    bool trigger = false;
    int layer = 0;
    PhysicMaterial material;
    std::unique_ptr<MeshData> mesh;
    std::unique_ptr<btCollisionShape> shape;   // null when the collider has no volume
    std::unique_ptr<btCollisionObject> object; // a static solid or a trigger, when standalone
    BodyRecord* attached = nullptr;  // the body it belongs to (also for triggers and meshes)
    bool inCompound = false;         // a child of the attached body's compound shape
    int childIndex = -1;
    btTransform placed = btTransform::getIdentity();  // last pose pushed (local in a compound)
    std::uint64_t transformChanges = 0;  // the transform's change count when last re-derived
    // The body found above it (OwnerOf), kept while neither the scene's layout nor the bodies
    // change: an animated collider is re-derived every step, and the walk up its parents with a
    // lookup per parent was much of the cost of a crowd of figures.
    BodyRecord* owner = nullptr;
    std::uint64_t ownerLayout = 0;
    std::uint64_t ownerBodies = 0;
    bool ownerKnown = false;
    bool built = false;              // the shape was built at least once
    bool dead = false;
};

/// A rigid body taking part in the simulation.
struct BodyRecord {
    Ref<Rigidbody> ref;
    std::uint64_t key = 0;           // the body's handle key
    std::uint64_t objectKey = 0;     // its object's handle key
    std::uint64_t sequence = 0;
    std::unique_ptr<btCompoundShape> compound;  // its colliders (the body collides with it, or
                                                // with its one collider's shape: UpdateBodyShape)
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children;  // in compound child order
    // Settings as last applied.
    bool kinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    bool freezeRotation = false;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    float dampingStep = 0.0f;
    bool massDirty = true;
    // The pose last written to (dynamic) or read from (kinematic) the transform.
    Vec3 pose{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's change count when pose and rotation were taken: while it holds, the
    // transform is where they say, and the step need not work its pose out up the parents.
    std::uint64_t poseChanges = ~std::uint64_t{0};
    btVector3 velocityBefore{0, 0, 0};  // linear velocity before the current step
    bool activeBefore = false;
    bool dead = false;
};

/// The collider record behind a Bullet shape, if it is one of ours.
inline ColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    if (shape == nullptr || shape->getUserIndex() != kColliderTag) return nullptr;
    return static_cast<ColliderRecord*>(shape->getUserPointer());
}
/// The collider record of a standalone Bullet object, or null (bodies and foreign objects).
inline ColliderRecord* RecordOfObject(const btCollisionObject* object) {
    if (object == nullptr || object->getUserIndex() != kColliderTag) return nullptr;
    return static_cast<ColliderRecord*>(object->getUserPointer());
}
/// The body record of a Bullet body, or null.
inline BodyRecord* BodyOfObject(const btCollisionObject* object) {
    if (object == nullptr || object->getUserIndex() != kBodyTag) return nullptr;
    return static_cast<BodyRecord*>(object->getUserPointer());
}
/// The collider a narrow-phase wrapper stands for: its shape's record (compound children and
/// single shapes), else its object's (triangles of a mesh).
inline ColliderRecord* RecordOfWrapper(const btCollisionObjectWrapper* wrapper) {
    if (ColliderRecord* r = RecordOfShape(wrapper->getCollisionShape())) return r;
    return RecordOfObject(wrapper->getCollisionObject());
}
/// The collider of a Bullet object at a compound child index (or a standalone object's own).
inline ColliderRecord* RecordAt(const btCollisionObject* object, int childIndex) {
    if (ColliderRecord* r = RecordOfObject(object)) return r;
    BodyRecord* body = BodyOfObject(object);
    if (body == nullptr || body->children.empty()) return nullptr;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->children.size()) {
        return body->children[static_cast<std::size_t>(childIndex)];
    }
    return body->children.size() == 1 ? body->children.front() : nullptr;
}
/// True when the two colliders may touch: their layers collide and they do not ignore each other.
inline bool PairAllowed(const ColliderRecord& a, const ColliderRecord& b) {
    if (!a.rules->layers.Collides(a.layer, b.layer)) return false;
    return !a.rules->Ignored(a.key, b.key);
}

}  // namespace engine::physics_detail
