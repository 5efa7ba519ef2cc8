/*
 * Gathers the end state of a run, and what was noted while it went on, into one ordered JSON tree.
 * BuildReport fills it section by section from the world, the host, the store and the run's
 * record; the inspection functions add the types and objects asked for, and FrameEffects is a
 * snapshot taken during the run. Times and positions pass through ReportNumber, component fields
 * through ToReportJson. The log and the weapon effects come from program-wide lists and find their
 * times by index in the record, so the record must be up to date before the report is built.
 */
#include "app/Report.h"

#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "app/SceneQueries.h"
#include "engine/core/Core.h"
#include "engine/core/FieldCodec.h"
#include "engine/host/HostBridge.h"
#include "engine/io/ObjectPaths.h"
#include "engine/render/Render.h"
#include "engine/store/Store.h"
#include "game/weapons/EffectRecord.h"

namespace app {
namespace {

// Writes references the way the report names objects.
class ReportWriter final : public engine::FieldWriter {
public:
    // A template is written as a one-key object instead of a string, so a reader can tell it from
    // a scene object even when both paths read the same.
    engine::Json PathOf(const engine::GameObject& object) const override {
        if (object.isTemplate()) return engine::Json{{"template", engine::io::PathOf(object)}};
        return engine::io::PathOf(object);
    }
};

OrderedJson Position(const engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    return OrderedJson::array({ReportNumber(p.x), ReportNumber(p.y), ReportNumber(p.z)});
}

// The component's scene fields (state false) or its runtime state (state true), in the order
// they were registered.
OrderedJson Fields(const engine::Component& component, bool state) {
    // Each field serialises itself and asks this writer for the form of any object reference; the
    // plain JSON it yields then gets its numbers normalised by ToReportJson.
    const ReportWriter writer;
    OrderedJson fields = OrderedJson::object();
    for (const engine::FieldInfo& field : component.type().fields) {
        // The inspections call this twice, once per value of the flag, so a field lands in exactly
        // one of the two groups.
        if (field.state != state) continue;
        fields[field.name] = ToReportJson(field.write(component, writer));
    }
    return fields;
}

OrderedJson Texts(const engine::GameObject& object) {
    OrderedJson texts = OrderedJson::array();
    for (const std::string& text : TextsOn(object)) texts.push_back(text);
    return texts;
}

// Where each scripted click landed and what took it.
OrderedJson Clicks(const std::vector<ClickRecord>& clicks) {
    OrderedJson out = OrderedJson::array();
    for (const ClickRecord& click : clicks) {
        OrderedJson hit = nullptr;
        // A click taken by the gui is written as an object and one taken by a scene element as its
        // path string. The gui wins if both are set, and null means nothing was hit.
        if (click.gui) {
            hit = OrderedJson{{"gui", *click.gui}};
        } else if (!click.hit.empty()) {
            hit = click.hit;
        }
        // Absent parts are written as null instead of being left out, so each entry has the same
        // six keys.
        out.push_back(OrderedJson{
            {"t", ReportNumber(click.t)},
            {"click", click.path},
            {"at", click.at ? OrderedJson::array({ReportNumber(click.at->x), ReportNumber(click.at->y)}) : OrderedJson(nullptr)},
            {"hit", std::move(hit)},
            {"button", click.button.empty() ? OrderedJson(nullptr) : OrderedJson(click.button)},
            {"pressed", click.pressed}});
    }
    return out;
}

std::string_view LevelName(engine::LogLevel level) { return engine::Log::LevelName(level); }

// The effect's own flag is written along with its properties, so a disabled effect still shows up
// with the values it holds.
OrderedJson EffectJson(const engine::ScreenEffect& effect) {
    OrderedJson floats = OrderedJson::object();
    for (const auto& [name, value] : effect.floats()) floats[name] = ReportNumber(value);
    OrderedJson colors = OrderedJson::object();
    for (const auto& [name, c] : effect.colors()) {
        colors[name] = OrderedJson::array({ReportNumber(c.r), ReportNumber(c.g), ReportNumber(c.b), ReportNumber(c.a)});
    }
    OrderedJson textures = OrderedJson::object();
    for (const auto& [name, texture] : effect.textures()) textures[name] = texture;
    return OrderedJson{{"shader", effect.shader},
                       {"enabled", effect.enabled},
                       {"floats", std::move(floats)},
                       {"colors", std::move(colors)},
                       {"textures", std::move(textures)}};
}

// The camera the window draws: the first active object tagged "MainCamera" with an enabled camera.
const engine::Camera* DrawnCamera(const engine::World& world) {
    // The search goes on past tagged objects that have no camera or a disabled one; null means
    // that no camera qualifies.
    for (engine::GameObject* object : world.FindAllWithTag("MainCamera")) {
        if (const auto* camera = object->GetComponent<engine::Camera>(); camera != nullptr && camera->enabled()) return camera;
    }
    return nullptr;
}

}  // namespace

double ReportNumber(double value) {
    if (!std::isfinite(value)) return value;  // written as null by the JSON writer
    // A value that survives the trip through float is taken for a widened single. The float 0.1
    // arrives as 0.10000000149011612, equals its own float and becomes "0.1". The double 1.0/60.0
    // does not survive the trip, so it gets 15 digits: "0.0166666666666667".
    const auto single = static_cast<float>(value);
    const std::string text = static_cast<double>(single) == value ? fmt::format("{}", single)
                                                                  : fmt::format("{:.15g}", value);
    // Parsing the text gives the double closest to it, which the JSON writer then prints in that
    // same short form. Returning the widened float instead would bring the long tail of digits
    // back.
    return std::strtod(text.c_str(), nullptr);
}

// Rebuilds the value recursively, so numbers nested in arrays or objects are normalised too.
// Integers keep their own 64-bit types, because a detour through double would lose exactness above
// 2^53.
OrderedJson ToReportJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            OrderedJson out = OrderedJson::object();
            for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = ToReportJson(it.value());
            return out;
        }
        case nlohmann::json::value_t::array: {
            OrderedJson out = OrderedJson::array();
            for (const auto& element : value) out.push_back(ToReportJson(element));
            return out;
        }
        case nlohmann::json::value_t::number_float:
            return ReportNumber(value.get<double>());
        case nlohmann::json::value_t::number_integer:
            return value.get<std::int64_t>();
        // Kept apart from the signed case so that values above the int64 maximum do not turn
        // negative.
        case nlohmann::json::value_t::number_unsigned:
            return value.get<std::uint64_t>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        // Null itself ends up here, as do the binary and discarded kinds, which have no plain JSON
        // form.
        default:
            return nullptr;
    }
}

