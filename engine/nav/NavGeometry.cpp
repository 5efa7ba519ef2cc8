/*
 * Collects the triangles a bake reads and reduces them, with the seeds and settings, to one hash.
 * Vertices must go in before the triangles that use them, as AddTriangle reads their positions
 * back to decide the winding.
 */
#include "engine/nav/NavGeometry.h"

#include <utility>

#include "engine/nav/NavHash.h"
#include "engine/nav/NavSettings.h"

namespace engine {

using nav::Hasher;

int NavGeometry::AddVertex(Vec3 v) {
    const int index = static_cast<int>(vertices.size() / 3);
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return index;
}

void NavGeometry::AddTriangle(int a, int b, int c, bool isWalkable) {
    if (isWalkable) {
        auto at = [&](int i) {
            const auto k = static_cast<std::size_t>(i) * 3;
            return Vec3(vertices[k], vertices[k + 1], vertices[k + 2]);
        };
        const Vec3 n = glm::cross(at(b) - at(a), at(c) - at(a));
        // A negative y means the winding faces down. Corners (0,0,0), (1,0,0), (0,0,1) give the
        // normal (0,-1,0), so b and c trade places.
        if (n.y < 0.0f) std::swap(b, c);
    }
    triangles.insert(triangles.end(), {a, b, c});
    walkable.push_back(isWalkable ? 1 : 0);
}

std::uint64_t NavGeometry::Hash(const NavSettings& s) const {
    Hasher h;
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize,
                    s.cellHeight, s.minRegionArea, s.maxEdgeLength}) {
        h.Float(f);
    }
    h.Vec(s.placementExtents);
    // Counts precede the data, so moving values between neighbouring arrays changes the hash.
    h.Word(static_cast<std::uint32_t>(vertices.size()));
    if (!vertices.empty()) h.Bytes(vertices.data(), vertices.size() * sizeof(float));
    h.Word(static_cast<std::uint32_t>(triangles.size()));
    if (!triangles.empty()) h.Bytes(triangles.data(), triangles.size() * sizeof(int));
    if (!walkable.empty()) h.Bytes(walkable.data(), walkable.size());
    h.Word(static_cast<std::uint32_t>(seeds.size()));
    for (const Vec3& seed : seeds) h.Vec(seed);
    return h.value();
}

}  // namespace engine
