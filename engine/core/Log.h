// engine/core/Log.h: the engine log. Every line is kept in order (tests and the runner's report
// read them) and optionally echoed to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// How serious a log line is. Warnings and errors fail the scene smoke runs.
enum class LogLevel { Info, Warning, Error };

/// One line of the log.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The process-wide log. Game code writes the lines the game itself prints ("失败", host call
/// names, ...); the engine writes warnings and errors about bad content and failed calls.
class Log {
public:
    /// Writes an information line.
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    /// Writes a warning line.
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    /// Writes an error line.
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    /// Writes a line at the given level.
    static void Write(LogLevel level, std::string_view text);

    /// Formats with fmt and writes an information line.
    template <class... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Formats with fmt and writes a warning line.
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Formats with fmt and writes an error line.
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Every line written since the last Clear, in order.
    static const std::vector<LogLine>& Lines();
    /// Forgets the kept lines (tests and new runs start clean).
    static void Clear();
    /// Echoes each new line to stderr when on (off by default; the apps turn it on).
    static void SetEcho(bool on);
    /// Number of warning and error lines kept.
    static std::size_t ProblemCount();
    /// Text of a level as written in transcripts: "info", "warning", "error".
    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
