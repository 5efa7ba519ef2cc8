// app/Report.h: the run's report as JSON. Keys come in a fixed order and numbers in a fixed form,
// so the same run gives the same bytes: a float is written as the shortest text that reads back
// as the same single-precision value ("0.1", not "0.10000000149011612"), any other number with at
// most 15 significant digits.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunOptions.h"
#include "app/ScriptPlayer.h"

namespace engine {
class GameObject;
class HostBridge;
class Store;
class World;
}  // namespace engine

namespace app {

using OrderedJson = nlohmann::ordered_json;

/// What the runner noted while the run went on, with run times (seconds).
struct RunRecord {
    std::vector<std::pair<std::string, double>> scenes;  ///< every scene loaded, in order
    std::vector<double> logTimes;   ///< run time of each log line, parallel to Log::Lines()
    std::vector<double> callTimes;  ///< run time of each host call, parallel to the bridge's calls
    std::vector<double> effectTimes;  ///< run time of each weapon effect, parallel to EffectRecord
    std::vector<OrderedJson> effects;  ///< with --report-effects: FrameEffects after each frame
    std::vector<ClickRecord> clicks;  ///< every click of the script, in order
    long frames = 0;                ///< frames run
    double time = 0.0;              ///< run time at the end
};

/// A number as the report writes it (see the header comment).
double ReportNumber(double value);

/// A JSON value with its numbers in report form and its objects in the order given (nlohmann's
/// plain objects are already sorted by key).
OrderedJson ToReportJson(const nlohmann::json& value);

/// The path the report writes for an object: its object path, or {"template": path} inside a
/// template.
OrderedJson ReportPath(const engine::GameObject& object);

/// The inspection of the first component of a type (null when the scene has none): its path
/// "Object/Path:Type", "enabled", its object's "active", "active_in_hierarchy", "position",
/// "texts", its registered scene "fields" and its runtime "state" (fields the code keeps for
/// itself, which scene files may not set).
OrderedJson InspectType(const engine::World& world, const std::string& typeName);

/// The inspection of the object at a path (null when there is none): "active" (own flag),
/// "active_in_hierarchy", "position" (world), "texts", and "components": each component's
/// scene fields by type name ("Type#2" for a second component of the same type), and "state":
/// each component's runtime state under the same keys.
OrderedJson InspectObject(const engine::World& world, const std::string& path);

/// The screen effects of the cameras after a frame (run time t): {"frame", "t", "cameras": [...]},
/// one entry per enabled camera on an active object that carries effects, in hierarchy order:
/// {"camera": "Path:Camera", "main": whether the window draws it, "effects": [{"shader",
/// "enabled", "floats", "colors", "textures"}]} with each property map sorted by name.
OrderedJson FrameEffects(const engine::World& world, long frame, double t);

/// The whole report of a run (the keys are listed in docs/RUNNER.md).
OrderedJson BuildReport(const engine::World& world, const engine::HostBridge& host,
                        const engine::Store& store, const RunRecord& record,
                        const RunOptions& options, const RunResult& result);

/// The report's text: indented by two spaces, UTF-8 (bad bytes replaced), ending in a newline.
std::string DumpReport(const OrderedJson& report);

}  // namespace app
