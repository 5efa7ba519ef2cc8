// engine/math/Vector.cpp: operations on 3D vectors.
#include "engine/math/Vector.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"

namespace engine::math {

namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;
}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    if (!(length >= kMinLength)) return Vec3(0.0f);
    return v / length;
}

float Magnitude(Vec3 v) {
    return glm::length(v);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

Vec3 Scale(Vec3 a, Vec3 b) {
    return a * b;
}

Vec3 Reciprocal(Vec3 v) {
    Vec3 result(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (v[i] != 0.0f) result[i] = 1.0f / v[i];
    }
    return result;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta * (maxDistance / distance);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Angle(Vec3 a, Vec3 b) {
    // atan2 of |a x b| and a . b keeps full precision for nearly parallel vectors, where
    // acos of the normalised dot product does not; two zero arguments give 0.
    const float radians = std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
    return glm::degrees(radians);
}

float HorizontalAngle(Vec3 a, Vec3 b) {
    return Angle(Vec3(a.x, 0.0f, a.z), Vec3(b.x, 0.0f, b.z));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    const float lengthSquared = glm::dot(planeNormal, planeNormal);
    if (lengthSquared < kMinLength * kMinLength) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / lengthSquared);
}

}  // namespace engine::math
