// engine/nav/Navigation.h: the "nav" module: the scene's navigation mesh and the crowd of agents
// that walk it.
//
// At each scene load (after the scene's objects came alive, before their Start) the module
// bakes a mesh from the scene's static colliders (NavSources.h says which), with the agent
// size, climb and slope of its settings (content/navigation.json). Bakes are kept in memory by
// a hash of their inputs, so loading the same scene again reuses the mesh without baking, and on
// disk in the user's cache folder (NavBakeFile.h), so that a later run loads it without baking
// too. The cache never changes what a run does: a bake read back is the bake made.
// Mesh parts that no seed reaches (NavSeed objects and the agents' starting points) are pruned:
// agents and destinations there count as off the mesh.
//
// Once a frame, after the late updates, every agent on the mesh takes a crowd step (steering,
// avoidance of other agents, acceleration) of the frame's scaled time, and its object is moved
// to the result. No step runs while time is paused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Types.h"
#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSettings.h"

namespace engine {

struct BakedNavMesh;
struct NavGeometry;

/// What the last bake did.
struct NavBakeReport {
    std::uint64_t hash = 0;  ///< hash of the bake's inputs
    bool fromCache = false;  ///< the mesh was reused from memory, not baked
    bool fromDisk = false;   ///< the mesh was read from the cache folder, not baked
    bool hasMesh = false;    ///< something is walkable
    int triangles = 0;       ///< input triangles
    int polygons = 0;        ///< mesh polygons, pruned ones included
    int prunedPolygons = 0;  ///< polygons no seed reaches
    std::string error;       ///< why the bake failed ("" when it did not)
    /// Why the cache folder did not serve or keep this bake: a file there ignored (corrupt,
    /// truncated, stale) or not written; "" when all went well. Not logged, so that a run's
    /// log is the same with the cache warm or cold.
    std::string cacheProblem;
};

/// A path between two points of the mesh.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  ///< from the start to the end, metres; empty when invalid
    /// Metres along the corners.
    float length() const;
};

/// The navigation module of a world.
class Navigation : public Subsystem {
public:
    explicit Navigation(NavSettings settings = {});
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    /// The module of the current world, or null.
    static Navigation* Current();
    std::string_view name() const override { return "nav"; }

    /// The bake and query settings.
    const NavSettings& settings() const { return settings_; }
    /// Replaces the settings; they shape the next bake.
    void SetSettings(const NavSettings& settings) { settings_ = settings; }
    /// Reads navigation.json over the current settings (a missing file keeps them); the error
    /// text when it is malformed, the settings then unchanged.
    std::optional<std::string> LoadSettingsFile(const std::filesystem::path& file);

    /// Bakes (or takes from the cache) the mesh of the world's active objects now and puts every
    /// enabled agent on it; agents that had a path find it again.
    const NavBakeReport& Bake(World& world);
    /// What the last bake did.
    const NavBakeReport& lastBake() const { return report_; }
    /// True while a mesh is in use.
    bool hasMesh() const { return mesh_ != nullptr; }
    /// Forgets every cached bake.
    void ClearCache();
    /// Number of bakes cached in memory (at most 8; the oldest goes first).
    std::size_t cacheSize() const { return cache_.size(); }
    /// The folder bakes are kept in between runs (DefaultNavCacheFolder() at first); empty
    /// keeps them in memory only.
    const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
    /// Sets the cache folder; empty turns the disk cache off.
    void SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }

    /// The mesh point nearest a point, at most maxDistance metres away (per axis), or none.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
    /// The path between the mesh points nearest two points (searched within the destination
    /// extents), its corners as an agent would walk them.
    NavPath CalculatePath(Vec3 from, Vec3 to) const;

    /// Agents now in the crowd.
    int agentCount() const;
    /// Slots of the crowd (it doubles when they run out).
    int crowdCapacity() const { return crowdCapacity_; }
    /// The mesh in use, or null (tools and benchmarks).
    const dtNavMesh* navMesh() const { return mesh_.get(); }
    /// The crowd in use, or null (tools, tests and benchmarks: read it; changing it behind the
    /// module's back is undefined).
    dtCrowd* crowd() { return crowd_.get(); }

    /// Crowd steps run so far (a frame with no agent in the crowd runs none).
    std::uint64_t crowdUpdates() const { return crowdUpdates_; }

    /// Moves every agent by one crowd step of dt seconds and writes their objects (LateFrame
    /// calls it with the frame's scaled time; dt <= 0 only follows objects moved by others).
    void Step(float dt);

    void LateFrame(World& world) override;
    void SceneUnloading(World& world) override;
    void SceneLoaded(World& world) override;

private:
    friend class NavMeshAgent;
    struct Record {
        Ref<NavMeshAgent> agent;
        int slot = -1;  // mirrors the agent's slot, kept for agents destroyed without OnDisable
    };
    struct CacheEntry {
        std::uint64_t hash;
        std::shared_ptr<const BakedNavMesh> baked;
    };

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    Record* Find(const NavMeshAgent& agent);
    bool Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, Vec3 feet);
    bool FindPath(NavMeshAgent& agent, Vec3 target);
    void Arrive(NavMeshAgent& agent);
    void ClearPath(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);
    void WriteObject(NavMeshAgent& agent, float dt);
    void SyncParameters(NavMeshAgent& agent);
    // The avoidance preset of the agent's type; logs an unknown type once per name.
    NavAvoidance AvoidanceOf(NavMeshAgent& agent);
    bool NearestPoly(Vec3 point, Vec3 extents, dtPolyRef& ref, Vec3& nearest) const;
    bool WouldBeOnMesh(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vec3 Velocity(const NavMeshAgent& agent) const;
    // The bake of the inputs from the cache folder, or baked now (and stored there).
    std::shared_ptr<const BakedNavMesh> BakeOrRead(const NavGeometry& geometry);
    void Install(std::shared_ptr<const BakedNavMesh> baked);
    bool MakeCrowd(int capacity);
    bool Grow();

    NavSettings settings_;
    NavBakeReport report_;
    std::vector<CacheEntry> cache_;
    std::filesystem::path cacheFolder_;
    std::shared_ptr<const BakedNavMesh> baked_;
    nav::NavMeshPtr mesh_;
    nav::NavQueryPtr query_;
    nav::CrowdPtr crowd_;
    int crowdCapacity_ = 0;
    std::uint64_t crowdUpdates_ = 0;
    std::vector<Record> records_;  // enabled agents, in the order they were enabled
};

}  // namespace engine
