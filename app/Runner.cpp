#include "app/Runner.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/SceneTable.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"

namespace app {
namespace {

std::string DescribeStoreValue(const engine::StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    return fmt::format("\"{}\"", std::get<std::string>(value));
}

// Prints each new log line with the run time it was written at.
class TranscriptPrinter {
public:
    explicit TranscriptPrinter(bool on) : on_(on) {}
    void Flush(double runTime, const engine::HostBridge* host = nullptr) {
        if (host != nullptr) {
            for (; callsPrinted_ < host->calls().size(); ++callsPrinted_) {
                const engine::HostCall& call = host->calls()[callsPrinted_];
                if (on_) fmt::print("[{:8.3f}] host call {}({})\n", runTime, call.method, fmt::join(call.args, ", "));
            }
        }
        const auto& lines = engine::Log::Lines();
        for (; printed_ < lines.size(); ++printed_) {
            const engine::LogLine& line = lines[printed_];
            if (!on_) continue;
            if (line.level == engine::LogLevel::Info) {
                fmt::print("[{:8.3f}] {}\n", runTime, line.text);
            } else {
                fmt::print("[{:8.3f}] {}: {}\n", runTime, engine::Log::LevelName(line.level), line.text);
            }
        }
    }

private:
    bool on_;
    std::size_t printed_ = 0;
    std::size_t callsPrinted_ = 0;
};

}  // namespace

int RunHeadless(const RunOptions& options) {
    if (!(options.step > 0.0) || !std::isfinite(options.step)) {
        fmt::print(stderr, "the frame step must be a positive number of seconds\n");
        return kBadArguments;
    }

    // The store: a file when asked for, else a fresh one in memory.
    std::unique_ptr<engine::Store> store;
    if (options.store) {
        engine::StoreOpenResult opened = engine::OpenSqliteStore(*options.store);
        if (!opened.store) {
            fmt::print(stderr, "{}\n", opened.error);
            return kBadArguments;
        }
        if (!opened.notice.empty()) engine::Log::Warning(opened.notice);
        store = std::move(opened.store);
    } else {
        store = std::make_unique<engine::MemoryStore>();
    }
    engine::Prefs::Use(store.get());
    for (const auto& [key, value] : options.setInts) store->SetInt(key, value);
    for (const auto& [key, value] : options.setTexts) store->SetString(key, value);

    engine::World world(engine::World::Options{options.seed});
    // The frame's modules, in the order the frame calls them: host messages, then input.
    auto& host = world.AddSubsystem<engine::HostBridge>();
    host.UseBackend<engine::StandInHost>();
    world.AddSubsystem<engine::Input>();
    RegisterScenes(world);
    TranscriptPrinter transcript(options.transcript);

    long frames = 0;
    if (options.frames) {
        frames = *options.frames;
    } else {
        const double seconds = options.seconds.value_or(10.0);
        frames = static_cast<long>(std::llround(seconds / options.step));
    }

    if (!world.LoadSceneNow(options.scene)) {
        transcript.Flush(0.0);
        engine::Prefs::Use(nullptr);
        return kContentError;
    }
    if (options.transcript) fmt::print("scene \"{}\" loaded\n", options.scene);
    std::string scene = world.scenes().activeSceneName();
    const float step = static_cast<float>(options.step);
    for (long i = 0; i < frames; ++i) {
        world.RunFrame(step);
        const double runTime = static_cast<double>(i + 1) * options.step;
        transcript.Flush(runTime, &host);
        if (world.scenes().activeSceneName() != scene) {
            scene = world.scenes().activeSceneName();
            if (options.transcript) fmt::print("[{:8.3f}] scene \"{}\" loaded\n", runTime, scene);
        }
    }
    if (options.transcript) {
        fmt::print("ran {} frames ({:.3f} s of run time), ending on scene \"{}\", time scale {}\n",
                   frames, static_cast<double>(frames) * options.step, scene,
                   world.time().timeScale);
        const auto entries = store->Entries();
        fmt::print("progress store: {} keys\n", entries.size());
        for (const engine::StoreEntry& e : entries) {
            fmt::print("  {} = {}\n", e.key, DescribeStoreValue(e.value));
        }
    }
    engine::Prefs::Use(nullptr);
    return kCompleted;
}

}  // namespace app
