/*
 * Carries the settings screen's values to the mixer, the controls and the window, and to the
 * settings file. Follow compares the screen's settings with two remembered copies: applied_
 * decides what to send to the targets, and saved_ decides whether to write the file.
 */
#include "app/desktop/PlayerSettings.h"

#include <utility>

#include <fmt/format.h>

#include "app/desktop/InputFeeder.h"
#include "app/desktop/SettingsFile.h"
#include "engine/audio/AudioSystem.h"

namespace desktop {

PlayerSettings::PlayerSettings(std::filesystem::path file, const Settings& settings, bool windowFullscreen)
    : file_(std::move(file)), screen_(settings), applied_(settings), saved_(settings) {
    // The window may have opened in another mode than the settings ask for. Recording its real
    // state lets the first Follow see the difference and switch it.
    applied_.fullscreen = windowFullscreen;
}

std::vector<std::string> PlayerSettings::Follow(const SettingsTargets& targets, bool ending) {
    std::vector<std::string> problems;
    const Settings& now = screen_.settings();
    // True on the first call only; it forces the volumes, look and keys out even though applied_
    // already equals them. Fullscreen isn't forced, only compared.
    const bool all = std::exchange(first_, false);
    if (targets.audio != nullptr && (all || now.masterVolume != applied_.masterVolume ||
                                     now.musicVolume != applied_.musicVolume || now.effectsVolume != applied_.effectsVolume)) {
        targets.audio->SetGains({now.masterVolume, now.musicVolume, now.effectsVolume});
    }
    if (targets.feeder != nullptr) {
        if (all || now.mouseSensitivity != applied_.mouseSensitivity || now.invertLook != applied_.invertLook) {
            targets.feeder->SetLook(now.mouseSensitivity, now.invertLook);
        }
        if (all || now.keys != applied_.keys) targets.feeder->UseKeys(PlayerKeys(now.keys));
    }
    if (now.fullscreen != applied_.fullscreen && targets.setFullscreen && !targets.setFullscreen(now.fullscreen)) {
        problems.push_back(fmt::format("the display would not {} fullscreen", now.fullscreen ? "go" : "leave"));
        // The screen shows the window as it is; the player may switch again.
        Settings asItIs = now;
        asItIs.fullscreen = applied_.fullscreen;
        screen_.SetSettings(asItIs);
    }
    // Asked of the screen again, because a refused switch has just changed its settings.
    applied_ = screen_.settings();

    if ((!screen_.open() || ending) && applied_ != saved_) {
        saved_ = applied_;
        if (!file_.empty()) {
            if (const std::string error = SaveSettings(file_, saved_); !error.empty()) {
                problems.push_back(fmt::format("the settings were not kept: {}", error));
            }
        }
    }
    return problems;
}

}  // namespace desktop
