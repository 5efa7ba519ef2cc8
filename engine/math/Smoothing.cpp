// engine/math/Smoothing.cpp: critically damped smoothing towards a moving target.
#include "engine/math/Smoothing.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine::math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate fit of exp(-x) for the critically damped spring.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float tmp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * tmp) * k;
    float result = limitedTarget + (change + tmp) * k;

    // Critically damped motion never crosses the target; numerically it can, so stop there.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
    const float nearTarget = current + DeltaAngle(current, target);
    return SmoothDamp(current, nearTarget, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return result;
}

}  // namespace engine::math
