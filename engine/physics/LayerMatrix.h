// engine/physics/LayerMatrix.h: which of the 32 layers collide with which (contacts and
// triggers alike). Every pair collides until content or code says otherwise.
//
// content/physics.json: {"ignore": [[a, b], ...]}: layer pairs (0..31) that never collide.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A symmetric 32 × 32 matrix of "these layers collide" flags.
class LayerMatrix {
public:
    /// Every pair collides.
    LayerMatrix();
    /// True when objects of the two layers collide (layers outside 0..31 always do).
    bool Collides(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return ((rows_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }
    /// Sets whether two layers collide; false when a layer is outside 0..31 (logged).
    bool Set(int a, int b, bool collide);
    /// Makes every pair collide again.
    void Reset();
    /// Replaces the matrix with a physics.json document; the error text when it is malformed
    /// (the matrix is then left unchanged).
    std::optional<std::string> Load(const nlohmann::json& document);
    /// Loads physics.json from a file; a missing file leaves every pair colliding and is not an
    /// error. The error text when the file cannot be read or is malformed.
    std::optional<std::string> LoadFile(const std::filesystem::path& file);

private:
    std::array<std::uint32_t, 32> rows_{};
};

}  // namespace engine
