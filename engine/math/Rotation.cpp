// engine/math/Rotation.cpp: unit-quaternion rotations in the game's frame.
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine::math {

namespace {

constexpr double kRadToDeg = 57.295779513082320876798154814105;

// Below this |cos(pitch)| the reading is taken to be at a pole.
constexpr double kPoleCosine = 1e-6;

// An angle in degrees (double) as a float in [0, 360).
float WrapDegrees(double degrees) {
    if (degrees < 0.0) degrees += 360.0;
    auto wrapped = static_cast<float>(degrees);
    // A tiny negative angle rounds to 360 as a float; its true value is next to 0. Adding
    // +0 turns -0 into +0.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped + 0.0f;
}

}  // namespace

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat q) {
    // Read the rotation matrix R = Ry(y) * Rx(x) * Rz(z) in double, so that yaw and roll
    // stay accurate close to the poles where their matrix entries are tiny.
    double w = q.w, x = q.x, y = q.y, z = q.z;
    const double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (norm == 0.0) return Vec3(0.0f);
    w /= norm;
    x /= norm;
    y /= norm;
    z /= norm;

    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r02 = 2.0 * (x * z + w * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double r12 = 2.0 * (y * z - w * x);
    const double r20 = 2.0 * (x * z - w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);

    // R12 = -sin(x); R10 = cos(x) sin(z), R11 = cos(x) cos(z); R02 = sin(y) cos(x),
    // R22 = cos(y) cos(x).
    const double cosPitch = std::hypot(r10, r11);
    const double pitch = std::atan2(-r12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > kPoleCosine) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // At a pole only y -/+ z is defined; with z = 0, R00 = cos(y) and R20 = -sin(y).
        yaw = std::atan2(-r20, r00);
    }
    return Vec3(WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg),
                WrapDegrees(roll * kRadToDeg));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3(0.0f)) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 zAxis = Normalized(forward);
    if (zAxis == Vec3(0.0f)) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Vec3 xAxis = Normalized(glm::cross(up, zAxis));
    if (xAxis == Vec3(0.0f)) return FromToRotation(kForward, zAxis);
    const Vec3 yAxis = glm::cross(zAxis, xAxis);
    return glm::normalize(glm::quat_cast(glm::mat3(xAxis, yAxis, zAxis)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0.0f) || b == Vec3(0.0f)) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite: any axis perpendicular to `from` will do; prefer one in the horizontal
        // plane, falling back to one perpendicular to right when `from` is vertical.
        Vec3 axis = Normalized(glm::cross(a, kUp));
        if (axis == Vec3(0.0f)) axis = Normalized(glm::cross(a, kRight));
        return Quat(0.0f, axis.x, axis.y, axis.z);
    }
    // The half-way quaternion (1 + cos, a x b), normalised, turns a onto b.
    const Vec3 axis = glm::cross(a, b);
    return glm::normalize(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

float Angle(Quat a, Quat b) {
    const Quat delta = glm::conjugate(a) * b;
    const float sine = glm::length(Vec3(delta.x, delta.y, delta.z));
    return glm::degrees(2.0f * std::atan2(sine, std::fabs(delta.w)));
}

Quat Inverse(Quat q) {
    return glm::inverse(q);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Vec3 Rotate(Quat q, Vec3 v) {
    return q * v;
}

void RotateAround(Vec3& position, Quat& rotation, Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    position = point + turn * (position - point);
    rotation = glm::normalize(turn * rotation);
}

}  // namespace engine::math
