/*
 * Reads scene and template files into trees of ObjectNode and stops at the first problem of shape.
 * ReadJsonFile loads and parses the text, ParseSceneFile or ParseTemplateFile checks the outer
 * form, and ParseObject then walks an object and, by recursion, its children. Failures go through
 * Fail, which throws a ContentException with the file, object path and key. Component types and
 * field names are looked up in TypeRegistry, so types must be registered before parsing. Field
 * values and the entries of "set" are stored without being checked here.
 */
#include "engine/io/SceneDocument.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/JsonText.h"

namespace engine::io {

std::string ContentError::Describe() const {
    // Empty parts are left out along with their punctuation. With all parts set the line reads:
    // scenes/Menu.json: object "Canvas", Loading.delay: unknown field.
    std::string out = file;
    if (!objectPath.empty()) out += fmt::format(": object \"{}\"", objectPath);
    if (!where.empty()) out += fmt::format(", {}", where);
    out += ": " + message;
    return out;
}

namespace {

// Being noreturn, it lets callers go on after a failed check as if the checked condition held, for
// example using a looked-up type without a second null test.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& path,
                       const std::string& where, const std::string& message) {
    throw ContentException{ContentError{file.string(), path, where, message}};
}

Vec3 ReadVec3(const Json& j, const std::filesystem::path& file, const std::string& path,
              const char* key) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number()) {
        Fail(file, path, key, fmt::format("expected [x, y, z], found {}", j.dump()));
    }
    // FloatOf can still refuse a number; its FieldError knows nothing of the file, so it is
    // rethrown here with the file, object path and key.
    try {
        return Vec3(detail::FloatOf(j[0], "[x, y, z]"), detail::FloatOf(j[1], "[x, y, z]"),
                    detail::FloatOf(j[2], "[x, y, z]"));
    } catch (const FieldError& e) {
        Fail(file, path, key, e.message);
    }
}

