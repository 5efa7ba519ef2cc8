// The module: bakes and their cache, the mesh and crowd in use, scene loads.
#include "engine/nav/Navigation.h"

#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavSeed.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavDetail.h"
#include "engine/nav/NavSources.h"

namespace engine {

using nav::ToVec;

namespace {
// Bound of the in-memory cache: Bake drops the front entry as soon as a ninth is added.
constexpr std::size_t kCacheEntries = 8;
}  // namespace

// Starting at 1 makes an empty path or a single corner 0 metres long. Corners (0,0,0), (3,0,0),
// (3,0,4) give 3 + 4 = 7.
float NavPath::length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

Navigation::Navigation(NavSettings settings)
    : settings_(std::move(settings)), cacheFolder_(DefaultNavCacheFolder()) {}

Navigation::~Navigation() = default;

Navigation* Navigation::Current() {
    World* world = World::Current();
    return world != nullptr ? world->GetSubsystem<Navigation>() : nullptr;
}

std::optional<std::string> Navigation::LoadSettingsFile(const std::filesystem::path& file) {
    return NavSettings::LoadFile(file, settings_);
}

// --- bakes -----------------------------------------------------------------------------------

const NavBakeReport& Navigation::Bake(World& world) {
    // Agents enabled before this module was added join now.
    for (NavMeshAgent* agent : world.FindObjectsOfType<NavMeshAgent>()) {
        // The record starts without a slot; Install below tries to join the agent once the new
        // mesh and crowd exist.
        if (agent->isActiveAndEnabled() && Find(*agent) == nullptr) records_.push_back({agent, -1});
    }
    const NavGeometry geometry = CollectNavGeometry(world);
    report_ = {};
    // The settings go in as well because they shape the mesh as much as the geometry does. This
    // hash is the key of both the memory and the disk cache.
    report_.hash = geometry.Hash(settings_);

    std::shared_ptr<const BakedNavMesh> baked;
    const auto hit = std::find_if(cache_.begin(), cache_.end(),
                                  [&](const CacheEntry& e) { return e.hash == report_.hash; });
    if (hit != cache_.end()) {
        // Taken before the rotate, after which hit may refer to another entry.
        baked = hit->baked;
        report_.fromCache = true;
        // Most recently used last, so the oldest is the one dropped.
        std::rotate(hit, hit + 1, cache_.end());
    } else {
        baked = BakeOrRead(geometry);
        // A failed bake is cached too, so the same inputs log its error again without baking
        // again.
        cache_.push_back({report_.hash, baked});
        if (cache_.size() > kCacheEntries) cache_.erase(cache_.begin());
    }
    if (!baked->error.empty()) Log::Error(baked->error);
    report_.triangles = baked->triangleCount;
    report_.polygons = baked->polygonCount;
    report_.prunedPolygons = static_cast<int>(baked->prunedPolygons.size());
    report_.error = baked->error;
    // Moves baked away, so the report's fields are filled before it. hasMesh is read after it,
    // because Install can end without a mesh even when the bake worked.
    Install(std::move(baked));
    report_.hasMesh = mesh_ != nullptr;
    return report_;
}

// Needs report_.hash set by Bake. Tries the cache folder first and bakes only when nothing usable
// came back; a read problem is reported but does not stop the bake.
std::shared_ptr<const BakedNavMesh> Navigation::BakeOrRead(const NavGeometry& geometry) {
    NavBakeFileRead stored = ReadNavBakeFile(cacheFolder_, report_.hash);
    report_.cacheProblem = std::move(stored.problem);
    if (stored.baked) {
        report_.fromDisk = true;
        return std::make_shared<const BakedNavMesh>(std::move(*stored.baked));
    }
    auto baked = std::make_shared<const BakedNavMesh>(BakeNavMesh(geometry, settings_));
    // A failed bake is not written to disk, so a later run tries it afresh.
    if (cacheFolder_.empty() || !baked->error.empty()) return baked;
    if (auto problem = WriteNavBakeFile(cacheFolder_, report_.hash, *baked)) {
        // Keeps a read problem and a write problem side by side in one text.
        if (!report_.cacheProblem.empty()) report_.cacheProblem += "; ";
        report_.cacheProblem += *problem;
    }
    return baked;
}

// The mesh in use stays, since baked_ holds its own share of the bake. Files in the cache folder
// are not touched.
void Navigation::ClearCache() {
    cache_.clear();
}

// Replaces the mesh, query and crowd as a unit: either all three exist afterwards or none does.
// The agents' records outlast the swap, so the agents can join the new crowd.
void Navigation::Install(std::shared_ptr<const BakedNavMesh> baked) {
    // Destroyed agents go first, as the loops below dereference each handle unchecked.
    std::erase_if(records_, [](const Record& r) { return !r.agent; });
    for (Record& r : records_) Leave(*r.agent);
    // The crowd and the query hold plain pointers to the mesh, so they are released before it.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    crowdCapacity_ = 0;
    baked_ = std::move(baked);
    mesh_ = MakeNavMesh(*baked_);
    if (!mesh_) return;
    query_.reset(dtAllocNavMeshQuery());
    // Sized so that all recorded agents fit without growing: maxAgents 128 with 200 records gives
    // 200 slots.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), settings_.maxSearchNodes)) ||
        !MakeCrowd(std::max(settings_.maxAgents, static_cast<int>(records_.size())))) {
        Log::Error("navigation: out of memory for the mesh query or the crowd");
        crowd_.reset();
        query_.reset();
        mesh_.reset();
        return;
    }
    // Index loop: joining may grow the crowd, never the records.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        NavMeshAgent& agent = *records_[i].agent;
        agent.tried_ = false;
        // Noted before Join, so the choice rests on the request as it stood on the old mesh.
        const bool wanted = agent.hasRequest_;
        if (Join(agent) && wanted) {
            FindPath(agent, agent.requested_);
        } else if (agent.slot_ < 0) {
            agent.hasPath_ = false;
        }
    }
}

