// How much faster than real time the game plays headless, as the bot plays it: simulated seconds
// per wall second (the counter "sim_x"), side by side in one run.
//
//   BM_Level1Replay/<map>   level 1 of each play scene, replayed from its committed recording
//                           (tests/replays/), as the runner replays it (the report included)
//   BM_Level1NoNpcs         level 1 of House with the level's NPCs taken out before it starts
//   BM_Survival50           survival on House with 50 zombies hunting the player (copies of the
//                           scene's hunters standing in rows south of the house), the player
//                           made invulnerable so that the level never ends
// Goals: at least 500 x real time with no NPCs, at least 100 x in survival with 50 NPCs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameSetup.h"
#include "app/Recording.h"
#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/math/Math.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UiLayout.h"
#include "game/progress/FPSPlayer.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;
const char* const kMaps[] = {"House", "Office", "Supermarket", "Cafeteria", "Gallery"};

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sets the counter of simulated seconds per wall second.
void CountSpeed(benchmark::State& state, double simulated, double wall) {
    state.counters["sim_x"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["sim_s"] = simulated;
}

void BM_Level1Replay(benchmark::State& state) {
    const std::string map = kMaps[state.range(0)];
    state.SetLabel(map);
    app::RunOptions options;
    options.replay = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "replays" / (map + ".recording");
    double seconds = 0.0;
    try {
        const app::Recording recording = app::ReadRecording(*options.replay);
        seconds = static_cast<double>(recording.frames) * recording.step;
    } catch (const app::RecordingError& e) {
        state.SkipWithError(e.message.c_str());
        return;
    }
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double start = WallSeconds();
        const app::RunResult result = app::RunHeadless(options);
        wall += WallSeconds() - start;
        if (result.status != app::kCompleted) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        simulated += seconds;
    }
    CountSpeed(state, simulated, wall);
}
BENCHMARK(BM_Level1Replay)->DenseRange(0, 4)->Iterations(2)->Unit(benchmark::kMillisecond);

// A level of House as the runner plays it, a frame at a time, with the player's input fed by a
// steady pattern: the view sweeping, the gun firing in bursts, a walk now and then.
class Level {
public:
    Level(std::vector<std::pair<std::string, int>> keys) {
        app::SetupOptions setup;
        setup.scene = "House";
        setup.map = 0;
        setup.level = 1;
        setup.contentRoot = io::Content::DefaultRoot();
        setup.setInts = std::move(keys);
        app::SetupError error;
        session_ = app::GameSession::Create(setup, error);
        if (session_ == nullptr || !session_->LoadFirstScene()) throw std::runtime_error("House does not load");
        Frames(6);
        // The level's offer of a video, declined as a player would.
        GameObject* no = io::FindByPath(world(), "Player/HUD/VideoPanel/NoThanks");
        UiContext context;
        context.canvas = FitCanvas(1280, 720);
        context.windowSize = {1280.0f, 720.0f};
        const UiFrame screen = LayOutUi(world(), context);
        if (no != nullptr) {
            if (const auto at = CentreOf(screen, *no)) ClickAt(world(), screen, *at);
        }
    }
    World& world() { return session_->world(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frame_) {
            Input& input = session_->input();
            input.SetAxis("Mouse X", frame_ % 600 < 300 ? 0.5f : -0.5f);
            input.SetButton("Fire", frame_ % 90 < 30);
            input.SetButton("Forward", frame_ % 400 < 120);
            world().RunFrame(kStep);
        }
    }

private:
    std::unique_ptr<app::GameSession> session_;
    long frame_ = 0;
};

// Runs the level in stretches of ten simulated seconds.
void PlayLevel(benchmark::State& state, Level& level) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double start = WallSeconds();
        level.Frames(600);
        wall += WallSeconds() - start;
        simulated += 600.0 * kStep;
    }
    CountSpeed(state, simulated, wall);
}

void BM_Level1NoNpcs(benchmark::State& state) {
    Level level({});
    if (GameObject* npcs = level.world().Find("HouseNpcs")) level.world().Destroy(*npcs);
    level.Frames(60);
    PlayLevel(state, level);
}
BENCHMARK(BM_Level1NoNpcs)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_Survival50(benchmark::State& state) {
    Level level({{"SurvivalMode", 1}, {"Easy", 1}});
    World& world = level.world();
    if (auto* player = world.FindObjectOfType<progress::FPSPlayer>()) player->invulnerable = true;
    GameObject* original = world.Find("Hunter0");
    if (original == nullptr) {
        state.SkipWithError("House has no hunter to copy");
        return;
    }
    constexpr int kColumns = 25;
    for (int i = 0; i < 50; ++i) {
        const float x = -30.0f + 2.5f * static_cast<float>(i % kColumns);
        const float z = -46.0f + 2.5f * static_cast<float>(i / kColumns);
        world.Instantiate(*original, Vec3(x, 0.0f, z), math::Euler(0.0f, 0.0f, 0.0f));
    }
    level.Frames(120);
    PlayLevel(state, level);
}
BENCHMARK(BM_Survival50)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
