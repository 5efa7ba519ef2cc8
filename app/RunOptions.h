// app/RunOptions.h: what one headless run is asked to do, and what it gives back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/StandInHost.h"

namespace app {

/// Exit statuses of a run.
enum ExitStatus {
    kCompleted = 0,     ///< the run went to its end
    kRunFailed = 1,     ///< game code raised an error out of a frame; the run stopped there
    kBadArguments = 2,  ///< an option is missing, malformed or names nothing
    kContentError = 3,  ///< the content folder, the scene or the script is bad
};

/// What to run. Every time is run time: frames × step since the run began, never scaled.
struct RunOptions {
    std::string scene;                   ///< scene of the scene table to load first
    std::optional<double> seconds;       ///< run time to simulate, seconds (>= 0); default 10
    std::optional<long> frames;          ///< or a number of frames (>= 0); not with seconds
    double step = 1.0 / 60.0;            ///< fixed frame step, seconds (> 0)
    std::uint64_t seed = 1;              ///< seeds every random draw
    std::optional<std::filesystem::path> store;  ///< store file; a fresh in-memory store when absent
    std::vector<std::pair<std::string, int>> setInts;           ///< written before the first frame
    std::vector<std::pair<std::string, std::string>> setTexts;  ///< written before the first frame
    std::optional<int> map;              ///< UIStatic.intoMap before the first frame
    std::optional<int> level;            ///< UIStatic.intoLevel before the first frame
    std::optional<std::filesystem::path> script;  ///< JSON array of timed actions
    engine::VideoPolicy videos = engine::VideoPolicy::Succeed();  ///< stand-in host's answers
    std::vector<std::string> inspectTypes;    ///< component types to inspect at the end
    std::vector<std::string> inspectObjects;  ///< object paths to inspect at the end
    bool reportEffects = false;          ///< adds every frame's camera screen effects to the report
    std::optional<std::filesystem::path> report;  ///< report file; "-" is standard output
    std::optional<std::filesystem::path> contentRoot;  ///< content folder; Content::DefaultRoot() when absent
    bool transcript = false;             ///< print a readable transcript to standard output
    std::optional<std::filesystem::path> record;  ///< writes a recording of the run here
    /// Plays a recording back: its scene, seed, step, frames, store and input replace the
    /// options' (which must not give them).
    std::optional<std::filesystem::path> replay;
    bool bot = false;           ///< the bot plays (app/bot/Bot.h), fed after the script's actions
    /// With the bot: the run ends a second after the level's end screen shows (the bot then
    /// stops there); without it the bot takes the next level or a retry and plays on.
    bool untilOutcome = false;
};

/// What a run gave back.
struct RunResult {
    int status = kCompleted;  ///< an ExitStatus
    std::string message;      ///< what went wrong, one line; empty for a completed run
    std::string report;       ///< the report JSON; empty when the run never reached its scene
};

}  // namespace app
