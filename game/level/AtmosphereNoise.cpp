// game/level/AtmosphereNoise.cpp
#include "game/level/AtmosphereNoise.h"

#include "engine/core/World.h"
#include "engine/math/Noise.h"
#include "engine/math/Scalar.h"

namespace level {

// The seed is the fixed first noise coordinate and game time the moving second one: min 2, max 4
// and noise 0.25 give 2.5.
float DrawNoiseSeed() { return engine::world().random().Range(0.0f, 65535.0f); }

float NoiseLevel(float seed, float min, float max) {
    const float noise = engine::math::PerlinNoise(seed, engine::time().time());
    return engine::math::Lerp(min, max, noise);
}

}  // namespace level
