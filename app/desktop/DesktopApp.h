// app/desktop/DesktopApp.h: the game in a window. The session is built as a headless run builds
// it (app/GameSetup.h: the content's scenes, the stand-in host, input, the engine modules, the
// player's progress store), with the sound device added; then each frame the window's controls
// are fed to the input module, the world runs one frame of the measured real length, and the
// scene and its UI are drawn. Sound goes to OpenAL Soft.
//
// The window is also the device the game asks for its settings screen and for quitting
// (engine::Platform): the settings screen (SettingsScreen.h) is drawn over the game while it is
// open, its values are applied as they change (volumes to the mixer, look speed, inverted look
// and keys to the controls, the field of view to the drawing, fullscreen to the window) and kept
// in the player's settings file (SettingsFile.h) when it closes. F3 shows the frame times
// (FrameTimeOverlay.h), F12 writes a screenshot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "app/desktop/Window.h"
#include "engine/host/StandInHost.h"

namespace desktop {

/// What to play, and how.
struct DesktopOptions {
    std::string scene = "Menu";                ///< the scene to load first
    std::uint64_t seed = 1;                    ///< seeds every random draw
    std::filesystem::path store;               ///< the progress store file
    std::optional<std::filesystem::path> contentRoot;  ///< content folder; the default when absent
    WindowOptions window;                      ///< size and fullscreen
    bool mute = false;                         ///< no sound device at all
    engine::VideoPolicy videos = engine::VideoPolicy::Succeed();  ///< the stand-in host's answers
    std::optional<long> frames;                ///< stop after this many frames (>= 1)
    std::optional<double> step;                ///< a fixed frame step in seconds instead of the clock
    std::optional<std::filesystem::path> script;  ///< timed actions (needs step)
    std::optional<std::filesystem::path> screenshot;  ///< a PNG of the last frame (needs frames)
    std::filesystem::path settingsFile;        ///< the player's settings (SettingsFile.h)
    bool windowShapeGiven = false;             ///< --size or --fullscreen: the settings' fullscreen waits
    bool touch = false;                        ///< the on-screen controls (TouchControls.h)
    std::optional<std::filesystem::path> record;  ///< writes a recording of the session here
    /// Plays a recording back in the window: its scene, seed, store, frame lengths and input
    /// replace the session's own (the controls only pause nothing: closing the window ends it).
    std::optional<std::filesystem::path> replay;
    bool bot = false;                          ///< the bot plays (app/bot/Bot.h); a person watches
    std::optional<int> map;                    ///< UIStatic.intoMap before the first frame
    std::optional<int> level;                  ///< UIStatic.intoLevel before the first frame
    std::vector<std::pair<std::string, int>> setInts;  ///< store keys written before the first frame
};

/// How a desktop session ended.
struct DesktopResult {
    bool windowed = false;  ///< false: no window could be opened (see message); nothing ran
    int status = 0;         ///< the exit status (the runner's statuses) when windowed
    std::string message;    ///< what went wrong, or why there is no window
};

/// The session a window plays: the same set-up as a headless run of the same scene, content
/// folder (the default one when none is given), seed, store and host answers.
app::SetupOptions SetupFor(const DesktopOptions& options);

/// Plays the game in a window until it is closed, the game quits (or the frame count is
/// reached). Once the window is open its first line says so, with the scene, the seed and the
/// store; without a window nothing is printed and the result says why.
DesktopResult RunDesktop(const DesktopOptions& options);

}  // namespace desktop
