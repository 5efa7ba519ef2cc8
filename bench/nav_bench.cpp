// The crowd step of the navigation module against DetourCrowd called directly on the same mesh,
// with 50 and 400 agents crossing a hall with pillars. Both sides warm up first (until the
// direct crowd's queue has found every path, agents under way), then run the same fixed number
// of 1/60 s steps. The module's step also
// follows objects moved by others, syncs agent settings, checks arrivals and writes each
// object's position and heading; the direct side only reads the positions back.
// Goal: BM_ModuleCrowdStep / BM_DetourCrowdStep at most 1.2 for each agent count.
//
// Also the bake of a play scene's floor (100 × 100 m with four walls, as every play scene has)
// at a scene load: baked with the cell size of navigation.json (25 cm) and with 10 cm cells,
// and read back from the cache folder as a later run does. Goal: a play scene loads in under
// 100 ms cold and under 20 ms with a warm cache (the whole load: `./game.sh run --scene House
// --frames 1`).
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSeed.h"
#include "engine/nav/NavSources.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Vec3;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMinWarmUpSteps = 30;
constexpr int kTimedSteps = 240;

// A 60 × 60 m hall with a grid of pillars; agents stand in two blocks at either end and each
// walks to the mirror point of its start, so the blocks pass through each other.
struct Hall {
    engine::World world;
    engine::Navigation& nav = world.AddSubsystem<engine::Navigation>();
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<Vec3> goals;

    explicit Hall(int count) {
        engine::NavSettings settings;
        settings.maxAgents = count;
        nav.SetSettings(settings);
        nav.SetCacheFolder({});  // a benchmark's hall has no place in the player's cache
        auto& floor = world.CreateObject("Floor").AddComponent<engine::MeshCollider>();
        floor.vertices = {{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}};
        floor.triangles = {0, 2, 1, 0, 3, 2};
        for (int i = -2; i <= 2; ++i) {
            for (int j = -2; j <= 2; ++j) {
                engine::GameObject& pillar = world.CreateObject("Pillar");
                pillar.transform().SetPosition(
                    {8.0f * static_cast<float>(i), 1.5f, 8.0f * static_cast<float>(j)});
                pillar.AddComponent<engine::BoxCollider>().size = {1.0f, 3.0f, 1.0f};
            }
        }
        const int perSide = count / 2;
        const int columns = 20;
        for (int k = 0; k < count; ++k) {
            const int side = k < perSide ? -1 : 1;
            const int index = k < perSide ? k : k - perSide;
            const float x = -19.0f + 2.0f * static_cast<float>(index % columns);
            const float z =
                static_cast<float>(side) * (27.0f - 1.5f * static_cast<float>(index / columns));
            engine::GameObject& go = world.CreateObject("Agent");
            go.transform().SetPosition({x, 0.0f, z});
            auto& agent = go.AddComponent<engine::NavMeshAgent>();
            agent.radius = 0.4f;
            agents.push_back(&agent);
            goals.push_back({-x, 0.0f, -z});
        }
        nav.Bake(world);
        for (std::size_t k = 0; k < agents.size(); ++k) agents[k]->SetDestination(goals[k]);
    }
};

// DetourCrowd driven directly on its own copy of the hall's mesh: agents asked to walk with
// requestMoveTarget, their paths found by the crowd's queue over the following steps.
struct DirectCrowd {
    engine::nav::NavMeshPtr mesh;
    engine::nav::CrowdPtr crowd;
    std::vector<int> slots;
    std::vector<Vec3> positions;

    explicit DirectCrowd(const Hall& hall) {
        const engine::BakedNavMesh baked =
            engine::BakeNavMesh(engine::CollectNavGeometry(hall.world), hall.nav.settings());
        mesh = engine::MakeNavMesh(baked);
        crowd.reset(dtAllocCrowd());
        if (!mesh || !crowd ||
            !crowd->init(hall.nav.crowdCapacity(), hall.nav.settings().agentRadius, mesh.get())) {
            crowd.reset();
            return;
        }
        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const float extents[3] = {3.0f, 4.0f, 3.0f};
        for (std::size_t k = 0; k < hall.agents.size(); ++k) {
            const engine::NavMeshAgent& a = *hall.agents[k];
            dtCrowdAgentParams p{};
            p.radius = a.radius;
            p.height = a.height;
            p.maxAcceleration = a.acceleration;
            p.maxSpeed = a.speed;
            p.collisionQueryRange = p.radius * 12.0f;
            p.pathOptimizationRange = p.radius * 30.0f;
            p.separationWeight = 2.0f;
            p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                            DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                            DT_CROWD_SEPARATION;
            const Vec3 start = a.feetPosition();
            const float at[3] = {start.x, start.y, start.z};
            const int slot = crowd->addAgent(at, &p);
            const float goal[3] = {hall.goals[k].x, hall.goals[k].y, hall.goals[k].z};
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(goal, extents, crowd->getFilter(0), &ref, nearest);
            crowd->requestMoveTarget(slot, ref, nearest);
            slots.push_back(slot);
        }
        positions.resize(slots.size());
    }
    // One step, and the positions read back as a game would to move its objects.
    void Step() {
        crowd->update(kStep, nullptr);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const float* p = crowd->getAgent(slots[k])->npos;
            positions[k] = Vec3(p[0], p[1], p[2]);
        }
    }
    bool AllPlanned() const {
        for (int slot : slots) {
            if (crowd->getAgent(slot)->targetState != DT_CROWDAGENT_TARGET_VALID) return false;
        }
        return true;
    }
};

