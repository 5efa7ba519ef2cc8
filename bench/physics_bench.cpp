// The physics module's query cost against Bullet called directly on the same world, and a full
// step of 200 moving bodies with 500 rays.
//
// The scene: a closed room 20 m wide with 60 static crates and 200 bodies (spheres and boxes)
// bouncing around without gravity, friction or energy loss, so none of them ever settles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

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

}  // namespace

BENCHMARK_MAIN();
