// game_soak: the long soak (./game.sh soak runs it in the sanitizer build): an hour of survival
// by default, a line of figures every simulated minute, a summary at the end, and exit status 1
// when the soak broke a limit (Soak.h), 2 for bad arguments.
//
//   game_soak [--minutes N] [--seed N] [--scene NAME --map M]
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tests/soak/Soak.h"

int main(int argc, char** argv) {
    CLI::App cli{"An hour of survival (or --minutes), with the figures of every simulated minute"};
    int minutes = 60;
    app::soak::SoakOptions options;
    cli.add_option("--minutes", minutes, "simulated minutes")->check(CLI::Range(1, 100000));
    cli.add_option("--seed", options.seed, "seeds every random draw");
    cli.add_option("--scene", options.scene, "the map played");
    cli.add_option("--map", options.map, "its number in the map table");
    CLI11_PARSE(cli, argc, argv);
    options.frames = 3600L * minutes;

    fmt::print("soak: {} simulated minutes of survival on {} (seed {})\n", minutes, options.scene, options.seed);
    fmt::print("{:>6} {:>9} {:>9} {:>5} {:>8} {:>6} {:>9} {:>8}\n", "minute", "rss MiB", "heap MiB", "npcs", "objects",
               "rounds", "log lines", "wall s");
    const auto start = std::chrono::steady_clock::now();
    auto wall = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const app::soak::SoakResult result = app::soak::RunSoak(options, [&](const app::soak::SoakSample& s) {
        fmt::print("{:>6} {:>9.1f} {:>9.1f} {:>5} {:>8} {:>6} {:>9} {:>8.0f}\n", s.minute, s.rssMiB, s.heapMiB, s.npcs,
                   s.objects, s.rounds, s.logLines, wall());
        std::fflush(stdout);
    });
    int maxNpcs = 0;
    std::size_t maxObjects = 0;
    for (const auto& s : result.samples) {
        maxNpcs = std::max(maxNpcs, s.npcs);
        maxObjects = std::max(maxObjects, s.objects);
    }
    if (!result.samples.empty()) {
        fmt::print("rss after minute 1: {:.1f} MiB, at the end: {:.1f} MiB; max NPCs {}, max objects {}; "
                   "{} frames in {:.0f} s of wall time\n",
                   result.samples.front().rssMiB, result.samples.back().rssMiB, maxNpcs, maxObjects, result.frames,
                   wall());
    }
    const auto problems = app::soak::SoakProblems(result, app::soak::kMaxNpcs, app::soak::kMaxObjectGrowth);
    for (const std::string& problem : problems) fmt::print("problem: {}\n", problem);
    fmt::print("{}\n", problems.empty() ? "soak passed" : "soak FAILED");
    return problems.empty() ? 0 : 1;
}
