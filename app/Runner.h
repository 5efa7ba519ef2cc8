// app/Runner.h: one headless run of the game: a world with the engine modules, the progress
// store, the game's scenes, a fixed frame step and a seed, and a readable transcript.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// What to run.
struct RunOptions {
    std::string scene = "Menu";
    std::optional<double> seconds;   ///< run time to simulate (frames × step)
    std::optional<long> frames;      ///< or a number of frames
    double step = 1.0 / 60.0;        ///< fixed frame step, seconds
    std::uint64_t seed = 1;          ///< seeds every random draw
    std::optional<std::string> store;  ///< store file; a fresh in-memory store when absent
    std::vector<std::pair<std::string, int>> setInts;          ///< written before the first frame
    std::vector<std::pair<std::string, std::string>> setTexts;  ///< written before the first frame
    bool transcript = true;          ///< print the transcript to stdout
};

/// Exit statuses of a run.
enum ExitStatus { kCompleted = 0, kBadArguments = 2, kContentError = 3 };

/// Runs the game headless; returns the exit status.
int RunHeadless(const RunOptions& options);

}  // namespace app
