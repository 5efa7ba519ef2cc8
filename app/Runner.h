// app/Runner.h: one headless run of the game: the content folder's scenes in a world with the
// host bridge (answered by the stand-in host) and input, the progress store, a fixed frame step
// and a seed, an optional script, and a report. docs/RUNNER.md describes the interface.
#pragma once

#include "app/RunOptions.h"

namespace app {

/// Runs the game headless as the options say. Writes the report file when one is asked for and
/// the run reached its scene; prints the transcript when asked; prints nothing else (the message
/// of a failed run is in the result). Resets the process-wide state first (the log, the statics
/// of the game's classes, the fallback store), so that runs in one process match runs in fresh
/// processes.
RunResult RunHeadless(const RunOptions& options);

}  // namespace app
