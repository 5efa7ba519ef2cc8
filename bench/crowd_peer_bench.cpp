// The NPC workload of a busy level, through the engine and written directly on DetourCrowd and
// Bullet, side by side. Each frame N agents take a crowd step, a capsule body follows each
// agent, and each agent casts a ray towards a target (as an NPC looks for the player).
//
// The level: an 80 × 80 m hall with a grid of pillars. Agents stand in two blocks at either
// end and each walks to the mirror point of its start, so that the blocks pass through each
// other. Every agent has its path before the first frame on both sides; both walk the same
// number of frames, then time the same frames of the crossing.
//
//   BM_PeerDirect/A/N  DetourCrowd and Bullet called directly: crowd update, kinematic capsule
//                      bodies moved to the agents, one simulation step, one closest-hit ray per
//                      agent;
//   BM_PeerEngine/A/N  the same level as objects: a NavMeshAgent, a CapsuleCollider on a
//                      kinematic Rigidbody and a component casting Physics::Raycast in Update
//                      on each agent; one World::RunFrame per frame.
// A is the avoidance: 0 DetourCrowd's own ("full"), 1 the cheaper "low" preset; N the agents.
// Goal: BM_PeerEngine / BM_PeerDirect at most 1.15 for each A and N. The pairs are registered
// one after the other, so that each ratio compares runs made close in time.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSources.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Vec3;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmUpSteps = 60;  // frames both sides walk before the timed ones
constexpr int kTimedSteps = 240;
constexpr float kHalfHall = 40.0f;
constexpr float kAgentRadius = 0.4f;
constexpr float kAgentHeight = 2.0f;
constexpr float kRayHeight = 2.2f;     // just above the capsules: rays start outside their own
const Vec3 kTarget{5.0f, 1.0f, 5.0f};  // between pillars

// The two avoidance settings: DetourCrowd's own search, and the cheaper "low" preset.
constexpr std::array<engine::NavAvoidance, 2> kAvoidance = {engine::NavAvoidance::Full,
                                                            engine::NavAvoidance::Low};

// Where the pillars and the agents stand, and where each agent walks to.
struct Layout {
    std::vector<Vec3> pillars;  // centres of 1 × 3 × 1 m boxes
    std::vector<Vec3> starts, goals;

    explicit Layout(int count) {
        for (int i = -3; i <= 3; ++i) {
            for (int j = -3; j <= 3; ++j) {
                pillars.push_back(
                    {10.0f * static_cast<float>(i), 1.5f, 10.0f * static_cast<float>(j)});
            }
        }
        const int perSide = count / 2;
        const int columns = 25;
        for (int k = 0; k < count; ++k) {
            const int side = k < perSide ? -1 : 1;
            const int index = k < perSide ? k : k - perSide;
            const float x = -24.5f + 2.0f * static_cast<float>(index % columns);
            const float z =
                static_cast<float>(side) * (37.0f - 1.5f * static_cast<float>(index / columns));
            starts.push_back({x, 0.0f, z});
            goals.push_back({-x, 0.0f, -z});
        }
    }
};

// The hall as engine objects: the floor and pillars as static box colliders (also what the
// navigation mesh is baked from).
void BuildHall(engine::World& world, const Layout& layout) {
    engine::GameObject& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().size = {2.0f * kHalfHall, 1.0f, 2.0f * kHalfHall};
    for (const Vec3& p : layout.pillars) {
        engine::GameObject& pillar = world.CreateObject("Pillar");
        pillar.transform().SetPosition(p);
        pillar.AddComponent<engine::BoxCollider>().size = {1.0f, 3.0f, 1.0f};
    }
}

engine::NavSettings HallSettings(int count) {
    engine::NavSettings settings;
    settings.maxAgents = count;
    return settings;
}

// --- the direct program ----------------------------------------------------------------------

struct Direct {
    engine::nav::NavMeshPtr mesh;
    engine::nav::CrowdPtr crowd;
    std::vector<int> slots;
    // Bullet: the world and what it is made of.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(kHalfHall, 0.5f, kHalfHall)};
    btBoxShape pillarShape{btVector3(0.5f, 1.5f, 0.5f)};
    btCapsuleShape capsuleShape{kAgentRadius, kAgentHeight - 2.0f * kAgentRadius};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    int hits = 0;

