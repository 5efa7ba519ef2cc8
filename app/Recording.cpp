/*
 * Converts a Recording to JSON and back, and gathers the pieces a recording is made of: the
 * store's contents, the video policy as text and the scripted actions. Writing reports trouble as
 * a returned text, while reading throws RecordingError. The reader checks each field's type and
 * range before it is used, then the rules between fields, such as input order against the frame
 * count. A `where` text travels down through the helpers so that each message begins with the file
 * and, for input, the item.
 */
#include "app/Recording.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "engine/io/JsonText.h"
#include "engine/store/Store.h"

namespace app {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A malformed field of the recording at `where`.
[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    // Being [[noreturn]], this lets the callers go straight on after a failed check without an
    // else branch.
    throw RecordingError{fmt::format("{}: {}", where, what)};
}

const Json& Member(const Json& object, const char* key, const std::string& where) {
    // On a const object, operator[] with an absent key is undefined behaviour, so the presence
    // check must come first. The reference returned points into the caller's JSON and lives no
    // longer than it.
    if (!object.contains(key)) Bad(where, fmt::format("\"{}\" is missing", key));
    return object[key];
}

double Number(const Json& value, const std::string& where, const char* what) {
    if (!value.is_number()) Bad(where, fmt::format("{} must be a number", what));
    const double number = value.get<double>();
    if (!std::isfinite(number)) Bad(where, fmt::format("{} must be finite", what));
    return number;
}

long WholeNumber(const Json& value, const std::string& where, const char* what, long lowest) {
    if (!value.is_number_integer()) Bad(where, fmt::format("{} must be a whole number", what));
    // Checked before the conversion, which would wrap silently: with a 64-bit long,
    // 18446744073709551615 would turn into -1. A number written as 2.0 is already refused above,
    // since it is held as a float.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
        Bad(where, fmt::format("{} is too large", what));
    }
    const long number = value.get<long>();
    if (number < lowest) Bad(where, fmt::format("{} must be {} or more", what, lowest));
    return number;
}

std::optional<int> OptionalInt(const Json& value, const std::string& where, const char* what) {
    // null stands for a value that was not set, which keeps it apart from 0; ToJson writes an
    // absent map or level this way.
    if (value.is_null()) return std::nullopt;
    if (!value.is_number_integer()) Bad(where, fmt::format("{} must be a whole number or null", what));
    // Read in 64 bits so that the range is compared before narrowing: 2147483648 is refused
    // instead of wrapping to a negative int.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Bad(where, fmt::format("{} is out of range", what));
    }
    return static_cast<int>(number);
}

std::string Text(const Json& value, const std::string& where, const char* what) {
    if (!value.is_string()) Bad(where, fmt::format("{} must be a text", what));
    return value.get<std::string>();
}

engine::Vec2 Pair(const Json& value, const std::string& where, const char* what) {
    if (!value.is_array() || value.size() != 2) Bad(where, fmt::format("{} must be [x, y]", what));
    return engine::Vec2(static_cast<float>(Number(value[0], where, what)),
                        static_cast<float>(Number(value[1], where, what)));
}

// The kind follows from which key is present, tested in the order action, button, axis, screen. An
// item with more than one of them is read as the first that matches, and the other keys are
// ignored.
RecordedInput InputFromJson(const Json& item, const std::string& where) {
    if (!item.is_object()) Bad(where, "an input item is an object {\"frame\": N, ...}");
    RecordedInput input;
    input.frame = WholeNumber(Member(item, "frame", where), where, "\"frame\"", 0);
    if (item.contains("action")) {
        input.kind = RecordedInput::Kind::Action;
        if (!item["action"].is_object()) Bad(where, "\"action\" must be a script action");
        // Kept as raw JSON; only its being an object is checked here, and ParseScript reads it
        // later in RecordedActions.
        input.action = item["action"];
    } else if (item.contains("button")) {
        input.kind = RecordedInput::Kind::Button;
        input.name = Text(item["button"], where, "\"button\"");
        const Json& held = Member(item, "held", where);
        if (!held.is_boolean()) Bad(where, "\"held\" must be true or false");
        input.held = held.get<bool>();
    } else if (item.contains("axis")) {
        input.kind = RecordedInput::Kind::Axis;
        input.name = Text(item["axis"], where, "\"axis\"");
        input.value = static_cast<float>(Number(Member(item, "value", where), where, "\"value\""));
    } else if (item.contains("screen")) {
        input.kind = RecordedInput::Kind::Screen;
        input.point = Pair(item["screen"], where, "\"screen\"");
        // Written as a negated "in range" so that a NaN would fail as well. A number too large for
        // a float is also refused here, since no such value passes the upper bound.
        if (!(input.point.x >= 1.0f && input.point.y >= 1.0f && input.point.x <= 65536.0f && input.point.y <= 65536.0f)) {
            Bad(where, "\"screen\" must be a size of 1 to 65536 pixels each way");
        }
    } else {
        Bad(where, "an input item has one of \"action\", \"button\", \"axis\", \"screen\"");
    }
    return input;
}

}  // namespace

