#include "tests/soak/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <exception>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "app/GameSetup.h"
#include "app/bot/Bot.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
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
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) {
        if (name != "Loading") ++rounds;
    });
    std::size_t logSeen = 0;
    try {
        for (long frame = 0; frame < options.frames; ++frame) {
            // The bot answers the screens (the level's offer, the end screens' next level or
            // retry) and plays.
            player.Tick(world, session->input(), static_cast<double>(frame) * kStep);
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
