// game/level/AtmosphereNoise.h: the drifting level of the atmosphere pieces (lamps, lightning,
// hover): a seed drawn once per piece and the game time fed to the engine's 2D noise, so that two
// lamps never flicker in step and the same seed and time always give the same level.
#pragma once

namespace level {

/// A seed for one piece: uniform in [0, 65535], drawn from the world's seeded random numbers.
float DrawNoiseSeed();

/// The level between `min` and `max` for this seed at the current game time (seconds): the
/// noise value (about 0..1) as the interpolation factor, clamped to 0..1.
float NoiseLevel(float seed, float min, float max);

}  // namespace level
