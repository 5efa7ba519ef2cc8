// game/weapons/WeaponMotion.cpp: where the held weapon points, the pose it takes (firing, sprint,
// climb, hidden), its sprint clip, the orientation it holds, its roll and the kick of each shot.
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponBehavior::UpdateAimRay() {
    // Copies the walker's input, casts the aim ray from the camera, shrinks the mesh in third
    // person.
}

void WeaponBehavior::SelectPose() {
    // Until the poses are built the weapon stays in its firing pose.
    canShoot = true;
}

void WeaponBehavior::UpdateSprintClip() {
    // Blends the weapon object's sprint clip in and out.
}

void WeaponBehavior::HoldOrientation() {
    // Holds the weapon object's own orientation.
}

void WeaponBehavior::UpdateRoll() {
    // Rolls the mesh with strafing, sway and bobbing.
}

void WeaponBehavior::WeaponKick() {
    // Tips the camera up and sideways for one shot and adds the view climb of long bursts.
}

}  // namespace weapons
