// engine/host/Platform.h: what the game asks of the device outside the host app's methods:
// opening an address in the browser or the app store. Headless runs only record the request;
// the desktop front end installs an opener.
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
    /// Forgets the recorded addresses (tests).
    static void Reset();
};

}  // namespace engine
