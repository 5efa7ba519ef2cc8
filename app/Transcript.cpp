/*
 * Prints a run to standard output as it goes, with a summary at the end. Flush and Clicks are
 * handed whole lists and count the entries they have dealt with, so that each is printed once;
 * this needs lists that only grow at their end. While the transcript is off nothing is printed,
 * but the counts still move on.
 */
#include "app/Transcript.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/store/Store.h"

namespace app {

void Transcript::SceneLoaded(const std::string& name, double runTime) const {
    // Eight characters wide with three decimals, so that times line up: 12.5 prints as [  12.500].
    if (on_) fmt::print("[{:8.3f}] scene \"{}\" loaded\n", runTime, name);
}

void Transcript::Flush(double runTime, const engine::HostBridge* host) {
    if (host != nullptr) {
        // Host calls come out before log lines, all stamped with the time of this flush, so the
        // order between the two kinds within one flush is not shown.
        for (; callsPrinted_ < host->calls().size(); ++callsPrinted_) {
            const engine::HostCall& call = host->calls()[callsPrinted_];
            if (on_) fmt::print("[{:8.3f}] host call {}({})\n", runTime, call.method, fmt::join(call.args, ", "));
        }
    }
    const auto& lines = engine::Log::Lines();
    for (; linesPrinted_ < lines.size(); ++linesPrinted_) {
        const engine::LogLine& line = lines[linesPrinted_];
        if (!on_) continue;
        if (line.level == engine::LogLevel::Info) {
            fmt::print("[{:8.3f}] {}\n", runTime, line.text);
        } else {
            fmt::print("[{:8.3f}] {}: {}\n", runTime, engine::Log::LevelName(line.level), line.text);
        }
    }
}

void Transcript::Clicks(const std::vector<ClickRecord>& clicks) {
    for (; clicksPrinted_ < clicks.size(); ++clicksPrinted_) {
        if (!on_) continue;
        const ClickRecord& click = clicks[clicksPrinted_];
        std::string outcome;
        if (!click.at) {
            outcome = "not on the screen";
        } else if (click.gui) {
            // Asked before `hit`, which is read from the UI layout before the click is sent and so
            // can be set even when a GUI button took the click.
            outcome = fmt::format("taken by the GUI button \"{}\"", *click.gui);
        } else if (click.hit.empty()) {
            outcome = "nothing there";
        } else if (click.button.empty()) {
            outcome = fmt::format("taken by {}", click.hit);
        } else {
            outcome = fmt::format("taken by {}, button {}{}", click.hit, click.button, click.pressed ? "" : " (not interactable)");
        }
        fmt::print("[{:8.3f}] click {}: {}\n", click.t, click.path, outcome);
    }
}

void Transcript::Close(long frames, double runTime, const std::string& scene, float timeScale,
                       const engine::Store& store) const {
    if (!on_) return;
    fmt::print("ran {} frames ({:.3f} s of run time), ending on scene \"{}\", time scale {}\n", frames,
               runTime, scene, timeScale);
    const auto entries = store.Entries();
    fmt::print("progress store: {} keys\n", entries.size());
    for (const engine::StoreEntry& e : entries) {
        if (const int* i = std::get_if<int>(&e.value)) {
            fmt::print("  {} = {}\n", e.key, *i);
        } else {
            // Quoted, so that the text "500" can be told from the number 500.
            fmt::print("  {} = \"{}\"\n", e.key, std::get<std::string>(e.value));
        }
    }
}

void Transcript::Note(double runTime, const std::string& text) const {
    if (on_) fmt::print("[{:8.3f}] {}\n", runTime, text);
}

void Transcript::Stopped(const std::string& message) const {
    if (on_) fmt::print("run stopped: {}\n", message);
}

}  // namespace app
