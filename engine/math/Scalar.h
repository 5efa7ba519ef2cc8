// engine/math/Scalar.h: clamping, interpolation, stepping and wrapping of single values.
// Angles are in degrees.
#pragma once

namespace engine::math {

/// `value` limited to [lo, hi] (lo is returned when lo > hi).
float Clamp(float value, float lo, float hi);
/// `value` limited to [lo, hi] (lo is returned when lo > hi).
int Clamp(int value, int lo, int hi);
/// `value` limited to [0, 1].
float Clamp01(float value);

/// a + (b - a) * t with t first clamped to [0, 1].
float Lerp(float a, float b, float t);
/// a + (b - a) * t for any t (extrapolates outside [0, 1]).
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between a and b, in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

/// Steps `current` towards `target` by at most `maxDelta` (>= 0), never past it.
float MoveTowards(float current, float target, float maxDelta);

/// Shortest signed difference target - current in degrees, in (-180, 180]; 180 stays +180.
float DeltaAngle(float current, float target);
/// Remainder of a / b with the sign of the dividend a (370 -> 10, -370 -> -10 for b = 360).
float FMod(float a, float b);
/// `t` wrapped into [0, length) for length > 0 (-10 -> 350 for length 360).
float Repeat(float t, float length);

/// Nearest integer; ties (x.5) round half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
/// Values beyond the int range saturate; NaN gives 0.
int RoundToInt(float value);
/// Largest integer <= value; saturates beyond the int range; NaN gives 0.
int FloorToInt(float value);
/// a + b, held at the int limits instead of overflowing.
int AddSaturated(int a, int b);
/// a * b, held at the int limits instead of overflowing.
int MultiplySaturated(int a, int b);

/// True when a and b differ by at most 1e-6 relative to the larger magnitude, or by at most
/// 1e-6 absolutely (so values near zero compare equal).
bool Approximately(float a, float b);

}  // namespace engine::math
