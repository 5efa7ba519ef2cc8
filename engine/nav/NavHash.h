// engine/nav/NavHash.h: the 64-bit hash the navigation module keys its bakes by and checks its
// cache files with (not for game code).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/math/Types.h"

namespace engine::nav {

/// FNV-1a over bytes: stable across runs and builds on machines of one endianness, which is all
/// a cache on the player's own machine needs.
class Hasher {
public:
    /// Adds `size` bytes.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    /// Adds a float's bit pattern.
    void Float(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    /// Adds a 32-bit word.
    void Word(std::uint32_t w) { Bytes(&w, sizeof w); }
    /// Adds a vector's bit patterns.
    void Vec(Vec3 v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    /// The hash so far.
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine::nav
