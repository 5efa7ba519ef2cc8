// engine/io/SceneDocument.h: scene and template files as read from disk, before anything is
// built. Parsing checks the shape of every object; Content checks the field values.
//
// An object:
//   {"name": "Canvas", "tag": "Untagged", "layer": 5, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "Loading", "enabled": true, "fields": {"delay": 1.0}}, ...],
//    "children": [ ...objects... ]}
// An instance of a template: {"template": "Player", ...the same keys, all optional, which
// override the copy's root; "components" and "children" are added...,
//    "set": {"Child/Path:Type": {"field": value}}}  (":Type" alone for the copy's root)
// A scene file: {"objects": [ ...objects... ]}. A template file: {"root": object}.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Types.h"

namespace engine {
class TypeInfo;
}

namespace engine::io {

using Json = nlohmann::json;

/// A problem in a content file: where it is and what was expected.
struct ContentError {
    std::string file;
    std::string objectPath;  ///< empty when the problem is not inside an object
    std::string where;       ///< component and field, e.g. "Loading.delay"
    std::string message;
    /// One line naming the file, the object path, the field and the problem.
    std::string Describe() const;
};

/// Thrown by parsing and checking; carries the error.
struct ContentException {
    ContentError error;
};

/// One component of an object in a file.
struct ComponentNode {
    const TypeInfo* type = nullptr;
    Json fields = Json::object();
    bool enabled = true;  ///< "enabled": false adds the component switched off
};

/// One object of a file.
struct ObjectNode {
    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;  ///< Euler degrees
    std::optional<Vec3> scale;
    std::string templateName;      ///< non-empty for an instance of a template
    Json set = Json::object();     ///< field overrides inside an instance
    std::vector<ComponentNode> components;
    std::vector<ObjectNode> children;
};

/// A parsed scene (several roots) or template (one root).
struct Document {
    std::filesystem::path file;
    std::vector<ObjectNode> roots;
};

/// What a file that sets a runtime-state field is told (the error's `where` names Type.field).
inline constexpr const char* kRuntimeStateMessage =
    "runtime state, not scene data (the game sets it while running; a file may not)";

/// Reads a scene file; throws ContentException.
Document ParseSceneFile(const std::filesystem::path& file);
/// Reads a template file; throws ContentException. The root is named after the template when
/// the file gives no name.
Document ParseTemplateFile(const std::filesystem::path& file, const std::string& templateName);
/// Reads a JSON file; throws ContentException naming the line of a syntax error.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine::io