// Goes through the same writer as the component fields, so an object is named alike here and
// inside a field.
OrderedJson ReportPath(const engine::GameObject& object) {
    return ToReportJson(ReportWriter().PathOf(object));
}

OrderedJson InspectType(const engine::World& world, const std::string& typeName) {
    // Null comes back both for an unknown type name and for a known type with no component in the
    // world; the caller cannot tell the two apart from the result.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    if (type == nullptr) return nullptr;
    const engine::Component* component = FindFirstComponent(world, *type, false);
    if (component == nullptr) return nullptr;
    const engine::GameObject& object = component->gameObject();
    OrderedJson out = OrderedJson::object();
    // The type name is taken from the component that was found, not from the argument.
    out["component"] = engine::io::PathOf(object) + ":" + component->type().name;
    out["enabled"] = component->enabled();
    out["active"] = object.activeSelf();
    out["active_in_hierarchy"] = object.activeInHierarchy();
    out["position"] = Position(object);
    out["texts"] = Texts(object);
    out["fields"] = Fields(*component, false);
    out["state"] = Fields(*component, true);
    return out;
}

OrderedJson InspectObject(const engine::World& world, const std::string& path) {
    const engine::GameObject* object = engine::io::FindByPath(world, path);
    if (object == nullptr) return nullptr;
    OrderedJson out = OrderedJson::object();
    out["active"] = object->activeSelf();
    out["active_in_hierarchy"] = object->activeInHierarchy();
    out["position"] = Position(*object);
    out["texts"] = Texts(*object);
    OrderedJson components = OrderedJson::object();
    OrderedJson state = OrderedJson::object();
    OrderedJson enabled = OrderedJson::object();
    std::map<std::string, int> seen;
    for (const auto& c : object->components()) {
        // Counts components per type name so that a repeated type does not overwrite the earlier
        // entry: the first keeps the bare name, the second gets "#2", the third "#3". The same key
        // is used in all three maps below, which lets a reader join them.
        const int n = ++seen[c->type().name];
        const std::string key = n == 1 ? c->type().name : fmt::format("{}#{}", c->type().name, n);
        components[key] = Fields(*c, false);
        state[key] = Fields(*c, true);
        enabled[key] = c->enabled();
    }
    out["components"] = std::move(components);
    out["state"] = std::move(state);
    out["enabled"] = std::move(enabled);
    return out;
}

OrderedJson FrameEffects(const engine::World& world, long frame, double t) {
    // Looked up once and compared by address below, so at most one entry is marked as main, and
    // none is when no camera is drawn.
    const engine::Camera* drawn = DrawnCamera(world);
    OrderedJson cameras = OrderedJson::array();
    for (const engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) {
        // Cameras with nothing to show are left out, but the frame's entry is still returned, with
        // an empty "cameras" list.
        if (!camera->enabled() || camera->effects.empty()) continue;
        OrderedJson effects = OrderedJson::array();
        for (const engine::ScreenEffect& effect : camera->effects) effects.push_back(EffectJson(effect));
        cameras.push_back(OrderedJson{{"camera", engine::io::PathOf(camera->gameObject()) + ":Camera"},
                                      {"main", camera == drawn},
                                      {"effects", std::move(effects)}});
    }
    return OrderedJson{{"frame", frame}, {"t", ReportNumber(t)}, {"cameras", std::move(cameras)}};
}

