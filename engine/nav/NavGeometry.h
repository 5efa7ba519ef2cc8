// engine/nav/NavGeometry.h: what a navigation bake reads: a world-space triangle soup (each
// triangle walkable or only an obstacle) and the seed points whose connected mesh is kept.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct NavSettings;

/// The inputs of one bake, in world space (metres).
struct NavGeometry {
    std::vector<float> vertices;          ///< x, y, z per vertex
    std::vector<int> triangles;           ///< three vertex indices per triangle
    std::vector<unsigned char> walkable;  ///< per triangle: 1 may be walked on, 0 blocks only
    std::vector<Vec3> seeds;              ///< points on the mesh that every kept part reaches

    /// Adds a vertex; its index.
    int AddVertex(Vec3 v);
    /// Adds a triangle of existing vertices. Walkable triangles are turned to face up (the
    /// surfaces are two-sided, as colliders are); an obstacle keeps its winding.
    void AddTriangle(int a, int b, int c, bool isWalkable);
    /// Number of triangles.
    int triangleCount() const { return static_cast<int>(walkable.size()); }
    /// A 64-bit hash of the geometry, the seeds and the settings that shape a bake: equal
    /// inputs give equal hashes on every run.
    std::uint64_t Hash(const NavSettings& settings) const;
};

}  // namespace engine
