// app/desktop/PlayerSettings.h: the player's settings through a window session: the screen that
// sets them, what of them the session runs with, and what the settings file holds. Each frame
// the session lays what changed onto what it acts on (the mixer's volumes, the controls' keys,
// look speed and inverted look, the window's fullscreen; the drawing reads the field of view),
// and once the screen has closed with something changed the settings are kept in the file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/Settings.h"
#include "app/desktop/SettingsScreen.h"

namespace engine {
class AudioSystem;
}

namespace desktop {

class InputFeeder;

/// What the settings act on.
struct SettingsTargets {
    engine::AudioSystem* audio = nullptr;           ///< the mixer; null: nothing is heard anyway
    InputFeeder* feeder = nullptr;                  ///< the controls; null: none
    std::function<bool(bool on)> setFullscreen;     ///< switches the window; false when refused
};

/// The settings of one window session.
class PlayerSettings {
public:
    /// Starts from `settings` (as loaded; kept in `file`, "" for nowhere) with the window opened
    /// fullscreen or not.
    PlayerSettings(std::filesystem::path file, const Settings& settings, bool windowFullscreen);

    /// The screen that sets them.
    SettingsScreen& screen() { return screen_; }
    const SettingsScreen& screen() const { return screen_; }
    /// The settings the session runs with (the screen's, as of the last Follow).
    const Settings& applied() const { return applied_; }

    /// Lays what changed since the last call onto the targets (everything on the first call),
    /// and keeps the settings in the file once the screen is closed with something changed (or
    /// when `ending`, the game is over); a line for each thing that went wrong.
    std::vector<std::string> Follow(const SettingsTargets& targets, bool ending = false);

private:
    std::filesystem::path file_;
    SettingsScreen screen_;
    Settings applied_;  // what the session runs with
    Settings saved_;    // what the file holds
    bool first_ = true;
};

}  // namespace desktop
