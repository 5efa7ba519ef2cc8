// The physics module's cost against Bullet called directly, and what physics costs a frame of
// the game:
//  - queries on a room of bouncing bodies, and a full step of 200 moving bodies with 500 rays;
//  - rays against bodies of one capsule each, against the same capsules as plain Bullet objects;
//  - the sync of 8,000 static colliders that never move, against Bullet's own step of them;
//  - whole frames of the "House" and "Menu" scenes: times real time (simulated seconds per
//    second) and allocations per frame (operator new, and Bullet's allocator).
//
// The room: 20 m wide with 60 static crates and 200 bodies (spheres and boxes) bouncing around
// without gravity, friction or energy loss, so none of them ever settles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/EngineModules.h"
#include "app/StandInWiring.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "tests/engine/physics/CountedBulletAllocations.h"
#include "tests/support/CountedAllocations.h"

namespace {

using namespace engine;

constexpr int kBodies = 200;
constexpr int kRays = 500;
constexpr float kRoom = 10.0f;  // half width

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Scene {
    World world;
    PhysicsWorld* physics = nullptr;
    std::vector<Ray> rays;
    std::vector<Vec3> spheres;  // overlap centres

    Scene() {
        physics = &world.AddSubsystem<PhysicsWorld>(world);
        world.time().fixedDeltaTime = 0.02f;
        Random& random = world.random();
        PhysicMaterial lossless;
        lossless.dynamicFriction = 0.0f;
        lossless.bounciness = 1.0f;
        lossless.frictionCombine = PhysicMaterialCombine::Minimum;
        lossless.bounceCombine = PhysicMaterialCombine::Maximum;
        auto wall = [&](Vec3 position, Vec3 size) {
            GameObject& go = world.CreateObject("wall");
            go.transform().SetPosition(position);
            BoxCollider& box = go.AddComponent<BoxCollider>();
            box.size = size;
            box.material = lossless;
        };
        const float w = 2.0f * kRoom + 2.0f;
        wall(Vec3(0.0f, -kRoom - 0.5f, 0.0f), Vec3(w, 1.0f, w));
        wall(Vec3(0.0f, kRoom + 0.5f, 0.0f), Vec3(w, 1.0f, w));
        wall(Vec3(-kRoom - 0.5f, 0.0f, 0.0f), Vec3(1.0f, w, w));
        wall(Vec3(kRoom + 0.5f, 0.0f, 0.0f), Vec3(1.0f, w, w));
        wall(Vec3(0.0f, 0.0f, -kRoom - 0.5f), Vec3(w, w, 1.0f));
        wall(Vec3(0.0f, 0.0f, kRoom + 0.5f), Vec3(w, w, 1.0f));
        auto inside = [&]() {
            return Vec3(random.Range(-kRoom + 1.0f, kRoom - 1.0f), random.Range(-kRoom + 1.0f, kRoom - 1.0f),
                        random.Range(-kRoom + 1.0f, kRoom - 1.0f));
        };
        for (int i = 0; i < 60; ++i) wall(inside(), Vec3(random.Range(0.3f, 1.5f)));
        for (int i = 0; i < kBodies; ++i) {
            GameObject& go = world.CreateObject("body");
            go.transform().SetPosition(inside());
            if (i % 2 == 0) {
                go.AddComponent<SphereCollider>().radius = 0.3f;
            } else {
                go.AddComponent<BoxCollider>().size = Vec3(0.5f);
            }
            go.GetComponent<Collider>()->material = lossless;
            Rigidbody& body = go.AddComponent<Rigidbody>();
            body.useGravity = false;
            body.angularDrag = 0.0f;
            body.SetVelocity(Vec3(random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)));
        }
        for (int i = 0; i < kRays; ++i) {
            rays.push_back({inside(), glm::normalize(inside() - inside() + Vec3(0.01f))});
            spheres.push_back(inside());
        }
        for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
    }
};

Scene& SharedScene() {
    static Scene scene;
    return scene;
}

constexpr float kRayLength = 30.0f;

