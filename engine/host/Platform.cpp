/*
 * Keeps one process-wide state holding the requests made and the replaceable handlers that carry
 * them out. A request looks for its handler at the moment it is made, so a handler installed later
 * never receives earlier requests.
 */
#include "engine/host/Platform.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
struct PlatformState {
    std::vector<std::string> opened;
    std::function<void(std::string_view)> opener;
    int settingsRequests = 0;
    std::function<void()> settingsOpener;
    std::function<void()> quit;
};
// Built on the first call, so it is ready even for code that runs during static initialization.
PlatformState& State() {
    static PlatformState state;
    return state;
}
}  // namespace

void Platform::OpenUrl(std::string_view url) {
    if (url.empty()) {
        Log::Warning("no address to open (the store address setting is empty)");
        return;
    }
    // Recorded before the opener runs, so openedUrls already includes this address inside the
    // opener.
    State().opened.emplace_back(url);
    if (State().opener) State().opener(url);
}

const std::vector<std::string>& Platform::openedUrls() { return State().opened; }

void Platform::SetUrlOpener(std::function<void(std::string_view)> opener) {
    State().opener = std::move(opener);
}

void Platform::OpenSettings() {
    ++State().settingsRequests;
    if (State().settingsOpener) {
        State().settingsOpener();
    } else {
        Log::Info("settings asked for; this device has no settings screen");
    }
}

int Platform::settingsRequests() { return State().settingsRequests; }

void Platform::SetSettingsOpener(std::function<void()> opener) { State().settingsOpener = std::move(opener); }

// An empty std::function converts to false, so installing null turns quitting off again.
bool Platform::canQuit() { return static_cast<bool>(State().quit); }

void Platform::Quit() {
    if (!State().quit) {
        Log::Warning("the game cannot quit by itself on this device");
        return;
    }
    State().quit();
}

void Platform::SetQuitHandler(std::function<void()> handler) { State().quit = std::move(handler); }

// A reference obtained from openedUrls stays valid, but its list is now empty.
void Platform::Reset() { State() = PlatformState{}; }

}  // namespace engine