// Replaces the crowd by an empty one on the current mesh, which must exist. Agents in the old
// crowd are lost unless the caller saved them, as Grow does. Failure leaves no crowd and a
// capacity of 0.
bool Navigation::MakeCrowd(int capacity) {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, settings_.agentRadius, mesh_.get())) {
        crowd_.reset();
        crowdCapacity_ = 0;
        return false;
    }
    // One slot per avoidance preset; DetourCrowd's own settings but for the velocity search.
    const dtObstacleAvoidanceParams defaults = *crowd_->getObstacleAvoidanceParams(0);
    // Starts at 1 because None has no velocity search to set up.
    for (std::size_t i = 1; i < kNavAvoidanceNames.size(); ++i) {
        const auto preset = static_cast<NavAvoidance>(i);
        dtObstacleAvoidanceParams params = defaults;
        params.adaptiveDivs = preset <= NavAvoidance::Medium ? 5 : 7;
        params.adaptiveRings = 2;
        params.adaptiveDepth = preset == NavAvoidance::Low      ? 1
                               : preset == NavAvoidance::Medium ? 2
                               : preset == NavAvoidance::High   ? 3
                                                                : 5;
        crowd_->setObstacleAvoidanceParams(nav::AvoidanceSlot(preset), &params);
    }
    crowdCapacity_ = capacity;
    return true;
}

// A Detour crowd has a fixed number of slots, so growing means building one twice as large and
// moving the agents over. Position and velocity are carried across; paths are found again.
bool Navigation::Grow() {
    struct Saved {
        NavMeshAgent* agent;
        Vec3 position;
        Vec3 velocity;
    };
    // Filled before MakeCrowd, which frees the old crowd and the agent data read here.
    std::vector<Saved> saved;
    for (Record& r : records_) {
        if (!r.agent || r.slot < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(r.slot);
        saved.push_back({r.agent.get(), ToVec(ag->npos), ToVec(ag->vel)});
        // Cleared on both sides, because an old slot number means nothing in the new crowd.
        r.agent->slot_ = -1;
        r.slot = -1;
    }
    if (!MakeCrowd(crowdCapacity_ * 2)) {
        Log::Error("navigation: out of memory for a larger crowd");
        return false;
    }
    for (const Saved& s : saved) {
        if (!Place(*s.agent, s.position)) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(s.agent->slot_);
        // Without this a walking agent would lose its speed whenever the crowd grows.
        std::copy_n(glm::value_ptr(s.velocity), 3, ag->vel);
        if (s.agent->hasRequest_) {
            FindPath(*s.agent, s.agent->requested_);
        } else if (s.agent->stopped_) {
            // The zero velocity request went with the old crowd, so a stopped agent needs it made
            // again.
            crowd_->requestMoveVelocity(s.agent->slot_, glm::value_ptr(Vec3(0.0f)));
        }
    }
    return true;
}

int Navigation::agentCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [](const Record& r) { return r.agent && r.slot >= 0; }));
}

void Navigation::LateFrame(World& world) {
    Step(world.time().deltaTime);
}

// Takes the agents off the mesh but keeps the records of those still alive, so the next Bake can
// place agents that outlive the scene. The bake cache is kept as well, which lets a return to this
// scene reuse its mesh.
void Navigation::SceneUnloading(World& /*world*/) {
    std::erase_if(records_, [](const Record& r) { return !r.agent; });
    for (Record& r : records_) {
        NavMeshAgent& agent = *r.agent;
        Leave(agent);
        // A destination of the old scene means nothing in the next one.
        agent.hasPath_ = false;
        agent.hasRequest_ = false;
        agent.status_ = NavPathStatus::Invalid;
    }
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    baked_.reset();
    crowdCapacity_ = 0;
}

void Navigation::SceneLoaded(World& world) {
    Bake(world);
}

}  // namespace engine

namespace engine {
namespace {
// Scene files name seeds; this file is linked wherever navigation runs.
const Registration<NavSeed> seedRegistration;
}  // namespace
}  // namespace engine
