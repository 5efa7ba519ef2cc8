// app/desktop/SettingsFile.h: the settings kept between games, in
// $XDG_CONFIG_HOME/horror-shooter/settings.json (else ~/.config/horror-shooter/settings.json):
//
//   {"masterVolume": 1, "musicVolume": 0.6, "effectsVolume": 1, "mouseSensitivity": 1.5,
//    "invertLook": false, "fieldOfView": 70, "fullscreen": false, "keys": {"Jump": "J"}}
//
// A missing file or key means the default. A value out of its range is brought into it, a value
// of the wrong type or an unknown action or key name is left at the default; each is one line of
// `problems`. Unknown keys are ignored (a newer game's file still loads). A file that is not a
// JSON object is broken: one line says so, it is kept beside as settings.json.broken (nothing the
// player wrote is lost) and the defaults replace it. Writes are atomic: a temporary file in the
// same folder, flushed to the disk, then renamed over the old one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/desktop/Settings.h"

namespace desktop {

/// Where the settings live: $XDG_CONFIG_HOME/horror-shooter/settings.json when that variable is an
/// absolute path, else $HOME/.config/horror-shooter/settings.json, else settings.json here.
std::filesystem::path DefaultSettingsPath();

/// The settings as the file writes them.
nlohmann::json SettingsToJson(const Settings& settings);
/// Settings read from a JSON object (see the header comment); a line in `problems` for each
/// value that was not taken as written.
Settings SettingsFromJson(const nlohmann::json& json, std::vector<std::string>& problems);

/// What loading the file gave.
struct LoadedSettings {
    Settings settings;                  ///< the defaults where the file said nothing usable
    std::vector<std::string> problems;  ///< one line each, for the player
};

/// Reads the file (a missing one gives the defaults and no problem); a broken one is moved to
/// `<file>.broken` and replaced by the defaults (see the header comment).
LoadedSettings LoadSettings(const std::filesystem::path& file);

/// Writes the settings atomically, making the folder when missing; "" or what went wrong.
std::string SaveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace desktop
