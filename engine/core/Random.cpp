/*
 * Turns raw 32-bit draws from the seeded engine into float and integer ranges; the noise function
 * is static and leaves the sequence alone.
 */
#include "engine/core/Random.h"

#include "engine/math/Noise.h"

namespace engine {

float Random::value() {
    // 32 random bits over 2^32 - 1 reaches both 0 and 1.
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_());
    return static_cast<float>(static_cast<double>(bits) / 4294967295.0);
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    const float t = value();
    const float v = min + (max - min) * t;
    // Float rounding can carry the sum just past max.
    return v > max ? max : v;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t bits;
    // With a span of 10 the limit is 4294967290, so the top six values are drawn again; one call
    // may use several draws.
    do {
        bits = static_cast<std::uint32_t>(engine_());
    } while (bits >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::PerlinNoise(float x, float y) { return math::PerlinNoise(x, y); }

}  // namespace engine
