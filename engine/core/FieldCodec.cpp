/*
 * Converts the less simple scene fields between JSON and engine values, and fires listeners.
 * Readers check the JSON's shape and throw FieldError, directly or through Expected; object
 * references are resolved by the FieldReader, types and operations by TypeRegistry, and clips by
 * their libraries. Writers get object paths from the FieldWriter. ReadListener checks the type and
 * operation while loading, and Listener::Invoke looks both up again by name when it fires, so
 * types must be registered and clips added before fields are read.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace detail {

// Scalars show their value, while containers show only their kind or size: [1, 2] becomes "a list
// of 2".
std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return j.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + j.dump();
        case Json::value_t::string: return "the text " + j.dump();
        case Json::value_t::array: return "a list of " + std::to_string(j.size());
        case Json::value_t::object: return "an object";
        default: return "a value";
    }
}

// Never returns, so callers can use j after a failed check without a return of their own, and
// functions with a result may end on this call.
void Expected(const char* what, const Json& j) {
    throw FieldError{fmt::format("expected {}, found {}", what, JsonKind(j))};
}

float FloatOf(const Json& j, const char* what) {
    if (!j.is_number()) Expected(what, j);
    const double d = j.get<double>();
    // Compared as a double before narrowing, so 1e39 fails here. The negated form also refuses
    // NaN, for which <= is false.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        throw FieldError{fmt::format("expected {} within the range of a float (about ±3.4e38), "
                                     "found {}", what, JsonKind(j))};
    }
    return static_cast<float>(d);
}

std::optional<int> Int32Of(const Json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    // is_number_integer covers unsigned numbers too, so they are handled first: read as signed,
    // one above the int64 range would wrap, and 2^64 - 1 would pass as -1.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto n = j.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

std::string_view TypeNameOf(const TypeInfo& type) { return type.name; }

// Passes null through, because references read as null while a file is only being checked.
// TransformOf does the same.
GameObject* ObjectOf(Component* c) { return c != nullptr ? &c->gameObject() : nullptr; }

Transform* TransformOf(GameObject* go) { return go != nullptr ? &go->transform() : nullptr; }

std::pair<std::string, std::string> SplitComponentPath(std::string_view text) {
    // The last colon splits: "Root/Child:Type" gives "Root/Child" and "Type". Without a colon the
    // type is empty, and ResolveComponent falls back to the field's own type.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

GameObject* ResolveObject(FieldReader& r, const Json& j) {
    if (j.is_null()) return nullptr;
    if (j.is_string()) return r.Object(j.get<std::string>());
    // The size test refuses a template reference that carries extra members.
    if (j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string()) {
        return r.Template(j["template"].get<std::string>());
    }
    Expected("an object path or {\"template\": name}", j);
}

Component* ResolveComponent(FieldReader& r, std::string_view text, const TypeInfo& type) {
    auto [path, typeName] = SplitComponentPath(text);
    const TypeInfo* wanted = &type;
    if (!typeName.empty()) {
        const TypeInfo* named = TypeRegistry::Find(typeName);
        if (named == nullptr) throw FieldError{fmt::format("unknown component type \"{}\"", typeName)};
        // A type named in the text may narrow the field's type but not leave it, so the component
        // looked up is one the field can hold.
        if (!named->IsA(type)) {
            throw FieldError{fmt::format("\"{}\" is not a {}", typeName, type.name)};
        }
        wanted = named;
    }
    return r.ComponentAt(path, *wanted);
}

Json WriteObjectRef(const GameObject* go, const FieldWriter& w) {
    return go != nullptr ? w.PathOf(*go) : Json(nullptr);
}

Json PathOfComponent(const Component& c, const FieldWriter& w) {
    Json path = w.PathOf(c.gameObject());
    // Only a text can take the ":Type" suffix; anything else PathOf gives is passed on unchanged.
    if (path.is_string()) return path.get<std::string>() + ":" + c.type().name;
    return path;
}

namespace {

Value ReadValue(const Json& j, FieldReader& r) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Whole numbers are tested before numbers in general, so 3 is stored as an int and 3.0 as a
    // float. A whole number beyond 32 bits is refused rather than turned into a float.
    if (j.is_number_integer()) {
        const std::optional<int> n = Int32Of(j);
        if (!n) Expected("a 32-bit whole number", j);
        return *n;
    }
    if (j.is_number()) return FloatOf(j, "a number");
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        Vec3 v{0.0f};
        FieldCodec<Vec3>::Read(v, j, r);
        return v;
    }
    if (j.is_object() && j.contains("object")) {
        return Ref<GameObject>(ResolveObject(r, j["object"]));
    }
    Expected("an argument (number, text, true/false, [x, y, z] or {\"object\": path})", j);
}

Json WriteValue(const Value& v, const FieldWriter& w) {
    struct Visit {
        const FieldWriter& w;
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(int i) const { return i; }
        Json operator()(float f) const { return f; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const Vec3& p) const { return Json::array({p.x, p.y, p.z}); }
        Json operator()(const Ref<GameObject>& o) const {
            // Wrapped in an object, the form ReadValue accepts, so a reference cannot be mistaken
            // for a plain text argument.
            return Json{{"object", WriteObjectRef(o.get(), w)}};
        }
    };
    return std::visit(Visit{w}, v);
}

}  // namespace

void ReadListener(Listener& out, const Json& j, FieldReader& r) {
    if (!j.is_object()) Expected("a listener {\"target\", \"call\", \"arg\"}", j);
    // Refusing unknown members turns a misspelled "arg" into an error instead of a silently lost
    // argument.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "target" && it.key() != "call" && it.key() != "arg") {
            throw FieldError{"unknown listener member \"" + it.key() + "\""};
        }
    }
    if (!j.contains("call") || !j["call"].is_string()) {
        throw FieldError{"a listener needs \"call\": \"Type.operation\""};
    }
    const std::string call = j["call"].get<std::string>();
    const auto dot = call.find('.');
    // Both sides of the first dot must hold something: "Door.Open" gives type "Door" and operation
    // "Open", while ".Open" and "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        throw FieldError{"listener call \"" + call + "\" is not \"Type.operation\""};
    }
    // Filled apart from `out`, which is assigned only at the end, so an error on the way leaves
    // the old listener as it was.
    Listener l;
    l.type = call.substr(0, dot);
    l.operation = call.substr(dot + 1);
    const TypeInfo* type = TypeRegistry::Find(l.type);
    if (type == nullptr) throw FieldError{"unknown component type \"" + l.type + "\" in listener"};
    const Operation* op = type->FindOperation(l.operation);
    if (op == nullptr) {
        throw FieldError{fmt::format("{} has no operation \"{}\"", l.type, l.operation)};
    }
    if (j.contains("target")) {
        const Json& target = j["target"];
        if (!target.is_string()) Expected("a target object path", target);
        // The target must carry the type the listener calls.
        l.target = ObjectOf(r.ComponentAt(target.get<std::string>(), *type));
    }
    if (j.contains("arg")) l.argument = ReadValue(j["arg"], r);
    if (op->arity == 0 && !std::holds_alternative<std::monostate>(l.argument)) {
        // Allowed (the operation ignores it), as with messages.
    }
    out = std::move(l);
}

Json WriteListener(const Listener& l, const FieldWriter& w) {
    Json out = Json::object();
    out["target"] = WriteObjectRef(l.target.get(), w);
    out["call"] = l.type + "." + l.operation;
    // A listener without an argument leaves "arg" out, which ReadListener takes as no argument.
    if (!std::holds_alternative<std::monostate>(l.argument)) out["arg"] = WriteValue(l.argument, w);
    return out;
}

}  // namespace detail

Json FieldCodec<Quat>::Write(const Quat& q, const FieldWriter&) {
    const Vec3 e = math::EulerAngles(q);
    return Json::array({e.x, e.y, e.z});
}

void FieldCodec<Quat>::Read(Quat& q, const Json& j, FieldReader&) {
    Vec3 e{0.0f};
    // Three floats are written from e.x onwards, which relies on x, y and z lying next to each
    // other. Reading into e first leaves q untouched when an element is bad.
    detail::ReadFloats<3>(&e.x, j, "Euler angles [x, y, z] in degrees");
    q = math::Euler(e);
}

void FieldCodec<LayerMask>::Read(LayerMask& m, const Json& j, FieldReader&) {
    // A number is the mask itself, while a list names bits: 8 stands for layer 3 alone, and so
    // does [3].
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<std::int64_t>() >= 0)) {
        const auto v = j.get<std::uint64_t>();
        if (v > 0xffffffffu) detail::Expected("a 32-bit layer mask", j);
        m.value = static_cast<std::uint32_t>(v);
        return;
    }
    if (j.is_array()) {
        LayerMask out;
        for (const Json& layer : j) {
            // The range check also protects the shift below, which is undefined for counts of 32
            // or more.
            if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 ||
                layer.get<std::int64_t>() > 31) {
                detail::Expected("layer numbers 0..31", layer);
            }
            out.value |= 1u << layer.get<int>();
        }
        m = out;
        return;
    }
    detail::Expected("a layer mask (a number or a list of layers)", j);
}

Json FieldCodec<Ref<Transform>>::Write(const Ref<Transform>& r, const FieldWriter& w) {
    const Transform* t = r.get();
    return detail::WriteObjectRef(t != nullptr ? &t->gameObject() : nullptr, w);
}

void FieldCodec<const AudioClip*>::Read(const AudioClip*& c, const Json& j, FieldReader&) {
    if (j.is_null()) {
        c = nullptr;
        return;
    }
    if (!j.is_string()) detail::Expected("a sound clip name", j);
    // The pointer can be kept, because the library holds its clips for the whole process and
    // replaces one of the same name in place.
    c = AudioClips::Find(j.get<std::string>());
    if (c == nullptr) throw FieldError{"no sound clip is named " + j.dump()};
}

void FieldCodec<const AnimationClip*>::Read(const AnimationClip*& c, const Json& j, FieldReader&) {
    if (j.is_null()) {
        c = nullptr;
        return;
    }
    if (!j.is_string()) detail::Expected("an animation clip name", j);
    c = AnimationClips::Find(j.get<std::string>());
    if (c == nullptr) throw FieldError{"no animation clip is named " + j.dump()};
}

// Runs the operation on the first component of the wanted type and returns true only if it ends
// without an exception. A missing target, type, component or operation logs a warning and gives
// false; a ValueError is logged as an error and gives false; other exceptions reach the caller.
bool Listener::Invoke() const {
    GameObject* go = target.get();
    if (go == nullptr) {
        Log::Warningf("listener {}.{} has no target", type, operation);
        return false;
    }
    const TypeInfo* wanted = TypeRegistry::Find(type);
    for (const auto& c : go->components()) {
        if (wanted == nullptr || !c->type().IsA(*wanted)) continue;
        const Operation* op = c->type().FindOperation(operation);
        // The search ends at the first component of the type, even if a later one has the
        // operation, and falls through to the warning below.
        if (op == nullptr) break;
        const bool hasArgument = !std::holds_alternative<std::monostate>(argument);
        try {
            op->invoke(*c, std::span<const Value>(&argument, hasArgument ? 1 : 0));
        } catch (const ValueError& e) {
            Log::Errorf("listener {}.{} on \"{}\": {}", type, operation, go->name(), e.message);
            return false;
        }
        // Leaving right after the call means the loop never continues over a component list the
        // operation may have changed.
        return true;
    }
    Log::Warningf("listener {}.{}: \"{}\" has no such component", type, operation, go->name());
    return false;
}

}  // namespace engine
