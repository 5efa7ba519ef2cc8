// engine/store/MoveAside.h: moving a bad progress store out of the way without losing a byte.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The files SQLite keeps beside a database, moved together with it.
inline constexpr std::array<std::string_view, 3> kStoreSidecars = {"-wal", "-shm", "-journal"};

/// `file` with `suffix` appended to its name (e.g. "progress.db" + "-wal").
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

/// Outcome of MoveAside.
struct MovedAside {
    /// The new name of the file (`<file>.corrupt-N`); empty when the move failed.
    std::filesystem::path to;
    /// Why the move failed, when it did.
    std::string error;
};

/// Renames `file` and its sidecars to `<file>.corrupt-N` (and `<file>.corrupt-N-wal`, ...) with
/// the first N >= 1 for which none of those names exists. Nothing is copied or rewritten.
MovedAside MoveAside(const std::filesystem::path& file);

}  // namespace engine
