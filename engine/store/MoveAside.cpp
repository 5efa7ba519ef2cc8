// engine/store/MoveAside.cpp: moving a bad progress store out of the way.
#include "engine/store/MoveAside.h"

#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

// True when something (even a dangling link) has this name.
bool Taken(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() !=
           std::filesystem::file_type::not_found;
}

// True when `base` and every sidecar name of it are free.
bool AllFree(const std::filesystem::path& base) {
    if (Taken(base)) return false;
    for (std::string_view sidecar : kStoreSidecars) {
        if (Taken(WithSuffix(base, sidecar))) return false;
    }
    return true;
}

// Renames `from` to `to` when `from` exists; the error text, empty on success.
std::string RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Taken(from)) return {};
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) return {};
    return fmt::format("cannot move {} to {}: {}", from.string(), to.string(), ec.message());
}

}  // namespace

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

MovedAside MoveAside(const std::filesystem::path& file) {
    constexpr int kMaxCopies = 10000;
    MovedAside moved;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::filesystem::path target = WithSuffix(file, fmt::format(".corrupt-{}", n));
        if (!AllFree(target)) continue;
        // The main file first: once it is gone, a left-over sidecar can no longer be replayed
        // into it, and the sidecars then follow under the matching names.
        moved.error = RenameIfPresent(file, target);
        for (std::string_view sidecar : kStoreSidecars) {
            if (!moved.error.empty()) break;
            moved.error = RenameIfPresent(WithSuffix(file, sidecar), WithSuffix(target, sidecar));
        }
        if (moved.error.empty()) moved.to = target;
        return moved;
    }
    moved.error = fmt::format("cannot move {} aside: {} copies are already kept beside it",
                              file.string(), kMaxCopies);
    return moved;
}

}  // namespace engine
