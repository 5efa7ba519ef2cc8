// engine/math/Scalar.cpp: clamping, interpolation, stepping and wrapping of single values.
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {

namespace {

// Converts an already integral float to int, saturating at the int range (NaN gives 0).
int SaturatingToInt(float integral) {
    if (std::isnan(integral)) return 0;
    // 2^31 is exactly representable; every float below it converts without overflow.
    constexpr float kLimit = 2147483648.0f;
    if (integral >= kLimit) return std::numeric_limits<int>::max();
    if (integral < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}

}  // namespace

float Clamp(float value, float lo, float hi) {
    if (value > hi) value = hi;
    if (value < lo) value = lo;
    return value;
}

int Clamp(int value, int lo, int hi) {
    if (value > hi) value = hi;
    if (value < lo) value = lo;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (std::fabs(delta) <= maxDelta) return target;
    return current + std::copysign(maxDelta, delta);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float FMod(float a, float b) {
    return std::fmod(a, b);
}

float Repeat(float t, float length) {
    float wrapped = t - std::floor(t / length) * length;
    // A tiny negative t wraps to length itself in float; its true value is next to 0.
    if (wrapped >= length || wrapped < 0.0f) wrapped = 0.0f;
    return wrapped;
}

int RoundToInt(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;  // exact for every finite float
    float rounded = lower;
    if (fraction > 0.5f) {
        rounded = lower + 1.0f;
    } else if (fraction == 0.5f && std::fmod(lower, 2.0f) != 0.0f) {
        rounded = lower + 1.0f;  // a tie goes to the even neighbour
    }
    return SaturatingToInt(rounded);
}

int FloorToInt(float value) {
    return SaturatingToInt(std::floor(value));
}

bool Approximately(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(kTolerance * scale, kTolerance);
}

int AddSaturated(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int MultiplySaturated(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace engine::math
