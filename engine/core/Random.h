// engine/core/Random.h: the seeded random numbers of one world. The sequence depends only on the
// seed and the order of the draws, on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Seeded random numbers with the ranges the game relies on.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    /// Restarts the sequence from a seed.
    void Seed(std::uint64_t seed) { engine_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32))); }
    /// A uniform float in [0, 1], both ends included.
    float value();
    /// A uniform float in [min, max], both ends included (min when max < min).
    float Range(float min, float max);
    /// A uniform integer in [min, max), upper end excluded; min when max <= min.
    int Range(int min, int max);
    /// 2D gradient noise in about [0, 1] (clamped); the same inputs give the same value.
    static float PerlinNoise(float x, float y);

private:
    std::mt19937 engine_;  // its output sequence is fixed by the C++ standard
};

}  // namespace engine
