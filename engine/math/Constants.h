// engine/math/Constants.h: the world's named directions and vectors.
#pragma once

#include "engine/math/Types.h"

namespace engine {

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};       ///< World up (+y).
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};  ///< World forward (+z).
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};    ///< World right (+x).
inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};     ///< The zero vector.
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};      ///< All components 1 (unit scale).

}  // namespace engine