    Direct(const Layout& layout, int count, engine::NavAvoidance avoidance) {
        engine::World world;
        BuildHall(world, layout);
        const engine::BakedNavMesh baked =
            engine::BakeNavMesh(engine::CollectNavGeometry(world), HallSettings(count));
        mesh = engine::MakeNavMesh(baked);
        crowd.reset(dtAllocCrowd());
        if (!mesh || !crowd || !crowd->init(count, kAgentRadius, mesh.get())) {
            crowd.reset();
            return;
        }
        // Slot 0 holds DetourCrowd's own search; the cheaper one goes to slot 1.
        dtObstacleAvoidanceParams low = *crowd->getObstacleAvoidanceParams(0);
        low.adaptiveDivs = 5;
        low.adaptiveRings = 2;
        low.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(1, &low);

        AddStatic(floorShape, {0.0f, -0.5f, 0.0f});
        for (const Vec3& p : layout.pillars) AddStatic(pillarShape, p);

        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const float extents[3] = {3.0f, 4.0f, 3.0f};
        for (std::size_t k = 0; k < layout.starts.size(); ++k) {
            dtCrowdAgentParams p{};
            p.radius = kAgentRadius;
            p.height = kAgentHeight;
            p.maxAcceleration = 8.0f;
            p.maxSpeed = 3.5f;
            p.collisionQueryRange = p.radius * 12.0f;
            p.pathOptimizationRange = p.radius * 30.0f;
            p.separationWeight = 2.0f;
            p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                            DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                            DT_CROWD_SEPARATION;
            p.obstacleAvoidanceType = avoidance == engine::NavAvoidance::Low ? 1 : 0;
            const Vec3 s = layout.starts[k];
            const float at[3] = {s.x, s.y, s.z};
            const int slot = crowd->addAgent(at, &p);
            const float goal[3] = {layout.goals[k].x, layout.goals[k].y, layout.goals[k].z};
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(goal, extents, crowd->getFilter(0), &ref, nearest);
            crowd->requestMoveTarget(slot, ref, nearest);
            slots.push_back(slot);

            const dtCrowdAgent* ag = crowd->getAgent(slot);
            motions.push_back(std::make_unique<btDefaultMotionState>(BodyPose(ag->npos)));
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, motions.back().get(),
                                                          &capsuleShape);
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            bullet.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        // The engine finds an agent's path when it is asked; here the crowd's queue finds them
        // over its updates. Updates of no time let it find them all before the first frame, so
        // that both sides start walking together.
        for (int i = 0; i < 3000 && !AllPlanned(); ++i) crowd->update(0.0f, nullptr);
    }
    ~Direct() {
        for (auto& body : bodies) bullet.removeRigidBody(body.get());
        for (auto& object : statics) bullet.removeCollisionObject(object.get());
    }
    Direct(const Direct&) = delete;
    Direct& operator=(const Direct&) = delete;

    static btTransform BodyPose(const float* feet) {
        return btTransform(btQuaternion::getIdentity(),
                           btVector3(feet[0], feet[1] + 0.5f * kAgentHeight, feet[2]));
    }
    void AddStatic(btCollisionShape& shape, Vec3 centre) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)));
        bullet.addCollisionObject(object.get());
        statics.push_back(std::move(object));
    }

    // One frame: the crowd moves, the bodies follow, the world steps, every agent casts a ray.
    void Step() {
        crowd->update(kStep, nullptr);
        for (std::size_t k = 0; k < slots.size(); ++k)
            motions[k]->setWorldTransform(BodyPose(crowd->getAgent(slots[k])->npos));
        bullet.stepSimulation(kStep, 1, kStep);
        const btVector3 to(kTarget.x, kTarget.y, kTarget.z);
        for (int slot : slots) {
            const float* p = crowd->getAgent(slot)->npos;
            const btVector3 from(p[0], p[1] + kRayHeight, p[2]);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bullet.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
    }
    bool AllPlanned() {
        for (int slot : slots) {
            if (crowd->getAgent(slot)->targetState != DT_CROWDAGENT_TARGET_VALID) return false;
        }
        return true;
    }
};

