// app/Script.h: the runner's script: a JSON array of timed actions, read and checked whole before
// the run starts, so that a typing error never shows up halfway through a long run.
//
//   [{"t": 0.5, "press": "Fire", "for": 0.25},
//    {"t": 1.0, "axis": "Horizontal", "value": -1.0, "for": 0.5},
//    {"t": 1.5, "call": "Menu.LoadLevel", "arg": 3},
//    {"t": 1.5, "call": "Probe.Aim", "args": [[0, 1, 0], {"object": "Player/Gun"}, null]},
//    {"t": 2.0, "host": {"object": "AndroidObj", "method": "SetVersion", "arg": "Vivo"}},
//    {"t": 2.0, "set": {"key": "Gold", "int": 500}},
//    {"t": 3.0, "click": "Canvas/Start"},
//    {"t": 4.0, "gui": "MENU"}]
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "engine/host/HostTypes.h"
#include "engine/store/StoreValues.h"

namespace engine {
class TypeInfo;
}

namespace app {

/// A bad script: what is wrong and in which action.
struct ScriptError {
    std::string message;
};

/// An argument of a call: a value, or an object named by its path (found when the call runs).
struct CallArgument {
    engine::Value value;                    ///< the value (an empty object for {"object": null})
    std::optional<std::string> objectPath;  ///< set for {"object": "Path"}
};

/// Holds a button from the action's time for a number of seconds (one frame when absent).
struct PressAction {
    std::string button;
    std::optional<double> holdSeconds;
};

/// Feeds an axis's raw value; with a duration it goes back to 0 afterwards, else it holds.
struct AxisAction {
    std::string axis;
    float value = 0.0f;
    std::optional<double> holdSeconds;
};

/// Runs a registered operation on the first enabled component of a type (in the scene, or on
/// the object at `onPath` when the action names one).
struct CallAction {
    const engine::TypeInfo* type = nullptr;
    std::string operation;
    std::vector<CallArgument> arguments;
    std::optional<std::string> onPath;  ///< the object whose component is called
};

/// Queues a message from the host app; it is delivered at the start of the next frame.
struct HostAction {
    engine::HostMessage message;
};

/// Writes a key of the progress store.
struct SetAction {
    std::string key;
    engine::StoreValue value;
};

/// Clicks the UI button on the object at a path.
struct ClickAction {
    std::string path;
};

/// Clicks the immediate-mode GUI button with this label in the next GUI pass.
struct GuiAction {
    std::string label;
};

/// One timed action of a script.
struct ScriptAction {
    double t = 0.0;        ///< run time, seconds (>= 0)
    std::size_t index = 0;  ///< position in the file, from 0 (for messages)
    /// The frame after which it runs when a recording fixes it (a window's frames last what
    /// they lasted); none: the frame its time falls on.
    std::optional<long> frame;
    nlohmann::json source;  ///< the action as the script wrote it (recordings keep it)
    std::variant<PressAction, AxisAction, CallAction, HostAction, SetAction, ClickAction, GuiAction> what;
};

/// Reads the actions of a parsed script; throws ScriptError naming the action and the problem.
/// Types and operations of calls are checked against the registry here.
std::vector<ScriptAction> ParseScript(const nlohmann::json& script);

/// Reads a script file; throws ScriptError for invalid JSON or a bad action. The file must exist
/// and be readable (the caller checks that first).
std::vector<ScriptAction> ReadScriptFile(const std::filesystem::path& file);

/// A short text naming an action for messages: "action 3 (click \"Canvas/Start\")".
std::string DescribeAction(const ScriptAction& action);

}  // namespace app
