// game_run: runs any scene of the game headless (automation, bug reports, benchmarks).
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/Runner.h"

// Turns the arguments after the program name into options, runs them headless unless parsing has
// already settled the outcome, and returns the parser's or the run's status, with messages
// prefixed and sent to standard error.
int main(int argc, char** argv) {
    const app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.run) {
        if (!line.output.empty()) fmt::print("{}", line.output);
        if (!line.message.empty()) fmt::print(stderr, "game_run: {}\n", line.message);
        return line.status;
    }
    const app::RunResult result = app::RunHeadless(line.options);
    if (!result.message.empty()) fmt::print(stderr, "game_run: {}\n", result.message);
    return result.status;
}
