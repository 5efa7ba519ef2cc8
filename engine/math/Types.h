// engine/math/Types.h: the value types of the game's world, on glm.
// Conventions: y is up, z is forward, x is right, left-handed; angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;  ///< Screen positions and 2D values.
using Vec3 = glm::vec3;  ///< Positions (metres), directions, Euler angles (degrees).
using Vec4 = glm::vec4;  ///< Four-component values.
using Quat = glm::quat;  ///< Unit rotations; glm stores (w, x, y, z) and composes as q1 * q2.
using Mat4 = glm::mat4;  ///< Affine transforms.

/// An RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
