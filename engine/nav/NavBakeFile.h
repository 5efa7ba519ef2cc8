// engine/nav/NavBakeFile.h: finished bakes kept on disk between runs, so that a level loads
// without baking once it has been baked on this machine.
//
// One file per bake, named by the hash of its inputs, in the user's cache folder. A file is
// trusted only when it is whole: the bake-method version, the hash it was stored under, every
// length and a checksum over its bytes must agree, and its tile must be Detour's current
// format; anything else (corrupt, truncated, stale, foreign) counts as missing, and the bake
// that follows replaces it. Files are written to a temporary name and renamed into place, so
// that a reader (another copy of the game, a crash half-way) never sees half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/nav/NavBake.h"

namespace engine {

/// The folder for cached bakes: $XDG_CACHE_HOME/horror-shooter/navmesh when XDG_CACHE_HOME is
/// an absolute path, else $HOME/.cache/horror-shooter/navmesh; empty (no disk cache) when
/// neither is set.
std::filesystem::path DefaultNavCacheFolder();

/// The file in `folder` that holds the bake of inputs with this hash.
std::filesystem::path NavBakeFilePath(const std::filesystem::path& folder, std::uint64_t hash);

/// What reading a cache file found.
struct NavBakeFileRead {
    std::optional<BakedNavMesh> baked;  ///< the stored bake; none when the file is not usable
    std::string problem;  ///< why a file that exists is not used ("" when used or missing)
};

/// Reads the bake stored for the hash. Never throws.
NavBakeFileRead ReadNavBakeFile(const std::filesystem::path& folder, std::uint64_t hash);

/// Stores a bake for the hash (creating the folder), atomically. Failed bakes are not stored.
/// The error text when it could not be written. Never throws.
std::optional<std::string> WriteNavBakeFile(const std::filesystem::path& folder, std::uint64_t hash,
                                            const BakedNavMesh& baked);

}  // namespace engine