// An object without a name is an error when nameRequired, else it takes defaultName (a template
// root is named after its template, so that errors inside it name full paths).
ObjectNode ParseObject(const Json& j, const std::filesystem::path& file, const std::string& parentPath,
                       bool nameRequired, const std::string& defaultName = "") {
    // Until the name is known, errors can only point at the parent's path, which is empty for a
    // root.
    if (!j.is_object()) Fail(file, parentPath, "", "expected an object {\"name\": ...}");
    ObjectNode node;
    if (j.contains("template")) {
        if (!j["template"].is_string() || j["template"].get<std::string>().empty()) {
            Fail(file, parentPath, "template", "expected the name of a template");
        }
        node.templateName = j["template"].get<std::string>();
    }
    if (j.contains("name")) {
        if (!j["name"].is_string() || j["name"].get<std::string>().empty()) {
            Fail(file, parentPath, "name", "expected a non-empty text");
        }
        node.name = j["name"].get<std::string>();
        // '/' separates the names in an object path and ':' separates the path from the type in a
        // "set" key, so a name holding either would make those ambiguous.
        if (node.name.find('/') != std::string::npos || node.name.find(':') != std::string::npos) {
            Fail(file, parentPath, "name", "object names may not contain '/' or ':'");
        }
    } else if (!node.templateName.empty()) {
        node.name = node.templateName;  // a copy keeps its template's name
    } else if (nameRequired) {
        Fail(file, parentPath, "", "an object needs a \"name\"");
    } else {
        node.name = defaultName;
    }
    // From here on errors name the object itself: "Yes" under "Canvas/Image" becomes
    // "Canvas/Image/Yes".
    const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;

    static const char* const kKeys[] = {"name",     "tag",        "layer",    "active",
                                        "position", "rotation",   "scale",    "components",
                                        "children", "template",   "set"};
    // A misspelt key such as "postion" is an error instead of being silently ignored. A new object
    // key must be added to kKeys as well as read below.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kKeys) known = known || it.key() == k;
        if (!known) Fail(file, path, "", fmt::format("unknown key \"{}\"", it.key()));
    }
    if (j.contains("set") && node.templateName.empty()) {
        Fail(file, path, "set", "\"set\" is only for template instances");
    }
    // The optional members stay empty when their key is absent, which keeps "not given" distinct
    // from a given default; a template instance needs this to know what it overrides.
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) Fail(file, path, "tag", "expected a text");
        node.tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        // The value is compared as 64 bits before it is narrowed to int, so a huge number cannot
        // wrap into 0..31. A fraction such as 5.0 is refused too, because JSON reads it as a
        // floating-point number.
        if (!l.is_number_integer() || l.get<std::int64_t>() < 0 || l.get<std::int64_t>() > 31) {
            Fail(file, path, "layer", fmt::format("expected a layer 0..31, found {}", l.dump()));
        }
        node.layer = l.get<int>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) Fail(file, path, "active", "expected true or false");
        node.active = j["active"].get<bool>();
    }
    if (j.contains("position")) node.position = ReadVec3(j["position"], file, path, "position");
    if (j.contains("rotation")) node.rotation = ReadVec3(j["rotation"], file, path, "rotation");
    if (j.contains("scale")) node.scale = ReadVec3(j["scale"], file, path, "scale");
    if (j.contains("set")) {
        if (!j["set"].is_object()) Fail(file, path, "set", "expected {\"path:Type\": {fields}}");
        node.set = j["set"];
    }
    if (j.contains("components")) {
        const Json& list = j["components"];
        if (!list.is_array()) Fail(file, path, "components", "expected a list");
        for (const Json& c : list) {
            // The type is checked before the other keys because the unknown-key error below reads
            // it for its text.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(file, path, "components", "each component needs a \"type\"");
            }
            for (auto it = c.begin(); it != c.end(); ++it) {
                if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled") {
                    Fail(file, path, c["type"].get<std::string>(),
                         fmt::format("unknown key \"{}\"", it.key()));
                }
            }
            const std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (type == nullptr) Fail(file, path, "", fmt::format("unknown component type \"{}\"", typeName));
            // A type without a create function cannot be built from a file. Transform is refused
            // by name: position, rotation and scale are keys of the object itself.
            if (!type->create || typeName == "Transform") {
                Fail(file, path, typeName, "this type cannot be added from a file");
            }
            ComponentNode comp;
            comp.type = type;
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) Fail(file, path, typeName + ".enabled", "expected true or false");
                comp.enabled = c["enabled"].get<bool>();
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) Fail(file, path, typeName, "\"fields\" must be an object");
                comp.fields = c["fields"];
                // Only the field names are checked here, against the component's type. A field
                // marked as state exists but may not be set from a file, so it gets its own
                // message rather than "unknown field".
                for (auto it = comp.fields.begin(); it != comp.fields.end(); ++it) {
                    const FieldInfo* field = type->FindField(it.key());
                    if (field == nullptr) Fail(file, path, typeName + "." + it.key(), "unknown field");
                    if (field->state) {
                        Fail(file, path, typeName + "." + it.key(), kRuntimeStateMessage);
                    }
                }
            }
            node.components.push_back(std::move(comp));
        }
    }
    if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array()) Fail(file, path, "children", "expected a list");
        // Passing this object's path down makes errors in nested objects name the full path. A
        // child must have a name unless it is a template instance, which can take its template's.
        for (const Json& child : list) node.children.push_back(ParseObject(child, file, path, true));
    }
    return node;
}

}  // namespace

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "", "", "cannot be read (missing?)");
    // The whole file is read into memory first because ParseJsonText needs the full text to work
    // out the line and column of an error. An empty file gives an empty text, which is reported as
    // invalid JSON.
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseJsonText(text.str());
    } catch (const JsonTextError& e) {
        Fail(file, "", "", fmt::format("invalid JSON: {}", e.message));
    }
}

Document ParseSceneFile(const std::filesystem::path& file) {
    const Json j = ReadJsonFile(file);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        Fail(file, "", "", "a scene file is {\"objects\": [...]}");
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "objects") Fail(file, "", "", fmt::format("unknown key \"{}\"", it.key()));
    }
    Document doc;
    doc.file = file;
    // The empty parent path makes these objects roots. An empty list is accepted and gives a scene
    // without roots.
    for (const Json& o : j["objects"]) doc.roots.push_back(ParseObject(o, file, "", true));
    return doc;
}

Document ParseTemplateFile(const std::filesystem::path& file, const std::string& templateName) {
    const Json j = ReadJsonFile(file);
    // With "root" present, a size of 1 proves there is no other key, so no loop over the keys is
    // needed.
    if (!j.is_object() || !j.contains("root") || j.size() != 1) {
        Fail(file, "", "", "a template file is {\"root\": object}");
    }
    Document doc;
    doc.file = file;
    // The root may go without a name; the template's name is passed as the default so that paths
    // in errors still start with one.
    ObjectNode root = ParseObject(j["root"], file, "", false, templateName);
    if (root.name.empty()) root.name = templateName;
    doc.roots.push_back(std::move(root));
    return doc;
}

}  // namespace engine::io
