/*
 * Turns a collider's settings and its object's scale into a Bullet collision shape. ShapeKeyOf
 * gathers the inputs in a ShapeKey, so a caller can compare keys to see whether a rebuild is due,
 * and BuildShape makes the shape from that key. A mesh also reads its vertices and triangles from
 * the collider and hands back the MeshData that its shape points into. The collider's centre is
 * not built into the shape: ShapeOffset gives it separately, and the caller has to place the shape
 * there.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Convert.h"

namespace engine::physics_detail {
namespace {

// The smallest size a shape is built with, metres: degenerate sizes would break the solver.
constexpr float kMinSize = 1e-4f;
// Bullet's usual collision margin, metres; boxes keep their outer size with it.
constexpr float kBoxMargin = 0.04f;

}  // namespace

// The casts rely on shape() naming the collider's real type. Fields a kind does not use keep their
// defaults, so they never make two keys differ.
ShapeKey ShapeKeyOf(const Collider& collider, Vec3 lossyScale) {
    ShapeKey key;
    key.kind = collider.shape();
    key.center = collider.center;
    key.scale = lossyScale;
    switch (key.kind) {
        case ShapeKind::Box:
            key.dims = static_cast<const BoxCollider&>(collider).size;
            break;
        case ShapeKind::Sphere:
            key.dims = Vec3(static_cast<const SphereCollider&>(collider).radius, 0.0f, 0.0f);
            break;
        case ShapeKind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            // The clamp keeps the direction usable as a vector index in BuildShape: 7 becomes 2.
            // The values 0 to 2 pass through a float exactly.
            key.dims = Vec3(capsule.radius, capsule.height, static_cast<float>(std::clamp(capsule.direction, 0, 2)));
            break;
        }
        case ShapeKind::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            // A mesh is compared by the sizes and addresses of its arrays, not by their contents,
            // which keeps the comparison cheap however large the mesh is.
            key.vertexCount = mesh.vertices.size();
            key.indexCount = mesh.triangles.size();
            key.vertexData = mesh.vertices.data();
            key.indexData = mesh.triangles.data();
            break;
        }
    }
    return key;
}

// Keeps the scale's sign, so a mirrored object has its centre on the other side: centre x 1 at
// scale -2 gives -2.
btVector3 ShapeOffset(const ShapeKey& key) { return ToBt(key.center * key.scale); }

namespace {

// Returns null, leaving out untouched, when no valid triangle remains. Otherwise out receives the
// arrays and edge data that the shape refers to by pointer, so they must outlive it;
// ColliderRecord declares mesh before shape, so the shape is destroyed first.
std::unique_ptr<btCollisionShape> BuildMesh(const MeshCollider& collider, Vec3 scale,
                                            std::unique_ptr<MeshData>& out) {
    auto mesh = std::make_unique<MeshData>();
    const std::size_t vertexCount = collider.vertices.size();
    mesh->vertices.reserve(vertexCount * 3);
    for (const Vec3& v : collider.vertices) {
        const Vec3 s = v * scale;
        mesh->vertices.insert(mesh->vertices.end(), {s.x, s.y, s.z});
    }
    const std::vector<int>& tris = collider.triangles;
    int skipped = 0;
    // Stops before an incomplete last triangle: with 8 indices it reads those from 0 and 3 and
    // leaves two over.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const bool valid = std::all_of(tris.begin() + static_cast<std::ptrdiff_t>(i),
                                       tris.begin() + static_cast<std::ptrdiff_t>(i + 3), [&](int index) {
                                           // The sign is tested first, since a negative index
                                           // would turn into a huge number in the cast.
                                           return index >= 0 && static_cast<std::size_t>(index) < vertexCount;
                                       });
        if (!valid) {
            ++skipped;
            continue;
        }
        mesh->indices.insert(mesh->indices.end(), tris.begin() + static_cast<std::ptrdiff_t>(i),
                             tris.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    if (skipped > 0 || tris.size() % 3 != 0) {
        Log::Errorf("mesh collider of \"{}\": {} triangles name missing vertices and {} indices are left over; "
                    "they are left out",
                    collider.gameObject().name(), skipped, tris.size() % 3);
    }
    if (mesh->indices.empty()) return nullptr;
    // Bullet reads these vectors in place, so they must not grow or change from here on. Moving
    // the unique_ptr into out leaves the MeshData, and so these addresses, where they are.
    mesh->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertexCount), mesh->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
    mesh->edges = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), mesh->edges.get());
    out = std::move(mesh);
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const ShapeKey& key,
                                             std::unique_ptr<MeshData>& mesh) {
    // Boxes, spheres and capsules are symmetric, so a mirrored scale only needs its size.
    const Vec3 s = glm::abs(key.scale);
    std::unique_ptr<btCollisionShape> shape;
    switch (key.kind) {
        case ShapeKind::Box: {
            const Vec3 half = glm::max(glm::abs(key.dims) * s * 0.5f, Vec3(kMinSize));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Caps the margin at half the smallest half extent, so a thin box keeps a core inside
            // it: a box 0.1 thick has half extent 0.05 and margin 0.025.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
            shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere:
            // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2,
            // 3) gives 1.5.
            shape = std::make_unique<btSphereShape>(std::max(std::abs(key.dims.x) * std::max({s.x, s.y, s.z}), kMinSize));
            break;
        case ShapeKind::Capsule: {
            const int axis = static_cast<int>(key.dims.z);
            const float along = s[axis];
            // The larger of the two scales across the axis sets the radius. For direction 1,
            // radius 0.5, height 2 and scale (1, 2, 1), the radius is 0.5 and the middle 4 - 1 =
            // 3; a height below the diameter gives middle 0, a sphere.
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = std::max(std::abs(key.dims.x) * across, kMinSize);
            // Bullet's height is the distance between the two cap centres.
            const float middle = std::max(std::abs(key.dims.y) * along - 2.0f * radius, 0.0f);
            if (axis == 0) {
                shape = std::make_unique<btCapsuleShapeX>(radius, middle);
            } else if (axis == 2) {
                shape = std::make_unique<btCapsuleShapeZ>(radius, middle);
            } else {
                shape = std::make_unique<btCapsuleShape>(radius, middle);
            }
            break;
        }
        case ShapeKind::Mesh:
            // Passes the signed scale, unlike the other kinds, because a mesh need not be
            // symmetric and its vertices have to be mirrored with the object.
            shape = BuildMesh(static_cast<const MeshCollider&>(collider), key.scale, mesh);
            break;
    }
    return shape;
}

}  // namespace engine::physics_detail