// Only reads its arguments. The order of the assignments is the order of the keys in the file, so
// moving a section changes the report's bytes. The result's status and message must be final,
// since they are copied in at the end.
OrderedJson BuildReport(const engine::World& world, const engine::HostBridge& host,
                        const engine::Store& store, const RunRecord& record,
                        const RunOptions& options, const RunResult& result) {
    OrderedJson report = OrderedJson::object();
    report["scene"] = world.scenes().activeSceneName();
    OrderedJson scenes = OrderedJson::array();
    for (const auto& [name, t] : record.scenes) {
        scenes.push_back(OrderedJson{{"name", name}, {"t", ReportNumber(t)}});
    }
    report["scenes"] = std::move(scenes);
    report["frames"] = record.frames;
    report["time"] = ReportNumber(record.time);

    OrderedJson log = OrderedJson::array();
    const auto& lines = engine::Log::Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Entries added after the last time stamp have no time of their own and take the run's end
        // time. With three times and four lines, the fourth line gets record.time. Host calls and
        // weapon effects below follow the same rule.
        const double t = i < record.logTimes.size() ? record.logTimes[i] : record.time;
        log.push_back(OrderedJson{{"t", ReportNumber(t)},
                                  {"level", std::string(LevelName(lines[i].level))},
                                  {"text", lines[i].text}});
    }
    report["log"] = std::move(log);

    OrderedJson calls = OrderedJson::array();
    for (std::size_t i = 0; i < host.calls().size(); ++i) {
        const engine::HostCall& call = host.calls()[i];
        const double t = i < record.callTimes.size() ? record.callTimes[i] : record.time;
        calls.push_back(OrderedJson{{"t", ReportNumber(t)}, {"method", call.method}, {"args", call.args}});
    }
    report["host_calls"] = std::move(calls);
    report["clicks"] = Clicks(record.clicks);

    // Every clip started, at the audio clock's time (the same run time: it advances by the step).
    OrderedJson sounds = OrderedJson::array();
    // A world without an audio subsystem still reports "sounds", as an empty list.
    if (const auto* audio = world.GetSubsystem<engine::AudioSystem>()) {
        for (const engine::SoundEvent& e : audio->started()) {
            sounds.push_back(OrderedJson{{"t", ReportNumber(e.runTime)},
                                         {"clip", e.clip},
                                         {"source", e.sourcePath},
                                         {"volume", ReportNumber(e.volume)},
                                         {"pitch", ReportNumber(e.pitch)},
                                         {"one_shot", e.oneShot}});
        }
    }
    report["sounds"] = std::move(sounds);

    // What the weapon effects did: effect objects restarted, marks placed and handed back, lights
    // switched, shells ejected (docs/RUNNER.md, "Weapon effects").
    OrderedJson worldEffects = OrderedJson::array();
    const auto& effectEvents = weapons::EffectRecord::Events();
    // The index ties an event to its time, so the event list must not be cleared or reordered
    // between the run and this loop.
    for (std::size_t i = 0; i < effectEvents.size(); ++i) {
        const weapons::EffectEvent& e = effectEvents[i];
        const double t = i < record.effectTimes.size() ? record.effectTimes[i] : record.time;
        worldEffects.push_back(OrderedJson{{"t", ReportNumber(t)},
                                           {"kind", e.kind},
                                           {"object", e.object},
                                           {"detail", e.detail},
                                           {"position", OrderedJson::array({ReportNumber(e.position.x),
                                                                            ReportNumber(e.position.y),
                                                                            ReportNumber(e.position.z)})},
                                           {"pool", e.poolEntry < 0 ? OrderedJson(nullptr)
                                                                    : OrderedJson::array({e.poolEntry, e.poolSlot})}});
    }
    report["world_effects"] = std::move(worldEffects);

    OrderedJson values = OrderedJson::object();
    for (const engine::StoreEntry& entry : store.Entries()) {
        // A store value is either an int or a string; std::get would throw for any other kind.
        if (const int* i = std::get_if<int>(&entry.value)) {
            values[entry.key] = *i;
        } else {
            values[entry.key] = std::get<std::string>(entry.value);
        }
    }
    report["store"] = std::move(values);
    report["time_scale"] = ReportNumber(world.time().timeScale);
    report["physics_step"] = ReportNumber(world.time().fixedDeltaTime);

    OrderedJson inspect = OrderedJson::object();
    // Keyed by the name as it was asked for, so a name that finds nothing stays visible with a
    // null value, and a name given twice yields one entry.
    for (const std::string& type : options.inspectTypes) inspect[type] = InspectType(world, type);
    report["inspect"] = std::move(inspect);
    OrderedJson objects = OrderedJson::object();
    for (const std::string& path : options.inspectObjects) objects[path] = InspectObject(world, path);
    report["objects"] = std::move(objects);
    // The key is absent, not empty, when effects were not asked for.
    if (options.reportEffects) report["effects"] = OrderedJson(record.effects);

    report["status"] = result.status;
    report["error"] = result.message.empty() ? OrderedJson(nullptr) : OrderedJson(result.message);
    return report;
}

std::string DumpReport(const OrderedJson& report) {
    // Bytes that are not valid UTF-8, from a log line for example, become the replacement
    // character; the writer's default is to throw. Other non-ASCII text is kept as it is, not
    // escaped.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace app
