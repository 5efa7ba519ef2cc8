// engine/math/Noise.h: smooth 2D gradient noise for flicker, thunder and drift.
#pragma once

namespace engine::math {

/// Smooth 2D gradient noise at (x, y), in [0, 1] (about 0.5 on average, 0.5 at integer
/// points). Pure: the same inputs give the same value on every run; no state, no seed.
/// Callers pick a random x as their seed and feed game time (s) as y.
float PerlinNoise(float x, float y);

}  // namespace engine::math
