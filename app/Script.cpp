/*
 * Turns a JSON script into a list of checked, typed actions. The file reader parses the text and
 * hands the value to ParseScript, which checks the time, finds the one kind key and builds that
 * kind's action, through a helper where the kind has more structure. Component types and
 * operations are looked up here by name, so the types must be in the registry before a script with
 * calls is parsed. The first error throws ScriptError, and no partial list comes back.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/JsonText.h"

namespace app {
namespace {

using Json = nlohmann::json;

// The keys that name what an action does; each action has exactly one of them.
constexpr const char* kKinds[] = {"press", "axis", "call", "host", "set", "click", "gui"};

// The index is the action's zero-based place in the array. Being noreturn lets callers use a value
// right after its check, and lets Float end in a catch block without a return.
[[noreturn]] void Fail(std::size_t index, const std::string& message) {
    throw ScriptError{fmt::format("script action {}: {}", index, message)};
}

// Fails when the action has a key that its kind does not use (a typing error, usually).
void OnlyKeys(const Json& action, std::size_t index, std::initializer_list<const char*> allowed) {
    for (auto it = action.begin(); it != action.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) Fail(index, fmt::format("unknown key \"{}\"", it.key()));
    }
}

// Nothing is converted: the number 5 fails here and does not become "5". The caller's wording for
// the value goes into the message.
std::string Text(const Json& j, std::size_t index, const std::string& what) {
    if (!j.is_string()) Fail(index, fmt::format("{} must be a text, found {}", what, j.dump()));
    return j.get<std::string>();
}

// A number that a float holds; a larger one (1e39 and up) would turn into an infinity.
float Float(const Json& j, std::size_t index, const std::string& what) {
    try {
        // The codec reports a bad number with its own error type. It is rethrown as a ScriptError,
        // so that the message names the action and callers have one type to catch.
        return engine::detail::FloatOf(j, "a number");
    } catch (const engine::FieldError& e) {
        Fail(index, fmt::format("{}: {}", what, e.message));
    }
}

// Without a "for" key the result is empty, which stays distinct from an explicit 0. A "for" of
// null counts as present and fails.
std::optional<double> Duration(const Json& action, std::size_t index) {
    if (!action.contains("for")) return std::nullopt;
    const Json& d = action["for"];
    if (!d.is_number() || !std::isfinite(d.get<double>()) || d.get<double>() < 0.0) {
        Fail(index, fmt::format("\"for\" must be a number of seconds, 0 or more, found {}", d.dump()));
    }
    return d.get<double>();
}

// Picks the argument's type from the JSON type. The integer test must come before the general
// number test, which also accepts integers: 3 becomes an int and 3.0 a float. The position is
// zero-based and is shown plus one.
CallArgument Argument(const Json& j, std::size_t index, std::size_t position) {
    const auto bad = [&] {
        Fail(index, fmt::format("argument {} must be a number, true/false, a text, [x, y, z], "
                                "{{\"object\": path}} or null, found {}",
                                position + 1, j.dump()));
    };
    CallArgument out;
    if (j.is_null()) {
        out.value = engine::Ref<engine::GameObject>();
    } else if (j.is_boolean()) {
        out.value = j.get<bool>();
    } else if (j.is_number_integer()) {
        const std::optional<int> n = engine::detail::Int32Of(j);
        // A whole number out of range, such as 3000000000, fails here and does not fall through to
        // become a float.
        if (!n) Fail(index, fmt::format("argument {} is not a 32-bit whole number", position + 1));
        out.value = *n;
    } else if (j.is_number()) {
        out.value = Float(j, index, fmt::format("argument {}", position + 1));
    } else if (j.is_string()) {
        out.value = j.get<std::string>();
    } else if (j.is_array()) {
        if (j.size() != 3) bad();
        // The elements are checked before conversion, so that a wrong type gives the message
        // listing the accepted forms. Float then only has to reject numbers that are too large.
        for (const Json& c : j) {
            if (!c.is_number()) bad();
        }
        const std::string what = fmt::format("argument {}", position + 1);
        out.value = engine::Vec3(Float(j[0], index, what), Float(j[1], index, what),
                                 Float(j[2], index, what));
    } else if (j.is_object()) {
        if (j.size() != 1 || !j.contains("object")) bad();
        const Json& path = j["object"];
        // The path is kept as text beside an empty object reference; no object is looked up while
        // parsing. {"object": null} gives the same result as a plain null.
        out.value = engine::Ref<engine::GameObject>();
        if (path.is_string()) {
            out.objectPath = path.get<std::string>();
        } else if (!path.is_null()) {
            bad();
        }
    } else {
        bad();
    }
    return out;
}

CallAction Call(const Json& action, std::size_t index) {
    OnlyKeys(action, index, {"t", "call", "arg", "args", "on"});
    const std::string name = Text(action["call"], index, "\"call\"");
    const auto dot = name.find('.');
    // The name is split at the first dot, with something needed on both sides: "Door.Open" gives
    // "Door" and "Open", while "Door", ".Open" and "Door." fail. In "A.B.C" the operation is
    // "B.C".
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
        Fail(index, fmt::format("\"call\" is \"Type.operation\", found \"{}\"", name));
    }
    CallAction call;
    const std::string typeName = name.substr(0, dot);
    call.operation = name.substr(dot + 1);
    call.type = engine::TypeRegistry::Find(typeName);
    if (call.type == nullptr) Fail(index, fmt::format("no component type named \"{}\"", typeName));
    const engine::Operation* op = call.type->FindOperation(call.operation);
    if (op == nullptr) {
        Fail(index, fmt::format("{} has no operation \"{}\"", typeName, call.operation));
    }
    // Presence is what counts, not the value: "arg": null passes one null argument, while leaving
    // out both keys passes none.
    if (action.contains("arg") && action.contains("args")) {
        Fail(index, "give \"arg\" (one argument) or \"args\" (a list), not both");
    }
    if (action.contains("arg")) {
        call.arguments.push_back(Argument(action["arg"], index, 0));
    } else if (action.contains("args")) {
        const Json& args = action["args"];
        if (!args.is_array()) Fail(index, "\"args\" must be a list");
        for (std::size_t i = 0; i < args.size(); ++i) call.arguments.push_back(Argument(args[i], index, i));
    }
    // Only too many arguments are an error. An operation of arity 1 also accepts a call that gives
    // none.
    if (static_cast<int>(call.arguments.size()) > op->arity) {
        Fail(index, fmt::format("{} takes {} argument(s), the action gives {}", name, op->arity,
                                call.arguments.size()));
    }
    if (action.contains("on")) call.onPath = Text(action["on"], index, "\"on\"");
    return call;
}

HostAction Host(const Json& action, std::size_t index) {
    OnlyKeys(action, index, {"t", "host"});
    const Json& h = action["host"];
    if (!h.is_object() || !h.contains("object") || !h.contains("method")) {
        Fail(index, "\"host\" is {\"object\": name, \"method\": name, \"arg\": text}");
    }
    // OnlyKeys has covered the outer action alone, so the keys of the nested object are checked
    // here, with a message that says where the unknown key is.
    for (auto it = h.begin(); it != h.end(); ++it) {
        if (it.key() != "object" && it.key() != "method" && it.key() != "arg") {
            Fail(index, fmt::format("unknown key \"{}\" in \"host\"", it.key()));
        }
    }
    HostAction out;
    out.message.object = Text(h["object"], index, "the host message's \"object\"");
    out.message.method = Text(h["method"], index, "the host message's \"method\"");
    // "arg" is optional; without it the message keeps the value it was constructed with.
    if (h.contains("arg")) out.message.arg = Text(h["arg"], index, "the host message's \"arg\"");
    return out;
}

SetAction Set(const Json& action, std::size_t index) {
    OnlyKeys(action, index, {"t", "set"});
    const Json& s = action["set"];
    // The size of 2 does the work of an unknown-key check: with "key" taking one place, the other
    // must be "int" or "text". {"key": K, "int": 1, "text": "a"} fails on its size, and {"key": K,
    // "x": 1} because neither value key is there.
    const bool shaped = s.is_object() && s.size() == 2 && s.contains("key") &&
                        (s.contains("int") != s.contains("text"));
    if (!shaped) Fail(index, "\"set\" is {\"key\": K, \"int\": V} or {\"key\": K, \"text\": T}");
    SetAction out;
    out.key = Text(s["key"], index, "the key");
    if (s.contains("int")) {
        const Json& v = s["int"];
        const std::optional<int> n = engine::detail::Int32Of(v);
        if (!n) Fail(index, fmt::format("\"int\" must be a 32-bit whole number, found {}", v.dump()));
        out.value = *n;
    } else {
        out.value = Text(s["text"], index, "\"text\"");
    }
    return out;
}

}  // namespace

// Actions come back in array order. They are not sorted by time, and times that go backwards are
// accepted.
std::vector<ScriptAction> ParseScript(const Json& script) {
    if (!script.is_array()) throw ScriptError{"a script is a JSON array of actions"};
    std::vector<ScriptAction> actions;
    for (std::size_t index = 0; index < script.size(); ++index) {
        const Json& a = script[index];
        if (!a.is_object()) Fail(index, "an action is an object {\"t\": seconds, ...}");
        // The order of the tests matters: the key must exist before it is read from a const
        // object, and must be a number before it is converted, or the JSON library's own failure
        // would replace this message.
        if (!a.contains("t") || !a["t"].is_number() || !std::isfinite(a["t"].get<double>()) ||
            a["t"].get<double>() < 0.0) {
            Fail(index, "\"t\" must be a run time in seconds, 0 or more");
        }
        std::vector<std::string> kinds;
        for (const char* kind : kKinds) {
            if (a.contains(kind)) kinds.emplace_back(kind);
        }
        // An action with both "press" and "click" collects two kinds and fails. A misspelled kind
        // collects none and fails here too, before OnlyKeys could name the key.
        if (kinds.size() != 1) {
            Fail(index, "an action has exactly one of \"press\", \"axis\", \"call\", \"host\", "
                        "\"set\", \"click\", \"gui\"");
        }
        ScriptAction action;
        action.t = a["t"].get<double>();
        action.index = index;
        // The action keeps a copy of its JSON, so it does not depend on the parsed script staying
        // alive.
        action.source = a;
        const std::string& kind = kinds.front();
        if (kind == "press") {
            OnlyKeys(a, index, {"t", "press", "for"});
            action.what = PressAction{Text(a["press"], index, "\"press\""), Duration(a, index)};
        } else if (kind == "axis") {
            OnlyKeys(a, index, {"t", "axis", "value", "for"});
            if (!a.contains("value") || !a["value"].is_number()) {
                Fail(index, "an axis action needs a number \"value\"");
            }
            action.what = AxisAction{Text(a["axis"], index, "\"axis\""),
                                     Float(a["value"], index, "\"value\""), Duration(a, index)};
        } else if (kind == "call") {
            action.what = Call(a, index);
        } else if (kind == "host") {
            action.what = Host(a, index);
        } else if (kind == "set") {
            action.what = Set(a, index);
        } else if (kind == "click") {
            OnlyKeys(a, index, {"t", "click"});
            action.what = ClickAction{Text(a["click"], index, "\"click\"")};
        } else {
            // The last kind needs no test of its own. A kind added to kKinds without a branch
            // above would land here and be refused as an unknown key.
            OnlyKeys(a, index, {"t", "gui"});
            action.what = GuiAction{Text(a["gui"], index, "\"gui\"")};
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<ScriptAction> ReadScriptFile(const std::filesystem::path& file) {
    // Binary mode passes the bytes to the parser unchanged, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json script;
    try {
        script = engine::io::ParseJsonText(text.str());
    } catch (const engine::io::JsonTextError& e) {
        throw ScriptError{fmt::format("{}: invalid JSON: {}", file.string(), e.message)};
    }
    // Parsing the script knows only action indices, so the file's path is put in front here, as in
    // "run.json: script action 2: ...".
    try {
        return ParseScript(script);
    } catch (const ScriptError& e) {
        throw ScriptError{fmt::format("{}: {}", file.string(), e.message)};
    }
}

// Gives a one-line label for messages, for example: script action 0 (press "Fire") at t = 1.5. The
// index is the same zero-based one that parse errors show.
std::string DescribeAction(const ScriptAction& action) {
    struct Describe {
        std::string operator()(const PressAction& a) const { return fmt::format("press \"{}\"", a.button); }
        std::string operator()(const AxisAction& a) const { return fmt::format("axis \"{}\"", a.axis); }
        std::string operator()(const CallAction& a) const {
            // The type pointer is read without a check; Call refuses a script whose type is not
            // found, so parsed actions hold a real one.
            return fmt::format("call \"{}.{}\"", a.type->name, a.operation);
        }
        std::string operator()(const HostAction& a) const {
            return fmt::format("host {}.{}", a.message.object, a.message.method);
        }
        std::string operator()(const SetAction& a) const { return fmt::format("set \"{}\"", a.key); }
        std::string operator()(const ClickAction& a) const { return fmt::format("click \"{}\"", a.path); }
        std::string operator()(const GuiAction& a) const { return fmt::format("gui \"{}\"", a.label); }
    };
    // The visitor needs an overload for each alternative of the variant, so a new action type
    // without one does not compile.
    return fmt::format("script action {} ({}) at t = {}", action.index, std::visit(Describe{}, action.what), action.t);
}

}  // namespace app
