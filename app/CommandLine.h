// app/CommandLine.h: the runner's command line (docs/RUNNER.md lists the options):
//
//   game_run --scene NAME [--seconds S | --frames N] [--step DT] [--seed N]
//            [--store PATH] [--set KEY=INT]... [--set-text KEY=TEXT]...
//            [--map M] [--level L] [--script FILE] [--host-videos succeed|never|after:S]
//            [--inspect TYPE]... [--inspect-object PATH]... [--report FILE] [--quiet]
//   game_run --list-unbuilt
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunOptions.h"
#include "engine/host/StandInHost.h"

namespace app {

/// The command line read into run options, or why not.
struct CommandLine {
    RunOptions options;   ///< what to run (transcript on unless --quiet)
    bool run = false;     ///< false: do not run, exit with `status`
    int status = kCompleted;  ///< kBadArguments for bad arguments, kCompleted after --help
    std::string output;   ///< text for standard output (the help, or the unbuilt listing)
    std::string message;  ///< what is wrong, for standard error
};

/// What --list-unbuilt prints: one line per callback or operation of the game whose body is not
/// built yet ("Type.operation", sorted), then "N operations and updates of the game are not
/// built yet".
std::string UnbuiltListing();

/// Reads the arguments that follow the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

/// Reads a --host-videos value: "succeed", "never" or "after:S" with S >= 0 seconds; none when bad.
std::optional<engine::VideoPolicy> ParseVideoPolicy(std::string_view text);

}  // namespace app
