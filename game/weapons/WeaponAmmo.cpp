// game/weapons/WeaponAmmo.cpp: the held weapon's ammunition: the display values, reloading
// whole clips or shell by shell, and the set-up each time the weapon is raised.
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponBehavior::UpdateAmmoDisplay() {
    // Feeds the ammunition display and stops a reload that sprinting or switching interrupted.
}

void WeaponBehavior::HandleReloadInput() {
    // Starts a reload on the reload input.
}

engine::Routine WeaponBehavior::Reload() {
    // Fills the clip from the reserve after the reload time, or loads one shell per step.
    co_return;
}

bool WeaponBehavior::CheckForReload() {
    // Starts a reload when the clip is not full, the reserve has bullets and fire is not held.
    return false;
}

void WeaponBehavior::reloadddd() {
    // Plays the reload clip along with the first gun of the pair.
}

void WeaponBehavior::InitializeWeapon() {
    // Readies the weapon as it is raised: sound sources, ready delay, "Ready" clip and sound.
    // Built so far: the shorter delay of a weapon that comes back after an offhand throw.
    ReturnFromOffhandThrow();
}

}  // namespace weapons