// Steps until the direct crowd's queue has found every path (at least kMinWarmUpSteps): both
// sides warm up this long, so that they time the same stretch of the crossing.
int WarmUpSteps(int count) {
    static std::map<int, int> known;
    if (auto it = known.find(count); it != known.end()) return it->second;
    Hall hall(count);
    DirectCrowd direct(hall);
    int steps = 0;
    while (direct.crowd && (steps < kMinWarmUpSteps || !direct.AllPlanned()) && steps < 3000) {
        direct.Step();
        ++steps;
    }
    known[count] = steps;
    return steps;
}

void BM_ModuleCrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int warmUp = WarmUpSteps(count);
    Hall hall(count);
    for (int i = 0; i < warmUp; ++i) hall.nav.Step(kStep);
    for (auto _ : state) {
        hall.nav.Step(kStep);
        benchmark::ClobberMemory();
    }
    state.counters["agents"] = static_cast<double>(hall.nav.agentCount());
    state.counters["warmUp"] = static_cast<double>(warmUp);
}

void BM_DetourCrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int warmUp = WarmUpSteps(count);
    Hall hall(count);
    DirectCrowd direct(hall);
    if (!direct.crowd) {
        state.SkipWithError("no crowd");
        return;
    }
    for (int i = 0; i < warmUp; ++i) direct.Step();
    for (auto _ : state) {
        direct.Step();
        benchmark::DoNotOptimize(direct.positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["agents"] = static_cast<double>(direct.slots.size());
    state.counters["warmUp"] = static_cast<double>(warmUp);
}

// --- the bake of a play scene ------------------------------------------------------------------

// The floor and walls of a play scene, and the seed where the player starts.
void PlayFloor(engine::World& world) {
    auto box = [&](Vec3 centre, Vec3 size) {
        engine::GameObject& go = world.CreateObject("Box");
        go.transform().SetPosition(centre);
        go.AddComponent<engine::BoxCollider>().size = size;
    };
    box({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    box({0.0f, 2.0f, 50.5f}, {102.0f, 4.0f, 1.0f});
    box({0.0f, 2.0f, -50.5f}, {102.0f, 4.0f, 1.0f});
    box({50.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 100.0f});
    box({-50.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 100.0f});
    world.CreateObject("Seed").AddComponent<engine::NavSeed>();
}

// A fresh world and module, as each run of the game has; the timed part is the bake.
void TimeLoads(benchmark::State& state, const engine::NavSettings& settings,
               const std::filesystem::path& cacheFolder) {
    int polygons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::World world;
            engine::Navigation& nav = world.AddSubsystem<engine::Navigation>(settings);
            nav.SetCacheFolder(cacheFolder);
            PlayFloor(world);
            state.ResumeTiming();
            polygons = nav.Bake(world).polygons;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["polygons"] = polygons;
}

// Cold: nothing cached. The argument is the cell size in centimetres.
void BM_PlaySceneBake(benchmark::State& state) {
    engine::NavSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    TimeLoads(state, settings, {});
}

// Warm: the bake read back from the cache folder.
void BM_PlaySceneFromCache(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "nav-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        engine::World world;
        engine::Navigation& nav = world.AddSubsystem<engine::Navigation>();
        nav.SetCacheFolder(folder);
        PlayFloor(world);
        nav.Bake(world);
    }
    TimeLoads(state, engine::NavSettings{}, folder);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_PlaySceneBake)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaySceneFromCache)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ModuleCrowdStep)
    ->Arg(50)
    ->Arg(400)
    ->Iterations(kTimedSteps)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetourCrowdStep)
    ->Arg(50)
    ->Arg(400)
    ->Iterations(kTimedSteps)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
