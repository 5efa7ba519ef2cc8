// engine/physics/Convert.h: the game's glm values to Bullet's and back (both single precision).
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/Types.h"

namespace engine::physics_detail {

/// A game vector as a Bullet vector.
inline btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
/// A Bullet vector as a game vector.
inline Vec3 ToVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
/// A game rotation (w, x, y, z) as a Bullet quaternion (x, y, z, w).
inline btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
/// A Bullet quaternion as a game rotation.
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
/// A rigid pose (no scale) as a Bullet transform.
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

}  // namespace engine::physics_detail
