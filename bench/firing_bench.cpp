// What one pellet of the player's gun costs on the shooting range ("Range"), 100 pellets a
// frame, side by side with the ray alone:
//  - GamePellet: through the game: the shot gate on the audio clock, the shot routine, each
//    pellet's spray, its ray against the gun's layers and the routing of its hit (the receivers
//    by layer, the hit marker, the push of a body, the spark it leaves);
//  - EngineRay: the same rays through the physics module (layer mask, start-inside rule);
//  - BulletRay: the same rays through Bullet's own closest-hit ray test on the same world.
// The scene runs its frames between the shots (not timed), as a level runs between two shots.
#include <benchmark/benchmark.h>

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
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

using namespace engine;

constexpr int kPellets = 100;
// Wide enough that the pellets land on the dummy, its stand, the back stop, the floor and walls.
constexpr float kSpread = 0.15f;

// The range as the headless runner runs it, with the rifle up and loaded with 100 pellets a shot.
class Range {
public:
    Range() : content_(io::Content::DefaultRoot()) {
        Log::Clear();
        Statics::ResetAll();
        Prefs::ResetFallback();
        if (content_.Load() || content_.CheckScene("Range")) throw std::runtime_error("the content does not load");
        Prefs::Use(&store_);
        auto& host = world_.AddSubsystem<HostBridge>();
        app::WireStandInHost(host.UseBackend<StandInHost>(), world_);
        world_.AddSubsystem<Input>();
        app::AddEngineModules(world_, content_.root());
        content_.RegisterScenes(world_);
        if (!world_.LoadSceneNow("Range")) throw std::runtime_error("the range does not load");
        for (int i = 0; i < 180; ++i) Frame();  // the level's first seconds: the rifle comes up
        auto* inventory = world_.FindObjectOfType<weapons::PlayerWeapons>();
        gun_ = inventory != nullptr ? inventory->CurrentWeaponBehaviorComponent.get() : nullptr;
        if (gun_ == nullptr) throw std::runtime_error("no weapon in hand");
        gun_->projectileCount = kPellets;
        gun_->shotSpread = kSpread;
        camera_ = &world_.FindWithTag("MainCamera")->transform();
    }
    ~Range() { Prefs::Use(nullptr); }
    Range(const Range&) = delete;
    Range& operator=(const Range&) = delete;

    void Frame() { world_.RunFrame(1.0f / 60.0f); }
    /// Lets the next shot through the gate (as if fireRate had passed) with a full clip, as the
    /// first shot of a burst (long bursts spread wider).
    void Ready() {
        gun_->bulletsJustFired = 0;
        gun_->lastFireTime = -1.0e9;
        gun_->nextFireTime = 0.0;
        gun_->bulletsLeft = gun_->bulletsPerClip;
    }
    /// One frame's rays as the gun sprays them from the camera.
    std::vector<std::pair<Vec3, Vec3>> Rays() {
        std::vector<std::pair<Vec3, Vec3>> rays;
        for (int i = 0; i < kPellets; ++i) rays.emplace_back(camera_->position(), gun_->SprayDirection());
        return rays;
    }

    weapons::WeaponBehavior& gun() { return *gun_; }
    PhysicsWorld& physics() { return *world_.GetSubsystem<PhysicsWorld>(); }

private:
    io::Content content_;
    MemoryStore store_;
    World world_{World::Options{1}};
    weapons::WeaponBehavior* gun_ = nullptr;
    Transform* camera_ = nullptr;
};

void GamePellet(benchmark::State& state) {
    Range range;
    weapons::WeaponBehavior& gun = range.gun();
    long shots = 0;
    long flesh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        range.Frame();
        range.Ready();
        const float before = gun.shootStartTime;
        state.ResumeTiming();
        gun.Fire();
        state.PauseTiming();
        if (gun.shootStartTime != before || gun.lastFireTime > 0.0) ++shots;
        flesh += gun.hitCount;
        state.ResumeTiming();
    }
    if (shots != static_cast<long>(state.iterations())) state.SkipWithError("the gate refused a shot");
    // Pellets on the dummy's body parts: they go through the NPC receivers and the hit marker.
    state.counters["flesh_per_shot"] = static_cast<double>(flesh) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPellets);
}
BENCHMARK(GamePellet)->Unit(benchmark::kMicrosecond);

void EngineRay(benchmark::State& state) {
    Range range;
    const LayerMask mask = range.gun().bulletMask;
    const float length = range.gun().range;
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        range.Frame();
        const auto rays = range.Rays();
        state.ResumeTiming();
        for (const auto& [origin, direction] : rays) hits += Physics::Raycast(origin, direction, length, mask) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kPellets);
}
BENCHMARK(EngineRay)->Unit(benchmark::kMicrosecond);

void BulletRay(benchmark::State& state) {
    Range range;
    btDiscreteDynamicsWorld& bullet = range.physics().bullet();
    const float length = range.gun().range;
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        range.Frame();
        const auto rays = range.Rays();
        state.ResumeTiming();
        for (const auto& [origin, direction] : rays) {
            const Vec3 end = origin + glm::normalize(direction) * length;
            const btVector3 from(origin.x, origin.y, origin.z);
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bullet.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kPellets);
}
BENCHMARK(BulletRay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
