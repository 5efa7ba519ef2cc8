// engine/math/Vector.h: operations on 3D vectors (metres for positions, degrees for angles).
#pragma once

#include "engine/math/Types.h"

namespace engine::math {

/// Unit vector along v; a zero vector, or one shorter than 1e-5, gives the zero vector.
Vec3 Normalized(Vec3 v);
/// Length of v.
float Magnitude(Vec3 v);
/// Distance between points a and b.
float Distance(Vec3 a, Vec3 b);
/// Dot product.
float Dot(Vec3 a, Vec3 b);
/// Cross product (numerically the usual formula: Cross(kUp, kForward) == kRight).
Vec3 Cross(Vec3 a, Vec3 b);
/// Component-wise product.
Vec3 Scale(Vec3 a, Vec3 b);
/// Component-wise 1 / v; a component that is exactly 0 stays 0 (never infinite).
Vec3 Reciprocal(Vec3 v);

/// Steps `current` towards `target` by at most `maxDistance` (>= 0), never past it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// a + (b - a) * t with t clamped to [0, 1].
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// Unsigned angle between a and b in degrees, in [0, 180]; 0 if either is zero.
float Angle(Vec3 a, Vec3 b);
/// Unsigned angle in degrees, in [0, 180], between the projections of a and b on the
/// horizontal (xz) plane; 0 if either projection is zero.
float HorizontalAngle(Vec3 a, Vec3 b);
/// v with its component along `planeNormal` removed (the normal need not be unit length);
/// a normal shorter than 1e-5 (no direction) returns v.
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

}  // namespace engine::math
