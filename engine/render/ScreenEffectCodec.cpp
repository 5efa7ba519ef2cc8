/*
 * Turns a screen effect into a JSON object and back. Writing puts out the shader name, the switch
 * and one object per property kind. Reading walks the keys in whatever order they come, hands each
 * property map to a shared helper that decodes its values through the codec of their type, and
 * builds a separate effect that replaces the caller's only once everything has passed. Errors
 * travel as FieldError, gaining the path to the bad value on the way up.
 */
#include "engine/render/ScreenEffectCodec.h"

// The handle codecs in FieldCodec.h need the object types complete.
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Reads one property map ({"name": value, ...}) into the effect through `set`.
template <class V, class Set>
void ReadMap(const Json& j, const char* key, FieldReader& reader, Set set) {
    if (!j.is_object()) throw FieldError{std::string(key) + ": expected an object of named values, found " + detail::JsonKind(j)};
    for (auto it = j.begin(); it != j.end(); ++it) {
        V value{};
        try {
            // The value's own codec knows nothing of where the value sits, so its error is caught
            // and thrown again with the path in front: a bad "_Intensity" under "floats" reports
            // as "floats._Intensity: ...".
            FieldCodec<V>::Read(value, it.value(), reader);
        } catch (const FieldError& e) {
            throw FieldError{std::string(key) + "." + it.key() + ": " + e.message};
        }
        set(it.key(), std::move(value));
    }
}

template <class V>
Json WriteMap(const std::map<std::string, V>& values, const FieldWriter& writer) {
    Json out = Json::object();
    for (const auto& [name, value] : values) out[name] = FieldCodec<V>::Write(value, writer);
    return out;
}

}  // namespace

Json FieldCodec<ScreenEffect>::Write(const ScreenEffect& effect, const FieldWriter& writer) {
    Json out = Json::object();
    out["shader"] = effect.shader;
    out["enabled"] = effect.enabled;
    out["floats"] = WriteMap(effect.floats(), writer);
    out["colors"] = WriteMap(effect.colors(), writer);
    out["textures"] = WriteMap(effect.textures(), writer);
    return out;
}

void FieldCodec<ScreenEffect>::Read(ScreenEffect& effect, const Json& j, FieldReader& reader) {
    if (!j.is_object()) detail::Expected("a screen effect {\"shader\": name, ...}", j);
    // Starting from a fresh effect means a key left out gets its default, not what the caller's
    // effect held before.
    ScreenEffect read;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "shader") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                throw FieldError{"shader: expected the effect shader's name, found " + detail::JsonKind(value)};
            }
            read.shader = value.get<std::string>();
        } else if (key == "enabled") {
            if (!value.is_boolean()) throw FieldError{"enabled: expected true or false, found " + detail::JsonKind(value)};
            read.enabled = value.get<bool>();
        } else if (key == "floats") {
            ReadMap<float>(value, "floats", reader, [&](const std::string& n, float v) { read.SetFloat(n, v); });
        } else if (key == "colors") {
            ReadMap<Color>(value, "colors", reader, [&](const std::string& n, Color v) { read.SetColor(n, v); });
        } else if (key == "textures") {
            ReadMap<std::string>(value, "textures", reader,
                                 [&](const std::string& n, std::string v) { read.SetTexture(n, std::move(v)); });
        } else {
            throw FieldError{"unknown member \"" + key + "\" (a screen effect has shader, enabled, floats, colors, textures)"};
        }
    }
    // An empty name was already refused in the loop, so an empty one here means the key was
    // absent.
    if (read.shader.empty()) throw FieldError{"a screen effect needs its \"shader\" name"};
    // Assigned last, so a throw anywhere above leaves the caller's effect unchanged.
    effect = std::move(read);
}

}  // namespace engine