void EngineRaycast(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : scene.rays) {
            hits += scene.physics->Raycast(r.origin, r.direction, kRayLength, kAllLayers, TriggerHits::Include) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(EngineRaycast);

void BulletRaycast(benchmark::State& state) {
    Scene& scene = SharedScene();
    btDiscreteDynamicsWorld& bullet = scene.physics->bullet();
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : scene.rays) {
            const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            const Vec3 end = r.origin + r.direction * kRayLength;
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bullet.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BulletRaycast);

constexpr float kOverlapRadius = 1.5f;

void EngineOverlapSphere(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const Vec3& c : scene.spheres) {
            found += scene.physics->OverlapSphere(c, kOverlapRadius, kAllLayers, TriggerHits::Include).size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(EngineOverlapSphere);

// What the module's overlap does by hand: a sphere probe, contact test, distinct objects.
struct Touching final : btCollisionWorld::ContactResultCallback {
    explicit Touching(const btCollisionObject* self) : self_(self) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        if (point.getDistance() > 0.0f) return 0;
        const btCollisionObject* other =
            wrap0->getCollisionObject() == self_ ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
    std::vector<const btCollisionObject*> found;

private:
    const btCollisionObject* self_;
};

void BulletOverlapSphere(benchmark::State& state) {
    Scene& scene = SharedScene();
    btDiscreteDynamicsWorld& bullet = scene.physics->bullet();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const Vec3& c : scene.spheres) {
            btSphereShape sphere(kOverlapRadius);
            btCollisionObject probe;
            probe.setCollisionShape(&sphere);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
            Touching callback(&probe);
            bullet.contactTest(&probe, callback);
            found += callback.found.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BulletOverlapSphere);

// One physics step of the 200 bodies (sync, simulate, write back, reports) and 500 rays.
void StepWith200BodiesAnd500Rays(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        scene.world.RunFrame(0.02f);
        int hits = 0;
        for (const Ray& r : scene.rays) {
            hits += Physics::Raycast(r.origin, r.direction, kRayLength) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(StepWith200BodiesAnd500Rays)->Unit(benchmark::kMicrosecond);

// The step alone (sync, simulate, write back, reports).
void StepOnly(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) scene.world.RunFrame(0.02f);
}
BENCHMARK(StepOnly)->Unit(benchmark::kMicrosecond);

// --- rays against bodies of one collider -----------------------------------------------------------

constexpr int kCapsules = 100;
constexpr int kCapsuleRays = 1000;

// 100 upright capsules (radius 0.4, 1.8 m tall) on a 10 x 10 grid, 3 m apart, each the one
// collider of a body; the same capsules as plain objects of a bare Bullet world; rays from 6 m
// away aimed at a random capsule.
struct CapsuleField {
    World world;
    PhysicsWorld* physics = nullptr;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld bare{&dispatcher, &broadphase, &configuration};
    btCapsuleShape shape{0.4f, 1.0f};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<Ray> rays;

    CapsuleField() {
        physics = &world.AddSubsystem<PhysicsWorld>(world);
        std::vector<Vec3> centres;
        for (int i = 0; i < kCapsules; ++i) {
            const Vec3 at(3.0f * static_cast<float>(i % 10), 0.0f, 3.0f * static_cast<float>(i / 10));
            centres.push_back(at);
            GameObject& go = world.CreateObject("capsule");
            go.transform().SetPosition(at);
            CapsuleCollider& capsule = go.AddComponent<CapsuleCollider>();
            capsule.radius = 0.4f;
            capsule.height = 1.8f;
            Rigidbody& body = go.AddComponent<Rigidbody>();
            body.isKinematic = true;
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            bare.addCollisionObject(object.get());
            objects.push_back(std::move(object));
        }
        physics->SyncTransforms();
        bare.updateAabbs();
        Random& random = world.random();
        for (int i = 0; i < kCapsuleRays; ++i) {
            const Vec3 target = centres[static_cast<std::size_t>(random.Range(0, kCapsules))] +
                                Vec3(random.Range(-0.3f, 0.3f), random.Range(-0.8f, 0.8f), random.Range(-0.3f, 0.3f));
            const Vec3 from = target + glm::normalize(Vec3(random.Range(-1.0f, 1.0f), random.Range(-0.2f, 0.2f),
                                                           random.Range(-1.0f, 1.0f)) +
                                                      Vec3(0.001f)) *
                                           6.0f;
            rays.push_back({from, glm::normalize(target - from)});
        }
    }
};

CapsuleField& SharedField() {
    static CapsuleField field;
    return field;
}

constexpr float kCapsuleRayLength = 12.0f;

void EngineRaycastOneColliderBodies(benchmark::State& state) {
    CapsuleField& field = SharedField();
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : field.rays) {
            hits += field.physics->Raycast(r.origin, r.direction, kCapsuleRayLength, kAllLayers, TriggerHits::Include)
                        ? 1
                        : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCapsuleRays);
}
BENCHMARK(EngineRaycastOneColliderBodies);

void BulletRaycastPlainCapsules(benchmark::State& state) {
    CapsuleField& field = SharedField();
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : field.rays) {
            const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            const Vec3 end = r.origin + r.direction * kCapsuleRayLength;
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            field.bare.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCapsuleRays);
}
BENCHMARK(BulletRaycastPlainCapsules);

// --- 8,000 static colliders -------------------------------------------------------------------------

// Level geometry that never moves: 8,000 crates on a 100 x 80 grid under 80 row objects, and
// 20 balls asleep on them.
struct StaticLevel {
    World world;
    PhysicsWorld* physics = nullptr;

    StaticLevel() {
        physics = &world.AddSubsystem<PhysicsWorld>(world);
        world.time().fixedDeltaTime = 0.02f;
        for (int row = 0; row < 80; ++row) {
            GameObject& parent = world.CreateObject("row");
            parent.transform().SetPosition(Vec3(0.0f, 0.0f, static_cast<float>(row)));
            for (int i = 0; i < 100; ++i) {
                GameObject& go = world.CreateObject("crate", &parent.transform());
                go.transform().SetLocalPosition(Vec3(static_cast<float>(i), 0.0f, 0.0f));
                go.AddComponent<BoxCollider>().size = Vec3(0.9f);
            }
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& go = world.CreateObject("ball");
            go.transform().SetPosition(Vec3(5.0f * static_cast<float>(i), 0.95f, 40.0f));
            go.AddComponent<SphereCollider>().radius = 0.5f;
            go.AddComponent<Rigidbody>();
        }
        for (int i = 0; i < 200; ++i) physics->PhysicsStep(world, 0.02f);
    }
};

StaticLevel& SharedLevel() {
    static StaticLevel level;
    return level;
}

// The module's push of code changes into Bullet, with nothing changed.
void Sync8000StaticColliders(benchmark::State& state) {
    StaticLevel& level = SharedLevel();
    for (auto _ : state) level.physics->SyncTransforms();
}
BENCHMARK(Sync8000StaticColliders)->Unit(benchmark::kMicrosecond);

// Bullet's own step of the same world.
void BulletStep8000StaticColliders(benchmark::State& state) {
    StaticLevel& level = SharedLevel();
    for (auto _ : state) level.physics->bullet().stepSimulation(0.02f, 0);
}
BENCHMARK(BulletStep8000StaticColliders)->Unit(benchmark::kMicrosecond);

// The module's whole step: sync, Bullet's step, write back, reports.
void Step8000StaticColliders(benchmark::State& state) {
    StaticLevel& level = SharedLevel();
    for (auto _ : state) level.physics->PhysicsStep(level.world, 0.02f);
}
BENCHMARK(Step8000StaticColliders)->Unit(benchmark::kMicrosecond);

// --- frames of the game -----------------------------------------------------------------------------

// A scene of the game as the headless runner runs it: the stand-in host, input, the engine
// modules, a store in memory, seed 1.
class GameScene {
public:
    explicit GameScene(const std::string& scene) : content_(io::Content::DefaultRoot()) {
        Log::Clear();
        Statics::ResetAll();
        Prefs::ResetFallback();
        if (content_.Load() || content_.CheckScene(scene)) throw std::runtime_error("the content does not load");
        Prefs::Use(&store_);
        auto& host = world_.AddSubsystem<HostBridge>();
        app::WireStandInHost(host.UseBackend<StandInHost>(), world_);
        world_.AddSubsystem<Input>();
        app::AddEngineModules(world_, content_.root());
        content_.RegisterScenes(world_);
        if (!world_.LoadSceneNow(scene)) throw std::runtime_error("the scene does not load");
    }
    ~GameScene() { Prefs::Use(nullptr); }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    void Frame() { world_.RunFrame(kFrameStep); }
    static constexpr float kFrameStep = 1.0f / 60.0f;

private:
    io::Content content_;
    MemoryStore store_;
    World world_{World::Options{1}};
};

// Frames of a scene after its first second: times real time and allocations per frame.
void SceneFrames(benchmark::State& state, const std::string& name) {
    GameScene scene(name);
    for (int i = 0; i < 60; ++i) scene.Frame();
    const std::size_t newBefore = counted_allocations::newCalls;
    const std::size_t bulletBefore = counted_allocations::otherCalls;
    for (auto _ : state) scene.Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(frames * GameScene::kFrameStep, benchmark::Counter::kIsRate);
    const auto newCalls = static_cast<double>(counted_allocations::newCalls - newBefore);
    const auto bulletCalls = static_cast<double>(counted_allocations::otherCalls - bulletBefore);
    state.counters["new_per_frame"] = newCalls / frames;
    state.counters["bullet_allocs_per_frame"] = bulletCalls / frames;
}

// A minute of play, the player standing in the house.
void HouseFrame(benchmark::State& state) { SceneFrames(state, "House"); }
BENCHMARK(HouseFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// The main menu, for scale: no physics to speak of.
void MenuFrame(benchmark::State& state) { SceneFrames(state, "Menu"); }
BENCHMARK(MenuFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    counted_allocations::CountBulletAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
