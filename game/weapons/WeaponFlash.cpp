// game/weapons/WeaponFlash.cpp: the held weapon's own effects: its shading, the muzzle flash and
// light of each shot, the shells it ejects and the weapon light.
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponBehavior::UpdateShading() {
    // Shades the weapon's materials by the light where the player stands.
}

void WeaponBehavior::FadeMuzzleFlash() {
    // Fades the muzzle flash and its light after a shot.
}

void WeaponBehavior::UpdateWeaponLight() {
    // Switches the weapon light with its input.
}

void WeaponBehavior::MuzzFlash() {
    // Shows the flash at a random roll and lights the muzzle light.
}

engine::Routine WeaponBehavior::SpawnShell() {
    // Ejects a pooled shell from the ejection point with a push and a spin.
    co_return;
}

}  // namespace weapons