// --- through the engine ----------------------------------------------------------------------

// What an NPC does each frame here: looks for the target with a ray from above its head.
class Looker : public engine::Behaviour {
public:
    void Update() override {
        const Vec3 from = transform().position() + Vec3(0.0f, kRayHeight, 0.0f);
        const Vec3 towards = kTarget - from;
        if (engine::Physics::Raycast(from, towards, glm::length(towards))) ++hits;
    }
    int hits = 0;  ///< rays that hit something, for the optimiser not to drop the work
};

struct Engine {
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::Navigation& nav = world.AddSubsystem<engine::Navigation>();
    std::vector<Looker*> lookers;

    Engine(const Layout& layout, int count, engine::NavAvoidance avoidance) {
        world.time().fixedDeltaTime = kStep;
        engine::NavSettings settings = HallSettings(count);
        settings.agentTypes["Walker"].avoidance = avoidance;
        nav.SetSettings(settings);
        nav.SetCacheFolder({});
        BuildHall(world, layout);
        nav.Bake(world);
        for (std::size_t k = 0; k < layout.starts.size(); ++k) {
            engine::GameObject& go = world.CreateObject("Agent");
            go.transform().SetPosition(layout.starts[k]);
            auto& agent = go.AddComponent<engine::NavMeshAgent>();
            agent.radius = kAgentRadius;
            agent.height = kAgentHeight;
            agent.agentType = "Walker";
            auto& capsule = go.AddComponent<engine::CapsuleCollider>();
            capsule.radius = kAgentRadius;
            capsule.height = kAgentHeight;
            capsule.center = {0.0f, 0.5f * kAgentHeight, 0.0f};
            auto& body = go.AddComponent<engine::Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
            lookers.push_back(&go.AddComponent<Looker>());
            agent.SetDestination(layout.goals[k]);
        }
        // Brings the new components alive and started, as a level's first frame does.
        world.RunFrame(0.0f);
    }
    void Step() { world.RunFrame(kStep); }
    int hits() const {
        int total = 0;
        for (const Looker* l : lookers) total += l->hits;
        return total;
    }
};

void BM_PeerDirect(benchmark::State& state) {
    const engine::NavAvoidance avoidance = kAvoidance[static_cast<std::size_t>(state.range(0))];
    const int count = static_cast<int>(state.range(1));
    const int warmUp = kWarmUpSteps;
    Direct direct(Layout(count), count, avoidance);
    if (!direct.crowd) {
        state.SkipWithError("no crowd");
        return;
    }
    for (int i = 0; i < warmUp; ++i) direct.Step();
    for (auto _ : state) {
        direct.Step();
        benchmark::ClobberMemory();
    }
    state.counters["agents"] = static_cast<double>(direct.slots.size());
    state.counters["hits/frame"] =
        static_cast<double>(direct.hits) / static_cast<double>(warmUp + kTimedSteps);
}

void BM_PeerEngine(benchmark::State& state) {
    const engine::NavAvoidance avoidance = kAvoidance[static_cast<std::size_t>(state.range(0))];
    const int count = static_cast<int>(state.range(1));
    const int warmUp = kWarmUpSteps;
    Engine run(Layout(count), count, avoidance);
    for (int i = 0; i < warmUp; ++i) run.Step();
    for (auto _ : state) {
        run.Step();
        benchmark::ClobberMemory();
    }
    state.counters["agents"] = static_cast<double>(run.nav.agentCount());
    state.counters["hits/frame"] =
        static_cast<double>(run.hits()) / static_cast<double>(warmUp + kTimedSteps);
}

void Register() {
    for (int avoidance : {0, 1}) {
        for (int count : {50, 200, 500}) {
            for (auto [name, run] : {std::pair("BM_PeerDirect", &BM_PeerDirect),
                                     std::pair("BM_PeerEngine", &BM_PeerEngine)}) {
                benchmark::RegisterBenchmark(name, run)
                    ->Args({avoidance, count})
                    ->Iterations(kTimedSteps)
                    ->Repetitions(5)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
