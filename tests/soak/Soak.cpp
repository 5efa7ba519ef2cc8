#include "tests/soak/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/GameSetup.h"
#include "app/bot/Bot.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UiLayout.h"
#include "engine/audio/AudioSystem.h"
#include "game/npc/AI.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes allocated and not yet freed (its allocator interface;
// GCC ships the runtime without the header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// The sanitizer keeps freed memory aside for a while to catch late uses (256 MiB of it by
// default). Filling that over the first minutes would read as growth of the resident size, so
// the programs of the soak keep 16 MiB aside, which the first simulated minute fills.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace app::soak {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr long kFramesPerMinute = 3600;
constexpr double kMiB = 1024.0 * 1024.0;

// The process's resident size, from the kernel's page counts.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

// The bytes the program holds on the heap, by the allocator in use (the sanitizer's own under ASan).
double HeapMiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMiB;
#else
    return static_cast<double>(mallinfo2().uordblks) / kMiB;
#endif
}

// A level the bot has played this long without an outcome has nothing left to give it (a
// survival wave it has killed to the last NPC short of the target): a player restarts it.
constexpr long kStuckAfterFrames = 8 * kFramesPerMinute;

// Taps the centre of the button at a path when the screen shows it; whether it was pressed.
bool Tap(engine::World& world, const std::string& path) {
    engine::GameObject* object = engine::io::FindByPath(world, path);
    if (object == nullptr || !object->activeInHierarchy()) return false;
    engine::UiContext context;
    context.canvas = engine::FitCanvas(1280, 720);
    context.windowSize = {1280.0f, 720.0f};
    const engine::UiFrame screen = engine::LayOutUi(world, context);
    const auto at = engine::CentreOf(screen, *object);
    return at && engine::ClickAt(world, screen, *at).pressed;
}

}  // namespace

SoakResult RunSoak(const SoakOptions& options, const std::function<void(const SoakSample&)>& onSample) {
    SoakResult result;
    SetupOptions setup;
    setup.scene = options.scene;
    setup.map = options.map;
    setup.level = 1;
    setup.seed = options.seed;
    setup.contentRoot = engine::io::Content::DefaultRoot();
    setup.setInts = {{"SurvivalMode", 1}, {"Easy", 1}};
    SetupError error;
    const std::unique_ptr<GameSession> session = GameSession::Create(setup, error);
    if (session == nullptr) {
        result.errors.push_back(error.message);
        return result;
    }
    engine::World& world = session->world();
    // As in the window, nothing reports on the sounds heard: the mixer keeps no list of them.
    if (auto* audio = world.GetSubsystem<engine::AudioSystem>()) audio->SetKeepStarts(false);
    if (!session->LoadFirstScene()) {
        result.errors.push_back(fmt::format("the scene {} did not load", options.scene));
        return result;
    }
    bot::Bot player(options.seed, /*playOn=*/true);
    // A level begins with each load of a play scene (the loading scene comes between them).
    int rounds = 1;
    long frame = 0;
    long roundStart = 0;  // the frame the level under way began at
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) {
        if (name == "Loading") return;
        ++rounds;
        roundStart = frame;
    });
    bool pausing = false;
    std::size_t logSeen = 0;
    try {
        for (; frame < options.frames; ++frame) {
            engine::Input& input = session->input();
            if (frame - roundStart >= kStuckAfterFrames) {
                // Restarts the level from the pause menu: the pause key, then "Reset" on the menu.
                if (!pausing) {
                    input.SetButton("Pause", true);
                    pausing = true;
                } else {
                    input.SetButton("Pause", false);
                    if (Tap(world, "Player/HUD/PauseMenu/Main/Reset")) pausing = false;
                }
            } else {
                // The bot answers the screens (the level's offer, the end screens' next level
                // or retry) and plays.
                player.Tick(world, input, static_cast<double>(frame) * kStep);
            }
            world.RunFrame(kStep);
            result.frames = frame + 1;
            const auto& lines = engine::Log::Lines();
            for (; logSeen < lines.size(); ++logSeen) {
                if (lines[logSeen].level == engine::LogLevel::Error) result.errors.push_back(lines[logSeen].text);
            }
            if (result.frames % kFramesPerMinute == 0) {
                SoakSample sample;
                sample.minute = static_cast<int>(result.frames / kFramesPerMinute);
                sample.rssMiB = ResidentMiB();
                sample.heapMiB = HeapMiB();
                sample.npcs = static_cast<int>(world.FindObjectsOfType<npc::AI>().size());
                sample.objects = world.objectCount();
                sample.rounds = rounds;
                sample.logLines = lines.size();
                result.samples.push_back(sample);
                if (onSample) onSample(sample);
            }
        }
    } catch (const std::exception& e) {
        result.errors.push_back(fmt::format("the game failed at frame {}: {}", result.frames, e.what()));
    }
    return result;
}

std::vector<std::string> SoakProblems(const SoakResult& result, int maxNpcs, double maxObjectGrowth) {
    std::vector<std::string> problems;
    for (const std::string& error : result.errors) problems.push_back("error: " + error);
    if (result.samples.empty()) {
        problems.push_back("no minute was simulated");
        return problems;
    }
    const SoakSample& first = result.samples.front();
    const SoakSample& last = result.samples.back();
    if (last.rssMiB > first.rssMiB * 1.10) {
        problems.push_back(fmt::format("the resident size grew from {:.1f} MiB after minute 1 to {:.1f} MiB after minute {}",
                                       first.rssMiB, last.rssMiB, last.minute));
    }
    for (const SoakSample& sample : result.samples) {
        if (sample.npcs > maxNpcs) {
            problems.push_back(fmt::format("{} NPCs alive after minute {} (at most {})", sample.npcs, sample.minute, maxNpcs));
        }
        if (static_cast<double>(sample.objects) > static_cast<double>(first.objects) * maxObjectGrowth) {
            problems.push_back(fmt::format("{} objects after minute {}, {} after the first", sample.objects, sample.minute,
                                           first.objects));
        }
    }
    return problems;
}

}  // namespace app::soak
