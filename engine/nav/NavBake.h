// engine/nav/NavBake.h: turns a triangle soup into a Detour navigation mesh with Recast (one
// tile), then marks the polygons that no seed point reaches as pruned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/DetourHandles.h"

namespace engine {

struct NavGeometry;
struct NavSettings;

/// A finished bake: the Detour tile data and which of its polygons are pruned. Immutable once
/// made, so the cache shares it between loads.
struct BakedNavMesh {
    std::vector<unsigned char> tileData;  ///< Detour tile data; empty when nothing is walkable
    std::vector<int> prunedPolygons;      ///< tile polygon indices no seed reaches
    int polygonCount = 0;                 ///< polygons of the tile, pruned ones included
    int triangleCount = 0;                ///< input triangles
    std::string error;                    ///< why the bake failed ("" when it did not)

    friend bool operator==(const BakedNavMesh&, const BakedNavMesh&) = default;
};

/// The version of the bake's method; raise it whenever a change of the bake code would bake the
/// same inputs differently (cache files of another version are stale).
inline constexpr std::uint32_t kBakeVersion = 2;

/// Bakes the geometry with the settings. Never throws; a failure leaves tileData empty and says
/// why in `error`. Islands are pruned only when at least one seed lies on the mesh.
BakedNavMesh BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings);

/// A live navigation mesh made from a bake (its own copy of the data), pruned polygons carrying
/// no flags so that queries pass them by. Null when the bake holds no mesh.
nav::NavMeshPtr MakeNavMesh(const BakedNavMesh& baked);

/// The polygon flag every kept polygon carries (queries include only polygons with it).
inline constexpr unsigned short kWalkFlag = 1;

}  // namespace engine
