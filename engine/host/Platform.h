// engine/host/Platform.h: what the game asks of the device outside the host app's methods:
// opening an address in the browser or the app store, opening the device's settings screen, and
// quitting the game. Headless runs only record the requests (and log the ones nothing answers);
// the desktop front end installs what carries them out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Device services.
class Platform {
public:
    /// Opens an address (recorded; passed to the installed opener, if any).
    static void OpenUrl(std::string_view url);
    /// Every address asked for in this process, oldest first.
    static const std::vector<std::string>& openedUrls();
    /// Installs what really opens addresses (null: record only).
    static void SetUrlOpener(std::function<void(std::string_view)> opener);

    /// Opens the settings screen (volumes, controls, view): recorded, then passed to the
    /// installed opener; without one a log line says the device has no settings screen.
    static void OpenSettings();
    /// How many times the settings screen was asked for in this process.
    static int settingsRequests();
    /// Installs what opens the settings screen (null: record and log only).
    static void SetSettingsOpener(std::function<void()> opener);

    /// Whether the game can quit by itself (a desktop window can; a phone app and a headless
    /// run cannot): true while a quit handler is installed.
    static bool canQuit();
    /// Ends the game through the installed handler; without one, a warning and nothing else.
    static void Quit();
    /// Installs what ends the game (null: the game cannot quit by itself).
    static void SetQuitHandler(std::function<void()> handler);

    /// Forgets the recorded requests and the installed services (tests).
    static void Reset();
};

}  // namespace engine