// Collects the action items in one list and their frames in a second one of equal length, then
// parses the list and puts the frames back by index. It relies on ParseScript returning one action
// per entry, in order. With actions at frames 3 and 9 and a button at 4 between them, frames is
// {3, 9} and the second action gets 9.
std::vector<ScriptAction> RecordedActions(const Recording& recording) {
    Json list = Json::array();
    std::vector<long> frames;
    for (const RecordedInput& item : recording.input) {
        if (item.kind != RecordedInput::Kind::Action) continue;
        list.push_back(item.action);
        frames.push_back(item.frame);
    }
    std::vector<ScriptAction> actions = ParseScript(list);
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i].frame = frames[i];
    return actions;
}

StoreSnapshot SnapshotOf(const engine::Store& store) {
    StoreSnapshot snapshot;
    for (const engine::StoreEntry& entry : store.Entries()) {
        // An entry that holds no int must hold a string; std::get would throw for another type.
        if (const int* i = std::get_if<int>(&entry.value)) {
            snapshot.ints[entry.key] = *i;
        } else {
            snapshot.texts[entry.key] = std::get<std::string>(entry.value);
        }
    }
    return snapshot;
}

std::string VideoPolicyText(std::optional<double> delaySeconds) {
    if (!delaySeconds) return "never";
    if (*delaySeconds == 0.0) return "succeed";
    return fmt::format("after:{}", *delaySeconds);
}

// The ordered JSON type keeps members in the order they are added here, so the header fields come
// before the long lists. A key added or renamed here needs the same change in RecordingFromJson,
// which refuses a recording lacking any of these top-level members.
OrderedJson ToJson(const Recording& r) {
    OrderedJson out = OrderedJson::object();
    out["recording"] = kRecordingMark;
    out["version"] = kRecordingVersion;
    out["scene"] = r.scene;
    out["seed"] = r.seed;
    out["step"] = r.step;
    out["frames"] = r.frames;
    out["map"] = r.map ? OrderedJson(*r.map) : OrderedJson(nullptr);
    out["level"] = r.level ? OrderedJson(*r.level) : OrderedJson(nullptr);
    out["host_videos"] = r.hostVideos;
    OrderedJson store = OrderedJson::object();
    store["ints"] = r.store.ints;
    store["texts"] = r.store.texts;
    out["store"] = std::move(store);
    out["frame_seconds"] = r.frameSeconds;
    OrderedJson input = OrderedJson::array();
    for (const RecordedInput& item : r.input) {
        OrderedJson entry = OrderedJson::object();
        entry["frame"] = item.frame;
        switch (item.kind) {
            // The action is held in the sorted JSON type, so it goes through text to become the
            // ordered one.
            case RecordedInput::Kind::Action: entry["action"] = OrderedJson::parse(item.action.dump()); break;
            case RecordedInput::Kind::Button:
                entry["button"] = item.name;
                entry["held"] = item.held;
                break;
            case RecordedInput::Kind::Axis:
                entry["axis"] = item.name;
                // A float widens to a double exactly, so the cast back to float on reading gives
                // the same value.
                entry["value"] = item.value;
                break;
            case RecordedInput::Kind::Screen: entry["screen"] = {item.point.x, item.point.y}; break;
        }
        input.push_back(std::move(entry));
    }
    out["input"] = std::move(input);
    return out;
}

// Returns an empty text on success, else what went wrong. A file already there is emptied on
// opening.
std::string WriteRecording(const Recording& recording, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return fmt::format("{}: cannot write the file", file.string());
    out << ToJson(recording).dump(1) << "\n";
    // Stream output is buffered, so a full disk may only show once it is flushed; the check after
    // this would otherwise miss it.
    out.flush();
    if (!out) return fmt::format("{}: cannot write the file", file.string());
    return {};
}

