// engine/math/Matrix.h: affine transform matrices (positions in metres).
#pragma once

#include "engine/math/Types.h"

namespace engine::math {

/// The matrix that scales by `scale`, then rotates by `rotation`, then moves by `position`.
Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
/// Point p transformed by m (translation included); divides by w when m is projective.
Vec3 MultiplyPoint(const Mat4& m, Vec3 p);
/// Direction v transformed by m's upper 3x3 part (no translation).
Vec3 MultiplyVector(const Mat4& m, Vec3 v);

}  // namespace engine::math
