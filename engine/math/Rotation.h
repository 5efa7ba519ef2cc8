// engine/math/Rotation.h: unit-quaternion rotations in the game's frame.
// y up, z forward, x right, left-handed; angles in degrees. A positive angle about +x pitches
// the forward direction down, a positive angle about +y turns forward towards right, and a
// positive angle about +z rolls right towards up.
#pragma once

#include "engine/math/Constants.h"
#include "engine/math/Types.h"

namespace engine::math {

/// Rotation by Euler angles in degrees, applied z first, then x, then y: qy * qx * qz.
Quat Euler(float x, float y, float z);
/// Euler(angles.x, angles.y, angles.z).
Quat Euler(Vec3 angles);
/// Euler angles (x, y, z) in degrees of q, each in [0, 360), with x in [0, 90] or
/// [270, 360) (so a slight upward pitch reads 359.9, never -0.1). Euler(EulerAngles(q))
/// equals q up to sign. At the poles (x = 90 or 270) yaw and roll turn about the same axis;
/// all of it is then read as y and z is 0.
Vec3 EulerAngles(Quat q);

/// Rotation by `degrees` about `axis` (any length; a zero axis gives identity).
Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation whose forward (+z) is along `forward` and whose up (+y) is as close to `up` as
/// possible. A zero forward gives identity; a forward parallel to `up` gives the shortest
/// rotation from +z to it.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Shortest rotation taking direction `from` to direction `to` (any lengths). Opposite
/// directions turn 180 degrees about an axis perpendicular to `from`; a zero input gives
/// identity.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Spherical interpolation from a to b along the shorter arc, t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
/// Spherical interpolation from a to b along the shorter arc for any t (extrapolates).
Quat SlerpUnclamped(Quat a, Quat b, float t);
/// Angle in degrees, in [0, 180], of the rotation that takes a to b.
float Angle(Quat a, Quat b);
/// The opposite rotation.
Quat Inverse(Quat q);
/// Turns `from` towards `to` by at most `maxDegrees` (>= 0), never past `to`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// v rotated by q.
Vec3 Rotate(Quat q, Vec3 v);
/// Turns a pose (position in metres, rotation) by `degrees` about the world `axis` through
/// the world point `point`: the position orbits the point and the rotation turns with it.
void RotateAround(Vec3& position, Quat& rotation, Vec3 point, Vec3 axis, float degrees);

}  // namespace engine::math
