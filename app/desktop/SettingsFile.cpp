/*
 * Carries the player's settings between memory and a JSON file. On loading, the text is parsed and
 * SettingsFromJson starts from default settings, letting ReadNumber, ReadFlag and ReadKeys replace
 * a field only when the file holds something usable; what they refuse or adjust goes as a line
 * into a problems list they share. On saving, SettingsToJson builds the object, WriteDurably puts
 * it into a temporary file, and a rename moves that over the real one. LoadSettings also saves,
 * when it has set a broken file aside and needs fresh defaults in its place.
 */
#include "app/desktop/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/desktop/PlayerKeys.h"
#include "engine/io/JsonText.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An unset variable and one set to nothing both come back as an empty view, so callers need one
// test. The view points into the process environment and owns nothing.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// A number setting: taken when it is a number, brought into its range.
void ReadNumber(const json& in, const char* key, const SettingRange& range, float& out,
                std::vector<std::string>& problems) {
    // `out` must already hold the default: a missing key or a wrong type returns without touching
    // it, and the message quotes it as the value in use.
    const auto it = in.find(key);
    if (it == in.end()) return;
    if (!it->is_number()) {
        problems.push_back(fmt::format("\"{}\" is not a number; using {}", key, out));
        return;
    }
    const double value = it->get<double>();
    const auto clamped = static_cast<float>(std::clamp(value, static_cast<double>(range.min), static_cast<double>(range.max)));
    // The tolerance hides the rounding from double to float: 0.6 becomes 0.6000000238, about
    // 2.4e-8 off, and gives no line. A volume of 1.5 is brought to 1, which is 0.5 off, and does.
    if (static_cast<double>(clamped) != value && std::fabs(static_cast<double>(clamped) - value) > 1e-6) {
        problems.push_back(fmt::format("\"{}\" {} is outside {}..{}; using {}", key, value, range.min, range.max, clamped));
    }
    out = clamped;
}

void ReadFlag(const json& in, const char* key, bool& out, std::vector<std::string>& problems) {
    const auto it = in.find(key);
    if (it == in.end()) return;
    if (!it->is_boolean()) {
        problems.push_back(fmt::format("\"{}\" is not true or false; using {}", key, out));
        return;
    }
    out = it->get<bool>();
}

void ReadKeys(const json& in, Settings& settings, std::vector<std::string>& problems) {
    const auto it = in.find("keys");
    if (it == in.end()) return;
    if (!it->is_object()) {
        problems.push_back("\"keys\" is not an object of action names and keys; using the standard keys");
        return;
    }
    // Binding starts from a fresh PlayerKeys, so an action the file leaves out, or whose entry is
    // refused below, is not changed by that entry.
    PlayerKeys keys;
    for (const auto& [action, value] : it->items()) {
        // A value that is not a string takes the same path as an unknown name. The message prints
        // it with dump(), which works for a number, a list or an object too.
        const std::optional<SDL_Scancode> key = value.is_string() ? KeyNamed(value.get<std::string>()) : std::nullopt;
        if (!key) {
            problems.push_back(fmt::format("the key {} for \"{}\" is not a key name; keeping {}", value.dump(), action,
                                           KeyName(keys.MainKey(action))));
            continue;
        }
        if (!keys.Bind(action, *key)) {
            // Bind only says that it failed, so ReservedKey is asked afterwards to tell a key the
            // game keeps from an action that cannot be bound.
            problems.push_back(ReservedKey(*key)
                                   ? fmt::format("\"{}\" cannot take {}: the game keeps that key", action, KeyName(*key))
                                   : fmt::format("\"{}\" is not an action with a key; ignored", action));
        }
    }
    settings.keys = keys.Changes();
}

// A setting as the file writes it: to a thousandth, so 0.6 reads 0.6 and not 0.6000000238.
double Written(float value) { return static_cast<double>(std::lround(static_cast<double>(value) * 1000.0)) / 1000.0; }

// Writes the whole text to a new file and flushes it to the disk; "" or what went wrong.
std::string WriteDurably(const fs::path& file, const std::string& text) {
    // The steps run in order and stop at the first failure: fwrite fills the stdio buffer, fflush
    // hands it to the system, fsync forces it to the disk. Without fsync, the later rename could
    // reach the disk before the text does.
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return fmt::format("cannot write {}", file.string());
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    // The file is closed even after a failed write, so the handle is not leaked, and a failing
    // close counts as a failed write.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) return fmt::format("cannot write {}", file.string());
    return "";
}

}  // namespace

fs::path DefaultSettingsPath() {
    const fs::path relative = fs::path("horror-shooter") / "settings.json";
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    if (const fs::path config(Env("XDG_CONFIG_HOME")); config.is_absolute()) return config / relative;
    if (const std::string_view home = Env("HOME"); !home.empty()) return fs::path(home) / ".config" / relative;
    // With neither variable usable, the path is relative and so depends on the folder the game was
    // started in.
    return "settings.json";
}

