// app/Recording.h: a recording of one run, enough to play it again exactly: the set-up (the
// scene, the seed, the frame step, the stand-in host's answers, the progress store as it stood
// before the first frame, keys written by options included), how long each frame lasted, and the input of every
// frame: the script's actions as they ran, and the window's own input (buttons, axes, the window's
// size; a tap on a button is kept as a click on that button, so that it replays on any screen). Same set-up and same input give the same run, frame for frame (the game is
// deterministic), so the report of a replay is the report of the recorded run.
//
// The file is one JSON object:
//   {"recording": "horror-shooter", "version": 1, "scene": "House", "seed": 7,
//    "step": 0.0166666666666667, "frames": 600, "map": null, "level": null,
//    "host_videos": "succeed",
//    "store": {"ints": {"Gold": 50}, "texts": {}},   (the store before the first frame)
//    "frame_seconds": [] | [s0, s1, ...],   (empty: every frame lasts "step")
//    "input": [{"frame": 0, "action": {...a script action...}},
//              {"frame": 3, "button": "Fire", "held": true},
//              {"frame": 3, "axis": "Mouse X", "value": 0.25},
//              {"frame": 9, "screen": [1280, 720]}]}
// An input item at frame k is applied after k frames have run, before the next one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "engine/math/Types.h"

namespace engine {
class Store;
}

namespace app {

/// The format this build writes and reads.
inline constexpr int kRecordingVersion = 1;
/// The word that marks a file as one of this game's recordings.
inline constexpr const char* kRecordingMark = "horror-shooter";

/// A recording that cannot be read: the file and what is wrong, one line.
struct RecordingError {
    std::string message;
};

/// One item of a frame's input.
struct RecordedInput {
    enum class Kind { Action, Button, Axis, Screen };
    long frame = 0;          ///< applied after this many frames have run (>= 0)
    Kind kind = Kind::Action;
    nlohmann::json action;   ///< Action: the script action as written
    std::string name;        ///< Button, Axis: the input name
    bool held = false;       ///< Button: held or let go
    float value = 0.0f;      ///< Axis: the raw value fed
    engine::Vec2 point{0.0f};  ///< Screen: width and height in pixels
};

/// The store's content as it stood before the first frame.
struct StoreSnapshot {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
};

/// A whole recording.
struct Recording {
    std::string scene;
    std::uint64_t seed = 1;
    double step = 1.0 / 60.0;  ///< seconds, > 0: every frame's length when frameSeconds is empty
    long frames = 0;           ///< frames the run had (>= 0)
    std::optional<int> map;
    std::optional<int> level;
    std::string hostVideos = "succeed";   ///< as --host-videos writes it
    StoreSnapshot store;                  ///< the store before the first frame
    std::vector<double> frameSeconds;     ///< each frame's length, seconds; empty: all "step"
    std::vector<RecordedInput> input;     ///< in the order it was applied
};

/// The recording as its file holds it.
nlohmann::ordered_json ToJson(const Recording& recording);
/// Writes the file; an empty text, or what went wrong.
std::string WriteRecording(const Recording& recording, const std::filesystem::path& file);
/// Reads a file; throws RecordingError for a file that cannot be read, is not JSON, is not one
/// of this game's recordings, has another version, or holds a malformed field.
Recording ReadRecording(const std::filesystem::path& file);
/// The same from a parsed JSON value; `where` names it in messages.
Recording RecordingFromJson(const nlohmann::json& json, const std::string& where);

/// The script actions of a recording, each fixed to the frame it ran after; throws ScriptError
/// for an action that is not a valid script action.
std::vector<ScriptAction> RecordedActions(const Recording& recording);
/// What the store holds now, for a recording's set-up.
StoreSnapshot SnapshotOf(const engine::Store& store);

/// The --host-videos text of a policy's delay (none: "never").
std::string VideoPolicyText(std::optional<double> delaySeconds);

}  // namespace app
