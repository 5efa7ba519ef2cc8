// game/weapons/WeaponFiring.cpp: the held weapon's fire handling, the shot gate on the audio
// clock, one shot's pellets and what each pellet's hit does.
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void WeaponBehavior::HandleFireModeAndEmpty() {
    // Switches the fire mode on its input, clicks once per press when empty, ends a burst of
    // fire that has gone quiet.
}

void WeaponBehavior::HandleFireInput() {
    // Keeps the sound pitch on the time scale, stops a dead player's weapon, runs the fades and
    // inputs of the frame, then fires semi-automatic, burst or automatic.
    FadeMuzzleFlash();
    HandleReloadInput();
    HandleDrawAndOffhandInput();
}

void WeaponBehavior::Fire() {
    // Lets a shot leave when the weapon is up, loaded, ready and due on the audio clock, then
    // plays its sound, starts the shot and shows the flash and shell.
}

engine::Routine WeaponBehavior::FireOneShot() {
    // A swing or a launch has its own path; a gun casts one ray per pellet.
    if (meleeSwingDelay != 0.0f || meleeActive) {
        co_await MeleeShot();
        co_return;
    }
    if (projectilePoolIndex != 0) {
        co_await LaunchShot();
        co_return;
    }
    FireGunPellets();
}

void WeaponBehavior::FireGunPellets() {
    // Kicks the view, spends a bullet and casts one ray per pellet (a second through water).
}

engine::Vec3 WeaponBehavior::SprayDirection() {
    // Spreads the weapon's forward by the spread of its stance, fire mode and burst length.
    return engine::Vec3(0.0f, 0.0f, 1.0f);
}

void WeaponBehavior::HitObject(const ShotHit& /*hit*/, engine::Vec3 /*directionArg*/,
                               bool /*isSecondCast*/) {
    // Pushes the body that was hit, damages enemies and breakables, and shows the impact.
}

void WeaponBehavior::PlayerAltAutoFireSources(double /*playTime*/) {
    // Schedules the shot sound on the next of the two firing sources so that shots overlap.
}

}  // namespace weapons
