// game/level/Furniture.h: what every piece of openable furniture shares: the positional sound of
// a use and the one-second lock-out of the piece's collider after it moves.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace level::furniture {

/// Volume of the sounds of a use, and of the pieces that play theirs at full volume.
inline constexpr float kUseVolume = 0.75f;
inline constexpr float kFullVolume = 1.0f;
/// Seconds the piece's collider stays off after it moves, so one press cannot use it twice.
inline constexpr float kLockOutSeconds = 1.0f;

/// Plays a furniture sound once at `position` (3D, pitch 1, heard from 1 to 500 m); an empty
/// clip plays nothing.
void PlaySound(const engine::AudioClip* clip, engine::Vec3 position, float volume = kUseVolume);

/// Switches the collider of `piece` off, waits the lock-out, switches it back on (if the piece
/// is still there).
engine::Routine LockOut(engine::GameObject& piece);

}  // namespace level::furniture
