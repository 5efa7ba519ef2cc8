#include "app/Runner.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <variant>

#include <fmt/format.h>

#include "app/GameSetup.h"
#include "app/Report.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/store/Store.h"
#include "game/weapons/EffectRecord.h"

namespace app {
namespace {

// Far beyond any real run (a day of play is about 5 million frames at 60 per second); keeps the
// frame arithmetic away from overflow.
constexpr double kMaxFrames = 1e9;

RunResult Failed(int status, std::string message) { return RunResult{status, std::move(message), {}}; }

// The number of frames the options ask for, or the reason they are bad.
std::variant<long, std::string> FrameCount(const RunOptions& options) {
    if (!(options.step > 0.0) || !std::isfinite(options.step)) {
        return std::string("the frame step must be a positive number of seconds");
    }
    if (options.seconds && options.frames) return std::string("give --seconds or --frames, not both");
    if (options.frames) {
        if (*options.frames < 0) return std::string("the number of frames must be 0 or more");
        if (static_cast<double>(*options.frames) > kMaxFrames) return std::string("too many frames");
        return *options.frames;
    }
    const double seconds = options.seconds.value_or(10.0);
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        return std::string("the run time must be 0 or more seconds");
    }
    const double frames = std::round(seconds / options.step);
    if (frames > kMaxFrames) return std::string("the run is too long for its frame step");
    return static_cast<long>(frames);
}

// The last error line of the log, for a message when a load fails.
std::string LastError() {
    const auto& lines = engine::Log::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->level == engine::LogLevel::Error) return it->text;
    }
    return "the scene did not load";
}

}  // namespace

RunResult RunHeadless(const RunOptions& options) {
    // --- the options, checked before anything runs ------------------------------------------------
    if (options.scene.empty()) return Failed(kBadArguments, "--scene is required");
    const auto frameCount = FrameCount(options);
    if (const auto* error = std::get_if<std::string>(&frameCount)) return Failed(kBadArguments, *error);
    const long totalFrames = std::get<long>(frameCount);
    if (options.videos.delaySeconds &&
        (!(*options.videos.delaySeconds >= 0.0) || !std::isfinite(*options.videos.delaySeconds))) {
        return Failed(kBadArguments, "--host-videos after:S needs S of 0 or more seconds");
    }
    for (const std::string& type : options.inspectTypes) {
        if (engine::TypeRegistry::Find(type) == nullptr) {
            return Failed(kBadArguments, fmt::format("--inspect {}: no component type named \"{}\"", type, type));
        }
    }
    std::vector<ScriptAction> actions;
    if (options.script) {
        if (!std::ifstream(*options.script).good()) {
            return Failed(kBadArguments, fmt::format("--script {}: cannot read the file", options.script->string()));
        }
        try {
            actions = ReadScriptFile(*options.script);
        } catch (const ScriptError& e) {
            return Failed(kContentError, e.message);
        }
    }
    const bool reportToStdout = options.report && options.report->string() == "-";
    std::ofstream reportFile;
    if (options.report && !reportToStdout) {
        reportFile.open(*options.report, std::ios::binary | std::ios::trunc);
        if (!reportFile) {
            return Failed(kBadArguments, fmt::format("--report {}: cannot write the file", options.report->string()));
        }
    }

    // What the run notes; kept beyond the world, whose scene-load handler writes it.
    Transcript transcript(options.transcript && !reportToStdout);
    RunRecord record;
    double now = 0.0;

    // --- the session, as every front end builds it ------------------------------------------------
    SetupError setupError;
    const std::unique_ptr<GameSession> session = GameSession::Create(SetupFor(options), setupError);
    if (!session) return Failed(setupError.status, setupError.message);
    engine::World& world = session->world();
    engine::HostBridge& host = session->host();
    engine::Store& store = session->store();

    // Notes the run time of everything written since the last call.
    // The weapon effects of this run, which a headless run cannot show, go into the report.
    weapons::EffectRecord::Clear();
    weapons::EffectRecord::SetRecording(true);
    auto stamp = [&] {
        while (record.logTimes.size() < engine::Log::Lines().size()) record.logTimes.push_back(now);
        while (record.callTimes.size() < host.calls().size()) record.callTimes.push_back(now);
        while (record.effectTimes.size() < weapons::EffectRecord::Events().size()) record.effectTimes.push_back(now);
        transcript.Clicks(record.clicks);
        transcript.Flush(now, &host);
    };
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) {
        stamp();
        record.scenes.emplace_back(name, now);
        transcript.SceneLoaded(name, now);
    });

    RunResult result;
    ScriptPlayer player(std::move(actions), options.step);
    ScriptTargets targets = session->targets();
    targets.clicks = &record.clicks;
    long frame = 0;
    try {
        if (!session->LoadFirstScene()) {
            stamp();
            return Failed(kContentError, LastError());
        }
        stamp();
        const auto step = static_cast<float>(options.step);
        while (true) {
            player.RunDue(frame, targets);
            stamp();
            if (frame == totalFrames) break;
            now = static_cast<double>(frame + 1) * options.step;
            world.RunFrame(step);
            ++frame;
            stamp();
            if (options.reportEffects) record.effects.push_back(FrameEffects(world, frame, now));
        }
    } catch (const ScriptError& e) {
        result = Failed(kContentError, e.message);
    } catch (const std::exception& e) {
        engine::Log::Errorf("the run stopped: {}", e.what());
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s: {}", now, e.what()));
    } catch (const engine::ValueError& e) {
        engine::Log::Errorf("the run stopped: {}", e.message);
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s: {}", now, e.message));
    } catch (...) {
        engine::Log::Error("the run stopped: unknown error");
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s", now));
    }
    stamp();
    if (!result.message.empty()) transcript.Stopped(result.message);
    record.frames = frame;
    record.time = static_cast<double>(frame) * options.step;

    // --- the report ---------------------------------------------------------------------------------
    result.report = DumpReport(BuildReport(world, host, store, record, options, result));
    if (reportToStdout) {
        fmt::print("{}", result.report);
        std::fflush(stdout);
    } else if (options.report) {
        reportFile << result.report;
        reportFile.flush();
        if (!reportFile) {
            result.status = kBadArguments;
            result.message = fmt::format("--report {}: cannot write the file", options.report->string());
        }
    }
    transcript.Close(record.frames, record.time, world.scenes().activeSceneName(), world.time().timeScale, store);
    return result;
}

}  // namespace app