json SettingsToJson(const Settings& settings) {
    json keys = json::object();
    // Keys are stored as KeyName's text, which ReadKeys looks up again through KeyNamed. Only the
    // entries in settings.keys are written, so an action without one follows the game's standard
    // key.
    for (const auto& [action, key] : settings.keys) keys[action] = KeyName(key);
    return json{{"masterVolume", Written(settings.masterVolume)},
                {"musicVolume", Written(settings.musicVolume)},
                {"effectsVolume", Written(settings.effectsVolume)},
                {"mouseSensitivity", Written(settings.mouseSensitivity)},
                {"invertLook", settings.invertLook},
                {"fieldOfView", Written(settings.fieldOfView)},
                {"fullscreen", settings.fullscreen},
                {"keys", keys}};
}

Settings SettingsFromJson(const json& in, std::vector<std::string>& problems) {
    // Each reader below gets a field that already holds its default, which is what makes a missing
    // or unusable entry fall back correctly.
    Settings settings;
    if (!in.is_object()) {
        problems.push_back("the settings are not a JSON object; using the defaults");
        return settings;
    }
    ReadNumber(in, "masterVolume", kVolumeRange, settings.masterVolume, problems);
    ReadNumber(in, "musicVolume", kVolumeRange, settings.musicVolume, problems);
    ReadNumber(in, "effectsVolume", kVolumeRange, settings.effectsVolume, problems);
    ReadNumber(in, "mouseSensitivity", kSensitivityRange, settings.mouseSensitivity, problems);
    ReadFlag(in, "invertLook", settings.invertLook, problems);
    ReadNumber(in, "fieldOfView", kFieldOfViewRange, settings.fieldOfView, problems);
    ReadFlag(in, "fullscreen", settings.fullscreen, problems);
    ReadKeys(in, settings, problems);
    return settings;
}

LoadedSettings LoadSettings(const fs::path& file) {
    LoadedSettings loaded;
    std::error_code ec;
    if (!fs::exists(file, ec)) return loaded;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The test is on `in`, not on `text`: inserting an empty file marks `text` as failed, yet such
    // a file should go on to the parser and be treated as broken. A file that cannot be opened
    // stops here and is not renamed.
    if (!in) {
        loaded.problems.push_back(fmt::format("cannot read {}; using the default settings", file.string()));
        return loaded;
    }
    std::string why;
    json parsed;
    try {
        // The game's reader: a number beyond what a double holds is an error like any other.
        parsed = engine::io::ParseJsonText(text.str());
        // Valid JSON can still be the wrong kind, such as a list; `why` then sends it down the
        // same path as text that does not parse.
        if (!parsed.is_object()) why = "it is not a JSON object";
    } catch (const engine::io::JsonTextError& e) {
        why = fmt::format("it is not JSON ({})", e.message);
    }
    if (why.empty()) {
        std::vector<std::string> problems;
        loaded.settings = SettingsFromJson(parsed, problems);
        for (const std::string& problem : problems) loaded.problems.push_back(fmt::format("{}: {}", file.string(), problem));
        return loaded;
    }
    // Broken: keep the player's file beside, start again from the defaults.
    fs::path kept = file;
    // This += appends without a path separator, so settings.json becomes settings.json.broken in
    // the same folder.
    kept += ".broken";
    fs::rename(file, kept, ec);
    std::string line = fmt::format("{} is broken ({}); using the default settings", file.string(), why);
    // The defaults are written only once the broken file has been moved. If the rename failed,
    // saving would overwrite the player's only copy. loaded.settings still holds the defaults
    // here, as nothing has assigned it.
    if (!ec) {
        line += fmt::format(", the broken file is kept as {}", kept.filename().string());
        if (const std::string error = SaveSettings(file, loaded.settings); !error.empty()) line += fmt::format(" ({})", error);
    }
    loaded.problems.push_back(std::move(line));
    return loaded;
}

std::string SaveSettings(const fs::path& file, const Settings& settings) {
    std::error_code ec;
    // A bare name like settings.json has no parent path and needs no folder. A folder that already
    // exists is not an error and leaves `ec` clear.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return fmt::format("cannot make the folder {}: {}", file.parent_path().string(), ec.message());
    // The temporary file sits in the same folder, so the rename never crosses file systems.
    fs::path temporary = file;
    // The process id keeps two running games from writing into the same temporary file.
    temporary += fmt::format(".tmp-{}", ::getpid());
    if (std::string error = WriteDurably(temporary, SettingsToJson(settings).dump(2) + "\n"); !error.empty()) {
        fs::remove(temporary, ec);
        return error;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the temporary file is removed, because remove reuses `ec`
        // and would replace the reason the rename failed.
        const std::string error = fmt::format("cannot replace {}: {}", file.string(), ec.message());
        fs::remove(temporary, ec);
        return error;
    }
    return "";
}

}  // namespace desktop
