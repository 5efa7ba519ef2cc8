/*
 * Turns triangle geometry into the bytes of one Detour tile, and those bytes into live navigation
 * meshes. BakeNavMesh takes the triangles through Recast's stages in a fixed order, each stage
 * reading the result of an earlier one, and hands the polygons to Detour. It then builds a
 * temporary mesh with MakeNavMesh, while the list of pruned polygons is still empty, and floods it
 * from the seeds to fill that list. Later calls of MakeNavMesh copy the tile and clear the flags
 * of the listed polygons. A failed stage leaves a message in the result and no tile data.
 */
#include "engine/nav/NavBake.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/nav/NavErode.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

namespace engine {

namespace {

// Ties a Recast free function to the handle type, so the early returns of BakeNavMesh release
// whatever stages were already allocated.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr =
    std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield,
                                   RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Keeps Recast's error lines so a failed bake can say why.
class BakeContext : public rcContext {
public:
    // The argument switches logging on; Recast calls doLog only while it is enabled.
    BakeContext() : rcContext(true) {}
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        // A negative length converted to size_t would be huge; held at 0 it appends nothing.
        errors.append(msg, static_cast<std::size_t>(std::max(len, 0)));
    }
};

// The voxel-grid settings of one bake, from the module settings (world units to cells).
rcConfig MakeConfig(const NavGeometry& geometry, const NavSettings& s) {
    // Zeroing matters for the fields not set below: border and tile size stay 0, as the whole
    // geometry becomes a single tile.
    rcConfig cfg{};
    cfg.cs = s.bakeCellSize();
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height rounds up and climb rounds down, so the grid never grants more than the settings
    // allow. With cells 0.25 high, a height of 1.8 (7.2 cells) needs 8 free cells, and a climb of
    // 0.4 (1.6 cells) allows 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    // Contours follow the eroded cells exactly: any simplification cuts the corners round
    // pillars and door posts, bringing paths nearer than the radius.
    cfg.maxSimplificationError = 0.0f;
    // Region limits are counted in cells, not world area: with cells of 0.25, a minimum area of 2
    // is 2 / 0.0625 = 32 cells. The merge limit below is 4 square units (64 cells here) unless the
    // minimum is larger.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = std::max(cfg.minRegionArea, static_cast<int>(4.0f / (cfg.cs * cfg.cs)));
    // Detour accepts at most 6 vertices per polygon, and creating the tile fails above that.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    rcCalcBounds(geometry.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Surfaces at whole multiples of the cell height (floors at 0, 3, stairs of 0.2) then sit
    // in the middle of a cell, so the half-cell shift after the bake puts them back exactly.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - 0.5f * cfg.ch;
    cfg.bmax[1] += s.agentHeight;
    // One cell of margin keeps geometry on the bounds from being clipped.
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= cfg.cs;
        cfg.bmax[axis] += cfg.cs;
    }
    // Must follow the changes to the bounds: the grid is sized from them, and an earlier call
    // would leave the margin outside it.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Triangle areas: walkable where the triangle may be walked and is flat enough (the geometry
// has already turned walkable triangles to face up), an obstacle otherwise.
std::vector<unsigned char> TriangleAreas(const NavGeometry& geometry, float maxSlopeDegrees) {
    // Comparing the normal's y with a cosine avoids an acos per triangle. For a limit of 45
    // degrees minUp is about 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5)
    // does not.
    const float minUp = std::cos(maxSlopeDegrees * 3.14159265358979f / 180.0f);
    std::vector<unsigned char> areas(geometry.walkable.size(), RC_NULL_AREA);
    auto at = [&](int i) {
        const auto k = static_cast<std::size_t>(i) * 3;
        return Vec3(geometry.vertices[k], geometry.vertices[k + 1], geometry.vertices[k + 2]);
    };
    for (std::size_t t = 0; t < areas.size(); ++t) {
        // Skipped triangles keep the null area but are still rasterised, which is how they block
        // the space they fill.
        if (geometry.walkable[t] == 0) continue;
        const Vec3 a = at(geometry.triangles[t * 3]);
        const Vec3 n = glm::cross(at(geometry.triangles[t * 3 + 1]) - a,
                                  at(geometry.triangles[t * 3 + 2]) - a);
        const float length = glm::length(n);
        // The length test comes first because a degenerate triangle has a zero normal and would
        // divide by zero.
        if (length > 0.0f && n.y / length > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

// Marks every polygon that no seed reaches through the mesh's links.
void PruneIslands(BakedNavMesh& baked, const NavGeometry& geometry, const NavSettings& settings) {
    if (geometry.seeds.empty() || baked.polygonCount == 0) return;
    // A live mesh is needed because Detour creates the links between polygons when the tile is
    // added, not in the baked bytes.
    nav::NavMeshPtr mesh = MakeNavMesh(baked);
    nav::NavQueryPtr query(dtAllocNavMeshQuery());
    // The node pool serves path searches; the flood below keeps its own list, so 256 does not
    // limit how many polygons it can reach.
    if (!mesh || !query || dtStatusFailed(query->init(mesh.get(), 256))) return;
    // The const overload: the other one is private.
    const dtMeshTile* tile = std::as_const(*mesh).getTile(0);
    // A reference in this tile is the base combined with the polygon index, so subtracting the
    // base gives the index back.
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    dtQueryFilter filter;
    std::vector<char> reached(static_cast<std::size_t>(baked.polygonCount), 0);
    std::vector<int> open;
    const float extents[3] = {settings.placementExtents.x, settings.placementExtents.y,
                              settings.placementExtents.z};
    for (const Vec3& seed : geometry.seeds) {
        const float point[3] = {seed.x, seed.y, seed.z};
        dtPolyRef ref = 0;
        float nearest[3];
        // The search can succeed and still find nothing within the extents, which shows as a zero
        // reference; such a seed is skipped.
        if (dtStatusFailed(query->findNearestPoly(point, extents, &filter, &ref, nearest)) ||
            ref == 0)
            continue;
        const int index = static_cast<int>(ref - base);
        if (reached[static_cast<std::size_t>(index)] == 0) {
            reached[static_cast<std::size_t>(index)] = 1;
            open.push_back(index);
        }
    }
    if (open.empty()) return;  // no seed on the mesh: keep it all rather than nothing
    // Polygons are marked when pushed, so each enters the list at most once and cycles end. With
    // links 0-1 and 2-3 and a seed on 0, the flood marks 0 and 1, and 2 and 3 are pruned.
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        const dtPoly& poly = tile->polys[index];
        for (unsigned int link = poly.firstLink; link != DT_NULL_LINK;
             link = tile->links[link].next) {
            const int next = static_cast<int>(tile->links[link].ref - base);
            if (next < 0 || next >= baked.polygonCount ||
                reached[static_cast<std::size_t>(next)] != 0)
                continue;
            reached[static_cast<std::size_t>(next)] = 1;
            open.push_back(next);
        }
    }
    for (int i = 0; i < baked.polygonCount; ++i) {
        if (reached[static_cast<std::size_t>(i)] == 0) baked.prunedPolygons.push_back(i);
    }
}

}  // namespace

// An empty tileData without an error means there were no triangles or nothing walkable, which is a
// valid result; callers have to tell it apart from a failure by the error text.
BakedNavMesh BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings) {
    BakedNavMesh baked;
    baked.triangleCount = geometry.triangleCount();
    if (baked.triangleCount == 0) return baked;

    BakeContext ctx;
    rcConfig cfg = MakeConfig(geometry, settings);
    auto fail = [&](std::string_view step) {
        baked.error = ctx.errors.empty()
                          ? fmt::format("navigation bake failed at {}", step)
                          : fmt::format("navigation bake failed at {}: {}", step, ctx.errors);
        baked.tileData.clear();
        return baked;
    };

    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return fail("the height field");
    }
    const std::vector<unsigned char> areas = TriangleAreas(geometry, settings.agentMaxSlope);
    if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(),
                              static_cast<int>(geometry.vertices.size() / 3),
                              geometry.triangles.data(), areas.data(), baked.triangleCount, *solid,
                              cfg.walkableClimb)) {
        return fail("rasterising");
    }
    // This filter runs first because it is the one that makes spans walkable, for low steps within
    // the climb. Run after the other two, it could restore spans they had cleared at ledges or
    // under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return fail("the compact height field");
    }
    solid.reset();
    // Erosion comes before the distance field and the regions, since both are built from the cells
    // still walkable. The radius is converted to cells: 0.5 with cells of 0.25 gives 2.
    nav::ErodeByRadius(*compact, settings.agentRadius / cfg.cs);
    if (!rcBuildDistanceField(&ctx, *compact)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the regions");

    ContoursPtr contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return fail("the contours");
    }
    PolyMeshPtr polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys))
        return fail("the polygons");
    DetailPtr detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return fail("the detail mesh");
    }
    // Checked before the tile is made, because Detour refuses an empty mesh and that would be
    // reported as a failure.
    if (polys->npolys == 0) return baked;  // nothing walkable
    // Detour stores vertex indices in 16 bits, with 0xffff reserved.
    if (polys->nverts >= 0xffff) return fail("the polygons (too many vertices for one tile)");

    // Undo the half-cell lift of the voxel tops (see MakeConfig).
    const float lift = 0.5f * cfg.ch;
    // Polygon vertices are cell counts from bmin, so moving the bounds moves them all; detail
    // vertices are world positions and are shifted one by one. With cells 0.2 high and bmin at
    // -0.1, a floor at 3 has its voxel top at 3.1 and returns to 3. Shifting before the detail
    // mesh is built would lower that mesh twice, as it starts from the same bmin.
    polys->bmin[1] -= lift;
    polys->bmax[1] -= lift;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= lift;
    // The default query filter passes only polygons with a flag set.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, not the rounded cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    std::copy_n(polys->bmin, 3, params.bmin);
    std::copy_n(polys->bmax, 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets nearest-polygon queries skip most of the tile instead of testing every
    // polygon.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the Detour tile");
    baked.tileData.assign(data, data + size);
    dtFree(data);
    // Set before pruning, which sizes its marks by this count and does nothing when it is 0.
    baked.polygonCount = polys->npolys;

    PruneIslands(baked, geometry, settings);
    return baked;
}

nav::NavMeshPtr MakeNavMesh(const BakedNavMesh& baked) {
    if (baked.tileData.empty()) return nullptr;
    nav::NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) return nullptr;
    // The mesh links its polygons inside the data it is given, so each mesh gets its own copy.
    const int size = static_cast<int>(baked.tileData.size());
    // With DT_TILE_FREE_DATA the mesh releases this block through dtFree, so it has to come from
    // dtAlloc.
    auto* data = static_cast<unsigned char*>(dtAlloc(baked.tileData.size(), DT_ALLOC_PERM));
    if (data == nullptr) return nullptr;
    std::memcpy(data, baked.tileData.data(), baked.tileData.size());
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh owns the block only once init succeeds; until then it is freed here.
        dtFree(data);
        return nullptr;
    }
    // The const overload: the other one is private.
    const dtMeshTile* tile = std::as_const(*mesh).getTile(0);
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    // Pruned polygons stay in the tile with no flags, so the default filter rejects them while the
    // indices and links of the others remain valid.
    for (int index : baked.prunedPolygons)
        mesh->setPolyFlags(base | static_cast<dtPolyRef>(index), 0);
    return mesh;
}

}  // namespace engine
