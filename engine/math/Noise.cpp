// engine/math/Noise.cpp: smooth 2D gradient noise.
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"

namespace engine::math {

float PerlinNoise(float x, float y) {
    // glm's classic gradient noise hashes the lattice with a fixed permutation polynomial,
    // so it has no tables or global state; it lies in about [-1, 1].
    const float signedNoise = glm::perlin(Vec2(x, y));
    return Clamp01(0.5f + 0.5f * signedNoise);
}

}  // namespace engine::math
