// How much faster than real time the game plays headless, as the bot plays it: simulated seconds
// per wall second (the counter "sim_x"; "sim_x_cpu" per second of processor time, which holds
// on a busy machine), side by side in one run.
//
//   BM_Level1Replay/<map>   level 1 of each play scene, replayed from its committed recording
//                           (tests/replays/), as the runner replays it (the report included)
//   BM_Level1NoNpcs/B       level 1 of House with the level's NPCs taken out, played by the bot
//                           (B = 1) or by a steady pattern of input (B = 0: the game's own cost)
//   BM_Survival50/B         the bot (B = 1) or the steady input (B = 0) in survival on House with 50 more zombies hunting it (copies
//                           of the scene's hunters standing in rows south of the house), the
//                           player made invulnerable so that the level goes on
// Goals: at least 500 x real time with no NPCs, at least 100 x in survival with 50 NPCs.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "app/Recording.h"
#include "app/Runner.h"
#include "app/bot/Bot.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/math/Math.h"
#include "game/progress/FPSPlayer.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;
const char* const kMaps[] = {"House", "Office", "Supermarket", "Cafeteria", "Gallery"};

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The processor time this thread has used, seconds: the same figure on a machine that other
// programs keep busy.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Times a stretch of play: its wall and processor seconds.
struct Stopwatch {
    double wall = 0.0, cpu = 0.0;
    template <class F>
    void Time(F&& f) {
        const double w = WallSeconds(), c = CpuSeconds();
        f();
        wall += WallSeconds() - w;
        cpu += CpuSeconds() - c;
    }
};

// Sets the counters: simulated seconds per wall second, and per processor second.
void CountSpeed(benchmark::State& state, double simulated, const Stopwatch& watch) {
    state.counters["sim_x"] = watch.wall > 0.0 ? simulated / watch.wall : 0.0;
    state.counters["sim_x_cpu"] = watch.cpu > 0.0 ? simulated / watch.cpu : 0.0;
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
    double simulated = 0.0;
    Stopwatch watch;
    for (auto _ : state) {
        app::RunResult result;
        watch.Time([&] { result = app::RunHeadless(options); });
        if (result.status != app::kCompleted) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        simulated += seconds;
    }
    CountSpeed(state, simulated, watch);
}
BENCHMARK(BM_Level1Replay)->DenseRange(0, 4)->Iterations(2)->Unit(benchmark::kMillisecond);

// A level of House as the runner plays it, a frame at a time, the bot at the controls, or (to
// tell the bot's own cost from the game's) a steady pattern of input: the view sweeping, the gun
// firing in bursts, a walk now and then, the level's offer declined by the bot.
class Level {
public:
    Level(std::vector<std::pair<std::string, int>> keys, bool bot) : withBot_(bot) {
        app::SetupOptions setup;
        setup.scene = "House";
        setup.map = 0;
        setup.level = 1;
        setup.contentRoot = io::Content::DefaultRoot();
        setup.setInts = std::move(keys);
        app::SetupError error;
        session_ = app::GameSession::Create(setup, error);
        if (session_ == nullptr || !session_->LoadFirstScene()) throw std::runtime_error("House does not load");
    }
    World& world() { return session_->world(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frame_) {
            if (withBot_ || frame_ < 60) {
                bot_.Tick(world(), session_->input(), static_cast<double>(frame_) * kStep);
            } else {
                Input& input = session_->input();
                input.SetAxis("Mouse X", frame_ % 600 < 300 ? 0.5f : -0.5f);
                input.SetButton("Fire", frame_ % 90 < 30);
                input.SetButton("Forward", frame_ % 400 < 120);
            }
            world().RunFrame(kStep);
        }
    }

private:
    std::unique_ptr<app::GameSession> session_;
    bool withBot_;
    bot::Bot bot_{1, /*playOn=*/true};
    long frame_ = 0;
};

// Runs the level in stretches of ten simulated seconds.
void PlayLevel(benchmark::State& state, Level& level) {
    double simulated = 0.0;
    Stopwatch watch;
    for (auto _ : state) {
        watch.Time([&] { level.Frames(600); });
        simulated += 600.0 * kStep;
    }
    CountSpeed(state, simulated, watch);
}

void BM_Level1NoNpcs(benchmark::State& state) {
    state.SetLabel(state.range(0) != 0 ? "bot" : "steady input");
    Level level({}, state.range(0) != 0);
    if (GameObject* npcs = level.world().Find("HouseNpcs")) level.world().Destroy(*npcs);
    level.Frames(60);
    PlayLevel(state, level);
}
BENCHMARK(BM_Level1NoNpcs)->Arg(0)->Arg(1)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_Survival50(benchmark::State& state) {
    state.SetLabel(state.range(0) != 0 ? "bot" : "steady input");
    Level level({{"SurvivalMode", 1}, {"Easy", 1}}, state.range(0) != 0);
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
BENCHMARK(BM_Survival50)->Arg(0)->Arg(1)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
