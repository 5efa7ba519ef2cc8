// engine/store/StoreCheck.h: deciding, without writing a byte, whether a file on disk is a
// progress store this game can use.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What a file on disk is, as far as the progress store goes.
enum class StoreFileKind {
    kFresh,    // absent, empty, or an empty database: start a new store in place
    kStore,    // a valid progress store
    kBad,      // anything else: move it aside, never write to it
    kUnknown,  // could not be examined (I/O, permissions): leave it alone and report
};

/// The verdict on a store file.
struct StoreFileCheck {
    StoreFileKind kind = StoreFileKind::kFresh;
    /// Why the file is bad or could not be examined, in words for the player's notice.
    std::string reason;
};

/// Examines `file` (and its sidecars) through a read-only connection that never checkpoints,
/// so that a bad file keeps its exact bytes. Runs PRAGMA quick_check on existing stores.
StoreFileCheck CheckStoreFile(const std::filesystem::path& file);

}  // namespace engine
