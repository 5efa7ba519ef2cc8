/*
 * Walks a world's mesh colliders, then its box colliders, and appends their triangles in world
 * space, with a walkable flag, to one NavGeometry; seed points from NavSeed objects and from
 * agents' feet follow. The two Add helpers share that geometry's flat vertex array, so they hand
 * it indices into the whole array and not into their own collider. Navigation::Bake hashes the
 * result and bakes from it.
 */
#include "engine/nav/NavSources.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSeed.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

void AddMesh(NavGeometry& geometry, const MeshCollider& mesh) {
    const Transform& t = mesh.transform();
    // Vertices lie flat as x, y, z, so this is the index the mesh's first vertex gets. With 24
    // floats stored it is 8, and the mesh's vertex 2 becomes 10.
    const int first = static_cast<int>(geometry.vertices.size() / 3);
    for (const Vec3& v : mesh.vertices) geometry.AddVertex(t.TransformPoint(v));
    const int count = static_cast<int>(mesh.vertices.size());
    bool bad = mesh.triangles.size() % 3 != 0;
    // The bound leaves out a trailing partial triangle: 7 indices give the triangles at 0 and 3
    // only.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            bad = true;
            continue;
        }
        geometry.AddTriangle(first + a, first + b, first + c, mesh.walkable);
    }
    if (bad) {
        Log::Warningf(
            "navigation: the mesh collider of \"{}\" has triangles with bad indices; they are left "
            "out",
            mesh.gameObject().name());
    }
}

void AddBox(NavGeometry& geometry, const BoxCollider& box) {
    const Transform& t = box.transform();
    const Vec3 h = box.size * 0.5f;
    std::array<int, 8> v{};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        v[static_cast<std::size_t>(i)] = geometry.AddVertex(t.TransformPoint(box.center + corner));
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2. Each face is two triangles. Only a
    // face whose outward side faces up may be walked on (a block's underside is no floor).
    static constexpr std::array<std::array<int, 4>, 6> kFaces = {{
        {0, 1, 5, 4},  // -y
        {2, 6, 7, 3},  // +y
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
    }};
    // Facing is judged by position against this centre, not by winding, so it also holds for a
    // turned or mirrored box.
    const Vec3 middle = t.TransformPoint(box.center);
    auto point = [&](int index) {
        const auto k = static_cast<std::size_t>(index) * 3;
        return Vec3(geometry.vertices[k], geometry.vertices[k + 1], geometry.vertices[k + 2]);
    };
    for (const auto& f : kFaces) {
        auto at = [&](std::size_t k) { return v[static_cast<std::size_t>(f[k])]; };
        // Corners 0 and 2 of a face are diagonal, so their midpoint is the middle of the face.
        const Vec3 faceMiddle = (point(at(0)) + point(at(2))) * 0.5f;
        // An upright, unscaled box 2 m high gives +1 for its top, -1 for its bottom and 0 for its
        // sides. The margin keeps rounding from making a vertical side walkable.
        const bool up = faceMiddle.y - middle.y > 1e-6f;
        geometry.AddTriangle(at(0), at(1), at(2), up);
        geometry.AddTriangle(at(0), at(2), at(3), up);
    }
}

}  // namespace

NavGeometry CollectNavGeometry(const World& world) {
    NavGeometry geometry;
    for (const MeshCollider* mesh : world.FindObjectsOfType<MeshCollider>()) {
        if (mesh->isActiveAndEnabled() && !mesh->isTrigger) AddMesh(geometry, *mesh);
    }
    for (const BoxCollider* box : world.FindObjectsOfType<BoxCollider>()) {
        if (box->isActiveAndEnabled() && !box->isTrigger && box->attachedRigidbody() == nullptr) {
            AddBox(geometry, *box);
        }
    }
    for (const NavSeed* seed : world.FindObjectsOfType<NavSeed>()) {
        if (seed->isActiveAndEnabled()) geometry.seeds.push_back(seed->transform().position());
    }
    for (const NavMeshAgent* agent : world.FindObjectsOfType<NavMeshAgent>()) {
        if (agent->isActiveAndEnabled()) geometry.seeds.push_back(agent->feetPosition());
    }
    return geometry;
}

}  // namespace engine
