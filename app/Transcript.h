// app/Transcript.h: the readable account of a run on standard output: the scenes loaded, every
// log line, host call and scripted click with the run time it came at, and at the end the store.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class HostBridge;
class Store;
}  // namespace engine

namespace app {

struct ClickRecord;

/// Prints what is new since the last call, when switched on.
class Transcript {
public:
    explicit Transcript(bool on) : on_(on) {}
    /// A scene finished loading at a run time (seconds).
    void SceneLoaded(const std::string& name, double runTime) const;
    /// Prints the log lines and host calls written since the last call, at a run time (seconds).
    void Flush(double runTime, const engine::HostBridge* host);
    /// Prints the script's clicks noted since the last call: where each landed and what took it.
    void Clicks(const std::vector<ClickRecord>& clicks);
    /// The closing lines: frames, run time, the scene and time scale at the end, and the store.
    void Close(long frames, double runTime, const std::string& scene, float timeScale,
               const engine::Store& store) const;
    /// A line of the run's own at a run time (seconds), such as how the bot's level stands.
    void Note(double runTime, const std::string& text) const;
    /// A line saying why the run stopped early.
    void Stopped(const std::string& message) const;

private:
    bool on_;
    std::size_t linesPrinted_ = 0;
    std::size_t callsPrinted_ = 0;
    std::size_t clicksPrinted_ = 0;
};

}  // namespace app
