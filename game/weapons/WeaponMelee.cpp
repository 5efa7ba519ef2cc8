// game/weapons/WeaponMelee.cpp: melee swings and the offhand strike, weapons that fire on release
// (the bow's draw), launched projectiles (arrows, grenades, rockets), the launcher and the minigun.
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponBehavior::HandleDrawAndOffhandInput() {
    // Draws and releases a fire-on-release weapon and starts the offhand strike.
}

engine::Routine WeaponBehavior::MeleeShot() {
    // Waits the swing's delay, then casts the swing.
    co_return;
}

engine::Routine WeaponBehavior::LaunchShot() {
    // Spawns the pooled projectile ahead of the camera and pushes it.
    co_return;
}

void WeaponBehavior::RunLauncherSteps() {
    // Plays the launcher's and the minigun's clips when a shot leaves.
}

engine::Routine WeaponBehavior::delayrocket() {
    // Hides the launcher's rocket for a second after a launch.
    co_return;
}

}  // namespace weapons
