/*
 * Keeps log lines in one process-wide list and, while echo is on, also prints each to stderr; the
 * level and format helpers in the header all end up in Write.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = false;
};

// Built on first use, so code that runs during static initialization can already log.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    state.lines.push_back(LogLine{level, std::string(text)});
    if (state.echo) {
        if (level == LogLevel::Info) {
            fmt::print(stderr, "{}\n", text);
        } else {
            fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
        }
    }
}

// Refers to the live list: a later Write may reallocate it and invalidate iterators.
const std::vector<LogLine>& Log::Lines() { return State().lines; }

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(bool on) { State().echo = on; }

std::size_t Log::ProblemCount() {
    std::size_t count = 0;
    for (const LogLine& line : State().lines) {
        if (line.level != LogLevel::Info) ++count;
    }
    return count;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace engine
