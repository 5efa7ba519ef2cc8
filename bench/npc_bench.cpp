// NPCs hunting the player on a survival level: "House" as the headless runner plays it, in
// survival with zombies, and N more zombies copied from the scene's hunters, standing in rows
// 2.5 m apart on the open floor south of the house. Each copy starts its hunt at its first frame: it walks
// the mesh to the player, looks for it every 0.3 s (a sphere cast from its eyes), turns to it
// and strikes. The player is made invulnerable so that the level never ends.
//
//   BM_HuntingNpcs/N  one 60 Hz frame of the level with N hunters (after two seconds of the
//                     hunt), with the frame's cost split by the world's phase timer:
//                       logic_ms    the components' updates and the routines (the NPC minds)
//                       physics_ms  the physics steps (the player's body, the colliders)
//                       nav_ms      the navigation module's crowd step (every agent)
//                       other_ms    the rest of the frame (animation, audio, GUI, ...)
// Goals: under 1 ms a frame at 50 hunters on one core; 500 within 12 x the cost of 50.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/StandInWiring.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/math/Math.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/ui/Gui.h"
#include "game/npc/AI.h"
#include "game/progress/FPSPlayer.h"

namespace {

using namespace engine;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The navigation module, timing its crowd steps.
class TimedNavigation : public Navigation {
public:
    double seconds = 0.0;
    void LateFrame(World& world) override {
        const double start = Seconds();
        Navigation::LateFrame(world);
        seconds += Seconds() - start;
    }
};

// Survival on House with `hunters` more zombies hunting the player.
class HuntLevel {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit HuntLevel(int hunters) : content_(io::Content::DefaultRoot()) {
        Log::Clear();
        Statics::ResetAll();
        Prefs::ResetFallback();
        if (content_.Load() || content_.CheckScene("House")) throw std::runtime_error("the content does not load");
        Prefs::Use(&store_);
        Prefs::SetInt("SurvivalMode", 1);
        Prefs::SetInt("Easy", 1);
        auto& host = world_.AddSubsystem<HostBridge>();
        app::WireStandInHost(host.UseBackend<StandInHost>(), world_);
        world_.AddSubsystem<Input>();
        auto& physics = world_.AddSubsystem<PhysicsWorld>(world_);
        physics.LoadLayerMatrix(content_.root() / "physics.json");
        nav_ = &world_.AddSubsystem<TimedNavigation>();
        nav_->LoadSettingsFile(content_.root() / "navigation.json");
        world_.AddSubsystem<AnimationSystem>();
        world_.AddSubsystem<AudioSystem>();
        world_.AddSubsystem<Gui>();
        content_.RegisterScenes(world_);
        if (!world_.LoadSceneNow("House")) throw std::runtime_error("the scene does not load");
        world_.SetPhaseClock(Seconds);
        Frame();
        if (auto* player = world_.FindObjectOfType<progress::FPSPlayer>()) player->invulnerable = true;

        // The copies stand in rows 2.5 m apart across the open floor south of the house, as
        // densely for 50 as for 500 (500 fill 14 rows, 50 fill 2).
        GameObject* original = world_.Find("Hunter0");
        if (original == nullptr) throw std::runtime_error("House has no hunter to copy");
        constexpr int kColumns = 37;
        for (int i = 0; i < hunters; ++i) {
            const float x = -45.0f + 2.5f * static_cast<float>(i % kColumns);
            const float z = -46.0f + 2.5f * static_cast<float>(i / kColumns);
            world_.Instantiate(*original, Vec3(x, 0.0f, z), math::Euler(0.0f, 0.0f, 0.0f));
        }
    }
    ~HuntLevel() { Prefs::Use(nullptr); }
    HuntLevel(const HuntLevel&) = delete;
    HuntLevel& operator=(const HuntLevel&) = delete;

    void Frame() { world_.RunFrame(kStep); }
    const FramePhaseTimes& times() const { return world_.phaseTimes(); }
    double navSeconds() const { return nav_->seconds; }
    int hunting() const {
        int count = 0;
        for (const npc::AI* ai : world_.FindObjectsOfType<npc::AI>()) count += ai->huntPlayer && ai->target ? 1 : 0;
        return count;
    }

private:
    io::Content content_;
    MemoryStore store_;
    World world_{World::Options{1}};
    TimedNavigation* nav_ = nullptr;
};

void BM_HuntingNpcs(benchmark::State& state) {
    HuntLevel level(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) level.Frame();  // the hunt under way
    double logic = 0.0, physics = 0.0, total = 0.0;
    const double navBefore = level.navSeconds();
    for (auto _ : state) {
        level.Frame();
        const FramePhaseTimes& t = level.times();
        logic += t.of(FramePhase::Update) + t.of(FramePhase::Routines) + t.of(FramePhase::LateUpdate);
        physics += t.of(FramePhase::Physics);
        total += t.total();
    }
    const double frames = static_cast<double>(state.iterations());
    const double nav = level.navSeconds() - navBefore;
    state.counters["logic_ms"] = 1000.0 * logic / frames;
    state.counters["physics_ms"] = 1000.0 * physics / frames;
    state.counters["nav_ms"] = 1000.0 * nav / frames;
    state.counters["other_ms"] = 1000.0 * (total - logic - physics - nav) / frames;
    state.counters["hunting"] = level.hunting();
}
BENCHMARK(BM_HuntingNpcs)->Arg(50)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
