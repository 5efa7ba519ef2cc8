// engine/store/StorePath.cpp: where the progress store lives by default.
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "engine/store/Store.h"

namespace engine {

namespace {

// The variable's value, or empty when unset.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

std::filesystem::path Choose() {
    if (const std::string_view store = Env("GAME_STORE"); !store.empty()) return store;
    const std::filesystem::path relative = std::filesystem::path("horror-shooter") / "progress.db";
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const std::filesystem::path data(Env("XDG_DATA_HOME")); data.is_absolute()) {
        return data / relative;
    }
    if (const std::string_view home = Env("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / relative;
    }
    return "progress.db";
}

}  // namespace

std::filesystem::path DefaultStorePath() {
    std::filesystem::path file = Choose();
    std::error_code ec;  // a failure shows when the store is opened
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}

}  // namespace engine
