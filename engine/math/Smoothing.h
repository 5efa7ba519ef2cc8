// engine/math/Smoothing.h: critically damped smoothing towards a moving target.
// The caller keeps the velocity between frames; times are in seconds, angles in degrees.
#pragma once

#include <limits>

#include "engine/math/Types.h"

namespace engine::math {

/// One frame of critically damped smoothing of `current` towards `target`.
/// `velocity` (units/s) is read and updated; `smoothTime` (s, clamped to >= 0.0001) is about
/// the time to reach the target; `deltaTime` (s) is the frame step; the speed is limited to
/// `maxSpeed` (units/s). If the step would pass the target, the result is the target and
/// `velocity` becomes 0. A deltaTime of 0 returns `current` and keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// SmoothDamp for angles in degrees: the target is first moved next to `current` by
/// DeltaAngle, so the value takes the short way across 0/360. The result is not wrapped:
/// it stays continuous with `current` (for example 350 heading to 10 goes through 360).
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

/// SmoothDamp applied to each component on its own, with a per-component velocity,
/// per-component overshoot clamp and per-component `maxSpeed`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine::math
