// game/level/CameraShake.h: the shake of the view that the explosions of the set pieces give:
// the main camera's clip "CameraShake" from its start at a given speed, cross-faded in.
#pragma once

namespace level {

/// Shakes the main camera: rewinds its clip "CameraShake", sets the clip's speed (1 normal) and
/// cross-fades to it over 0.35 s, stopping the other clips of its layer. Without a main camera,
/// an animation player on it or the clip, nothing happens.
void ShakeCamera(float speed);

}  // namespace level
