// What blasts and deaths cost among 50 NPCs of three body parts each (legs, chest, head: a
// kinematic body and a box apiece, on the NPC body layer), standing on a floor 30 m wide:
//  - one blast in their midst (radius 7: its overlap, the shield line of every collider found,
//    the hits through the game's routing, the pushes), with NPCs that outlive it;
//  - a second of play (60 frames) with 10 blasts in it, against the same second without them;
//  - one NPC killed and handed to physics as a ragdoll (the kill, and the frame that releases
//    its bodies), against a frame in which nobody dies.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/Blast.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/LocationDamage.h"

namespace {

using namespace engine;

constexpr int kNpcs = 50;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kField = 12.0f;  // NPCs stand within ±kField m of the centre

struct Arena {
    World world;
    PhysicsWorld& physics = world.AddSubsystem<PhysicsWorld>(world);
    std::vector<npc::CharacterDamage*> npcs;

    Arena() {
        Prefs::Use(nullptr);
        world.time().fixedDeltaTime = 0.02f;
        GameObject& floor = world.CreateObject("Floor");
        floor.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().size = Vec3(60.0f, 1.0f, 60.0f);
        for (int i = 0; i < kNpcs; ++i) npcs.push_back(&MakeNpc(Spot()));
        Physics::SyncTransforms();
        for (int i = 0; i < 3; ++i) world.RunFrame(kStep);
    }

    /// A random place on the field.
    Vec3 Spot() { return Vec3(world.random().Range(-kField, kField), 0.0f, world.random().Range(-kField, kField)); }

    /// An NPC of three parts; `tough` NPCs take a blast's 10 000 per part and live on.
    npc::CharacterDamage& MakeNpc(Vec3 at, bool tough = true) {
        GameObject& root = world.CreateObject("Npc");
        root.SetLayer(layers::kNpcBody);
        root.transform().SetPosition(at);
        auto& ai = root.AddComponent<npc::AI>();
        auto& damage = root.AddComponent<npc::CharacterDamage>();
        damage.robot = true;
        damage.sloMoKillChance = 0.0f;
        damage.initialHitPoints = tough ? 1e12f : 1.0f;
        ai.CharacterDamageComponent = &damage;
        const char* names[] = {"Legs", "Chest", "Head"};
        for (int p = 0; p < 3; ++p) {
            GameObject& part = world.CreateObject(names[p], &root.transform());
            part.SetLayer(layers::kNpcBody);
            part.transform().SetLocalPosition(Vec3(0.0f, 0.4f + 0.6f * static_cast<float>(p), 0.0f));
            part.AddComponent<BoxCollider>().size = Vec3(0.4f, 0.5f, 0.3f);
            part.AddComponent<Rigidbody>().isKinematic = true;
            part.AddComponent<npc::LocationDamage>().AIComponent = &ai;
            ai.colliders.emplace_back(part.GetComponent<Collider>());
        }
        damage.SetEnabled(false);
        damage.SetEnabled(true);
        return damage;
    }

    npc::BlastSpec Blast() {
        npc::BlastSpec blast;
        blast.centre = Vec3(world.random().Range(-kField, kField), 0.5f, world.random().Range(-kField, kField));
        blast.damage = 200.0f;
        blast.radius = 7.0f;
        blast.force = 15.0f;
        blast.mask = layers::MaskOf(layers::kWorld, layers::kNpcBody);
        blast.obstruction = layers::MaskOf(layers::kWorld);
        return blast;
    }
};

void BM_OneBlastAmongFiftyNpcs(benchmark::State& state) {
    Arena arena;
    int reached = 0;
    for (auto _ : state) reached += npc::SetOffBlast(arena.Blast(), nullptr, nullptr);
    state.counters["colliders hit per blast"] =
        benchmark::Counter(static_cast<double>(reached), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneBlastAmongFiftyNpcs);

void SecondOfPlay(benchmark::State& state, int blastsPerSecond) {
    Arena arena;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            if (blastsPerSecond > 0 && frame % (60 / blastsPerSecond) == 0) {
                npc::SetOffBlast(arena.Blast(), nullptr, nullptr);
            }
            arena.world.RunFrame(kStep);
        }
    }
    state.counters["blasts/s"] = blastsPerSecond;
}
void BM_SecondWithTenBlasts(benchmark::State& state) { SecondOfPlay(state, 10); }
void BM_SecondWithoutBlasts(benchmark::State& state) { SecondOfPlay(state, 0); }
BENCHMARK(BM_SecondWithTenBlasts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondWithoutBlasts)->Unit(benchmark::kMillisecond);

void BM_FrameWithARagdollDeath(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        state.PauseTiming();
        npc::CharacterDamage& doomed = arena.MakeNpc(arena.Spot(), false);
        Physics::SyncTransforms();
        arena.world.RunFrame(kStep);  // held: kinematic and animated
        state.ResumeTiming();
        doomed.ApplyDamage(5.0f, Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 1.0f, -10.0f), nullptr, true, false);
        arena.world.RunFrame(kStep);  // released to physics
        state.PauseTiming();
        arena.world.Destroy(doomed.gameObject());
        arena.world.RunFrame(kStep);
        state.ResumeTiming();
    }
}
void BM_FrameWithoutADeath(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.world.RunFrame(kStep);
}
BENCHMARK(BM_FrameWithARagdollDeath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutADeath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