Recording RecordingFromJson(const Json& json, const std::string& where) {
    if (!json.is_object() || !json.contains("recording") || json["recording"] != kRecordingMark) {
        Bad(where, "not a recording of this game");
    }
    // Read before the other fields, so a recording of another format is named as such instead of
    // failing on some missing member.
    const long version = WholeNumber(Member(json, "version", where), where, "\"version\"", 0);
    if (version != kRecordingVersion) {
        Bad(where, fmt::format("a recording of format {}; this game reads format {}", version, kRecordingVersion));
    }
    Recording r;
    r.scene = Text(Member(json, "scene", where), where, "\"scene\"");
    if (r.scene.empty()) Bad(where, "\"scene\" is empty");
    const Json& seed = Member(json, "seed", where);
    // Does not go through WholeNumber, which stops at the largest long, because a seed may use all
    // 64 unsigned bits. Parsed text holds non-negative numbers as unsigned; the second test admits
    // JSON built in code, where they may be signed.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<std::int64_t>() >= 0)) {
        Bad(where, "\"seed\" must be a whole number, 0 or more");
    }
    r.seed = seed.get<std::uint64_t>();
    r.step = Number(Member(json, "step", where), where, "\"step\"");
    if (!(r.step > 0.0)) Bad(where, "\"step\" must be above 0");
    r.frames = WholeNumber(Member(json, "frames", where), where, "\"frames\"", 0);
    r.map = OptionalInt(Member(json, "map", where), where, "\"map\"");
    r.level = OptionalInt(Member(json, "level", where), where, "\"level\"");
    r.hostVideos = Text(Member(json, "host_videos", where), where, "\"host_videos\"");
    const Json& store = Member(json, "store", where);
    if (!store.is_object() || !store.contains("ints") || !store.contains("texts") || !store["ints"].is_object() ||
        !store["texts"].is_object()) {
        Bad(where, "\"store\" must be {\"ints\": {...}, \"texts\": {...}}");
    }
    for (const auto& [key, value] : store["ints"].items()) {
        const std::optional<int> number = OptionalInt(value, where, "a stored whole number");
        // OptionalInt lets null through for map and level, but a stored key must have a value.
        if (!number) Bad(where, "a stored whole number is null");
        r.store.ints[key] = *number;
    }
    for (const auto& [key, value] : store["texts"].items()) r.store.texts[key] = Text(value, where, "a stored text");
    const Json& seconds = Member(json, "frame_seconds", where);
    if (!seconds.is_array()) Bad(where, "\"frame_seconds\" must be a list of seconds");
    for (const Json& s : seconds) {
        const double length = Number(s, where, "a frame's seconds");
        if (length < 0.0) Bad(where, "a frame's seconds must be 0 or more");
        r.frameSeconds.push_back(length);
    }
    // An empty list is allowed; otherwise there must be one length per frame, so 3 lengths for 4
    // frames are refused.
    if (!r.frameSeconds.empty() && static_cast<long>(r.frameSeconds.size()) != r.frames) {
        Bad(where, fmt::format("\"frame_seconds\" has {} lengths for {} frames", r.frameSeconds.size(), r.frames));
    }
    const Json& input = Member(json, "input", where);
    if (!input.is_array()) Bad(where, "\"input\" must be a list");
    long last = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const std::string at = fmt::format("{}: input item {}", where, i);
        RecordedInput item = InputFromJson(input[i], at);
        // Several items may share a frame: 2, 2, 5 passes, while 5, 2 is refused at the second
        // item. The next check admits a frame equal to the frame count, so in a run of 10 frames
        // 10 passes and 11 does not.
        if (item.frame < last) Bad(at, "items must come in the order of their frames");
        if (item.frame > r.frames) Bad(at, fmt::format("frame {} is beyond the run's {} frames", item.frame, r.frames));
        last = item.frame;
        r.input.push_back(std::move(item));
    }
    return r;
}

Recording ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecordingError{fmt::format("{}: cannot read the file", file.string())};
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        // A syntax error is rethrown as RecordingError, so callers have one type to catch for an
        // unreadable file, broken JSON and a bad field.
        json = engine::io::ParseJsonText(text.str());
    } catch (const engine::io::JsonTextError& e) {
        throw RecordingError{fmt::format("{}: not a recording (invalid JSON: {})", file.string(), e.message)};
    }
    return RecordingFromJson(json, file.string());
}

}  // namespace app
