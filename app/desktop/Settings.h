// app/desktop/Settings.h: the player's settings of the desktop game: volumes, the look controls,
// the field of view, fullscreen and the keys. The settings screen changes them, the front end
// applies them live, SettingsFile.h keeps them between games.
#pragma once

#include <map>
#include <string>

#include <SDL.h>

namespace desktop {

/// The range a number setting keeps to, and its default.
struct SettingRange {
    float min;
    float max;
    float fallback;  ///< the default
};

inline constexpr SettingRange kVolumeRange{0.0f, 1.0f, 1.0f};        ///< master, music, effects
inline constexpr SettingRange kSensitivityRange{0.1f, 5.0f, 1.0f};   ///< factor on mouse look
inline constexpr SettingRange kFieldOfViewRange{45.0f, 90.0f, 60.0f};  ///< vertical, degrees

/// Everything the settings screen sets.
struct Settings {
    float masterVolume = kVolumeRange.fallback;   ///< 0..1, every sound
    float musicVolume = kVolumeRange.fallback;    ///< 0..1, the menu tune and the levels' drone
    float effectsVolume = kVolumeRange.fallback;  ///< 0..1, every other sound
    float mouseSensitivity = kSensitivityRange.fallback;  ///< 0.1..5, times the mouse's look speed
    bool invertLook = false;                      ///< mouse and stick up look down
    float fieldOfView = kFieldOfViewRange.fallback;  ///< 45..90 degrees, vertical, at the camera's own 60
    bool fullscreen = false;                      ///< the desktop's resolution, borderless
    std::map<std::string, SDL_Scancode, std::less<>> keys;  ///< main keys that differ from KeyMap's, by action

    bool operator==(const Settings&) const = default;
};

}  // namespace desktop
