#include "engine/host/Platform.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
struct PlatformState {
    std::vector<std::string> opened;
    std::function<void(std::string_view)> opener;
};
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
    State().opened.emplace_back(url);
    if (State().opener) State().opener(url);
}

const std::vector<std::string>& Platform::openedUrls() { return State().opened; }

void Platform::SetUrlOpener(std::function<void(std::string_view)> opener) {
    State().opener = std::move(opener);
}

void Platform::Reset() { State().opened.clear(); }

}  // namespace engine
