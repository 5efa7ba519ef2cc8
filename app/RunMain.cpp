// game_run: runs any scene of the game headless (automation, bug reports, benchmarks).
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Runner.h"

namespace {

// Splits "KEY=VALUE" at the first '='.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Runs a scene of the game headless with a fixed frame step."};
    app::RunOptions options;
    double seconds = 0.0;
    long frames = 0;
    std::string store;
    std::vector<std::string> sets;
    std::vector<std::string> setTexts;
    cli.add_option("--scene", options.scene, "scene to load")->required();
    auto* secondsOption = cli.add_option("--seconds", seconds, "run time to simulate")->check(CLI::NonNegativeNumber);
    auto* framesOption = cli.add_option("--frames", frames, "number of frames to run")->check(CLI::NonNegativeNumber);
    secondsOption->excludes(framesOption);
    cli.add_option("--step", options.step, "fixed frame step in seconds (default 1/60)")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "seed of every random draw (default 1)");
    auto* storeOption = cli.add_option("--store", store, "progress store file (default: fresh, in memory)");
    cli.add_option("--set", sets, "write an integer key before the first frame: KEY=INT");
    cli.add_option("--set-text", setTexts, "write a text key before the first frame: KEY=TEXT");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = cli.exit(e);
        return status == 0 ? 0 : app::kBadArguments;
    }
    if (*secondsOption) options.seconds = seconds;
    if (*framesOption) options.frames = frames;
    if (*storeOption) options.store = store;
    for (const std::string& s : sets) {
        std::string key, value;
        std::size_t used = 0;
        int number = 0;
        bool ok = SplitAssignment(s, key, value);
        if (ok) {
            try {
                number = std::stoi(value, &used);
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok || used != value.size()) {
            fmt::print(stderr, "--set {}: expected KEY=INT\n", s);
            return app::kBadArguments;
        }
        options.setInts.emplace_back(key, number);
    }
    for (const std::string& s : setTexts) {
        std::string key, value;
        if (!SplitAssignment(s, key, value)) {
            fmt::print(stderr, "--set-text {}: expected KEY=TEXT\n", s);
            return app::kBadArguments;
        }
        options.setTexts.emplace_back(key, value);
    }
    return app::RunHeadless(options);
}
