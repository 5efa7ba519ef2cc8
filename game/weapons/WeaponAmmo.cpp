// game/weapons/WeaponAmmo.cpp: the held weapon's ammunition: the display values, reloading
// whole clips or shell by shell, and the set-up each time the weapon is raised.
#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoText.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {
namespace {

// A reload is refused during the level's first seconds (the weapons are handed out then).
constexpr float kLevelStartQuiet = 2.0f;
// Movement input beyond this while sprinting ends a reload before it starts.
constexpr float kSprintInputLimit = 0.75f;
// Cross-fade of the reload, ready and camera clips, seconds.
constexpr float kClipFade = 0.35f;

// Plays a camera clip rewound at speed 1.
void PlayCameraClip(engine::Animation* camera, const char* name) {
    // A camera without the clip is left alone, so whatever it is playing carries on.
    if (camera == nullptr || !camera->HasClip(name)) return;
    camera->Rewind(name);
    // The speed is stored on the clip's state and outlives one playback, so it is put back to 1
    // before the fade.
    if (engine::AnimationState* state = camera->GetState(name)) state->speed = 1.0f;
    camera->CrossFade(name, kClipFade);
}

}  // namespace

// Restarts a clip of the weapon mesh at the given speed; a negative speed runs it in reverse. The
// speed stays on the clip's state until something sets it again, which is why callers pass it each
// time. A missing mesh or clip makes this a no-op.
void WeaponBehavior::PlayMeshClip(const char* name, float speed, float fade) {
    engine::Animation* mesh = WeaponAnimationComponent.get();
    if (mesh == nullptr || !mesh->HasClip(name)) return;
    mesh->Rewind(name);
    if (engine::AnimationState* state = mesh->GetState(name)) state->speed = speed;
    mesh->CrossFade(name, fade);
}

// The routine is started under the name "Reload", the same name that UpdateAmmoDisplay and
// InitializeWeapon use to stop it. Changing one means changing the others.
void WeaponBehavior::StartReload() { StartRoutine("Reload", Reload()); }

// Runs once a frame from Update and does more than fill the display. It hides a spent throwable,
// writes the counts, then either breaks off a running reload or starts one for an empty clip. The
// early returns matter: an unarmed or dead player, a weapon that does not reload, or an active
// melee attack never reaches the reload part.
void WeaponBehavior::UpdateAmmoDisplay() {
    const float now = engine::world().time().time();
    player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();

    // A thrown weapon with nothing left to throw is put away.
    if (!unarmed && !doReload && !nonReloadWeapon && ammo < 1 && walker != nullptr) walker->hideWeapon = true;

    // A second pistol writes nothing, so its own counts do not replace the ones on display.
    if (!secondpistol) {
        const bool gun = meleeSwingDelay == 0.0f && !unarmed;
        // The second text is entry 1 of the list Awake collects, so it exists only when that list
        // holds at least two.
        for (AmmoText* text : {AmmoText1.get(), AmmoText2.size() > 1 ? AmmoText2[1].get() : nullptr}) {
            if (text == nullptr) continue;
            text->ammoGui = bulletsLeft;
            text->ammoGui2 = ammo;
            // Melee weapons and bare hands leave showMags as it was.
            if (gun) text->showMags = doReload;
        }
    }

    if (unarmed || (FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1.0f)) return;
    // True for reloadLastTime seconds after the last shell went in: with a start of 30.0 and a
    // length of 0.8, until 30.8.
    lastReload = now < reloadLastStartTime + reloadLastTime;
    if (!doReload || meleeActive) return;

    player::Ironsights* sights = IronsightsComponent.get();
    const bool reloading = sights != nullptr && sights->reloading;
    const bool fireHold = InputComponent && InputComponent->fireHold;
    // The same comparison decides the reload style in Reload; the two must agree.
    const bool shellByShell = bulletsToReload != bulletsPerClip;
    const bool sprintingAway = walker != nullptr && walker->sprintActive && !walker->sprintReload && !fireHold &&
                               !walker->cancelSprint && walker->moving;
    // Holding fire breaks in only after two full steps are counted and more than reloadTime has
    // passed since the last one ended. With bulletsToReload at 1 that means two shells.
    const bool firingThroughShells =
        fireHold && shellByShell && bulletsReloaded >= 2 * bulletsToReload && now > reloadEndTime + reloadTime;
    const bool hidden = walker != nullptr && walker->hideWeapon;

    if (sprintingAway || firingThroughShells || hidden) {
        // Nothing is running, so there is nothing to undo; returning here also keeps the automatic
        // reload below from starting.
        if (!reloading) return;
        // A stopped routine never gets to clear this flag itself, and a flag left set would block
        // later reloads.
        sights->reloading = false;
        StopRoutine("Reload");
        if (shellByShell) {
            // Times before zero make the tests against them read as long past, lastReload among
            // them. With bulletsReloaded at 0 the next reload loads its first shell without
            // waiting.
            reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
            bulletsReloaded = 0;
            if (engine::Animation* mesh = WeaponAnimationComponent.get(); mesh != nullptr && mesh->HasClip("Neutral")) {
                if (engine::AnimationState* neutral = mesh->GetState("Neutral")) neutral->speed = 1.5f;
                mesh->Play("Neutral");
            }
        }
        if (engine::Animation* camera = CameraAnimationComponent.get()) {
            // Which camera clip was playing is not recorded, so each candidate is moved to its
            // end.
            for (const char* name : {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol",
                                     "CameraReloadSingle", "CameraSwitch"}) {
                if (engine::AnimationState* state = camera->GetState(name)) state->SetNormalizedTime(1.0f);
            }
        }
        if (!shellByShell) {
            // With a reloadTime of 2 seconds, a reload broken off after 1.2 still fills the clip
            // and one broken off after 0.8 does not. HandleReloadInput and CheckForReload set
            // sprintReloadState before starting, and that rules out the early fill.
            if (now - reloadStartTime > 0.5f * reloadTime && !sprintReloadState) {
                // Far enough in: the clip is filled at once.
                const int needed = std::max(0, bulletsPerClip - bulletsLeft);
                // With 10 of 30 rounds loaded, 20 are needed: a reserve of 12 gives 22 and 0, a
                // reserve of 50 gives 30 and 30.
                if (ammo < needed) {
                    bulletsLeft += ammo;
                    ammo = 0;
                } else {
                    ammo -= needed;
                    bulletsLeft = bulletsPerClip;
                }
                sprintReloadState = true;
            } else {
                // The reload is given up: its sound is taken off the source and both counts stay
                // as they were.
                if (engine::AudioSource* other = otherfx.get()) other->clip = nullptr;
                PlayMeshClip("Reload", -1.5f * reloadAnimSpeed, kClipFade);
            }
        }
        return;
    }

    // An empty clip reloads by itself once the last shot has gone and the weapon is ready.
    if (bulletsLeft >= 1) return;
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    // The start waits until the last shot is older than fireRate and the raise delay is over:
    // raised at 20.0 with a delay of 0.6, not before 20.6. A walker with sprintReload lets it
    // start even when canShoot is false.
    if (now - shootStartTime > fireRate && (canShoot || (walker != nullptr && walker->sprintReload)) && ammo >= 1 &&
        !reloading && !switching && now > startTime + readyTimeAmt) {
        StartReload();
        if (engine::Animation* mesh = WeaponAnimationComponent.get()) {
            // A shell-by-shell weapon is left out because Reload sets that speed itself at each
            // step.
            if (!shellByShell) {
                if (engine::AnimationState* reload = mesh->GetState("Reload")) reload->speed = reloadAnimSpeed;
            }
            if (engine::AnimationState* ready = mesh->GetState("Ready")) ready->speed = readyAnimSpeed;
        }
    }
}

// The reload key. It asks for the same conditions as CheckForReload, and in addition the key press
// and a living player.
void WeaponBehavior::HandleReloadInput() {
    const player::InputControl* input = InputComponent.get();
    if (input == nullptr || !input->reloadPress) return;
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1.0f) return;
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    const float now = engine::world().time().time();
    if (!reloading && ammo >= 1 && doReload && bulletsLeft < bulletsPerClip && now - shootStartTime > fireRate &&
        !input->fireHold) {
        // Marks the reload as asked for, so breaking it off late does not fill the clip in
        // UpdateAmmoDisplay.
        sprintReloadState = true;
        StartReload();
    }
}

// Starts a reload if one is possible and tells the caller whether it did. A full clip, an empty
// reserve, a reload already under way, a shot within fireRate or a held fire button gives false
// and changes nothing.
bool WeaponBehavior::CheckForReload() {
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    const bool fireHold = InputComponent && InputComponent->fireHold;
    const float now = engine::world().time().time();
    if (reloading || ammo <= 0 || !doReload || bulletsLeft >= bulletsPerClip || !(now - shootStartTime > fireRate) ||
        fireHold) {
        return false;
    }
    sprintReloadState = true;
    StartReload();
    return true;
}

// One call loads either the whole clip or a single shell step. After a shell step it starts itself
// again through StartReload, and the chain ends when a step finds nothing needed or the reserve
// empty. The refusals near the top come before the reloading flag is set, so a refused call leaves
// that flag alone.
engine::Routine WeaponBehavior::Reload() {
    if (meleeActive) co_return;
    if (secondpistol) bulletsLeft += bulletsPerClip;
    if (engine::GameObject* second = secondweapon.get()) {
        // The paired weapon only plays its mesh clip; its ammunition is not touched from here.
        if (auto* pair = second->GetComponent<WeaponBehavior>()) pair->reloadddd();
    }

    const engine::Time& clock = engine::world().time();
    if (clock.timeSinceLevelLoad() < kLevelStartQuiet) co_return;
    if (const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        // Either axis is enough: an input of 0.8 sideways while sprinting refuses the reload, 0.5
        // on both axes does not.
        const bool pushing = std::abs(walker->inputX) > kSprintInputLimit || std::abs(walker->inputY) > kSprintInputLimit;
        if (walker->sprintActive && pushing && !walker->cancelSprint && !walker->sprintReload) co_return;
        if (walker->hideWeapon) co_return;
    }
    if (ammo <= 0) co_return;

    // Placed after the refusals, so a reload that does not happen leaves the player zoomed.
    if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
    const bool wholeClip = bulletsToReload == bulletsPerClip;
    // Shell steps play their sound and clips further down, once the shell is in. An rpg still
    // loads its clip below but gets no sound or animation from this block.
    if (wholeClip && !rpg) {
        if (engine::AudioSource* other = otherfx.get()) {
            other->clip = reloadSnd;
            other->volume = 1.0f;
            other->Play();
        }
        // PistolSprintAnim is tested first, so it decides even for weapon numbers 5 to 7.
        const char* cameraClip = PistolSprintAnim ? "CameraReloadPistol"
                                 : (weaponNumber >= 5 && weaponNumber <= 7) ? "CameraReloadAK47"
                                                                            : "CameraReloadMP5";
        PlayCameraClip(CameraAnimationComponent.get(), cameraClip);
        PlayMeshClip("Reload", reloadAnimSpeed, kClipFade);
    }

    // Set before the wait, so that the per-frame checks see a reload under way and do not start
    // another.
    if (IronsightsComponent) IronsightsComponent->reloading = true;
    reloadStartTime = clock.time();
    burstState = false;
    burstShotsFired = 0;

    // A whole clip takes reloadTime; the first shell goes in at once, each later one after it.
    if (wholeClip || bulletsReloaded > 0) co_await engine::WaitSeconds(reloadTime);

    // A clip that holds nothing (a scene value of 0 or less) needs nothing: the counts stay.
    bulletsNeeded = std::max(0, bulletsPerClip - bulletsLeft);
    // The counts change only after the wait, so stopping the routine during it leaves the
    // ammunition as it was.
    if (wholeClip) {
        if (IronsightsComponent) IronsightsComponent->reloading = false;
        if (ammo < bulletsNeeded) {
            bulletsLeft += ammo;
            ammo = 0;
        } else {
            ammo -= bulletsNeeded;
            bulletsLeft = bulletsPerClip;
        }
        co_return;
    }

    // Keeps the last step from overfilling: with 7 of 8 loaded and steps of 2, one shell goes in.
    // bulletsReloaded still grows by the full step.
    const int load = std::min(bulletsNeeded, bulletsToReload);
    if (ammo >= load) {
        ammo -= load;
        bulletsLeft += load;
        bulletsReloaded += bulletsToReload;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
    // This step found the clip already full. From 6 of 8 with steps of 1, the first two steps load
    // a shell each and the third ends here, resetting bulletsReloaded so that the next reload
    // starts at once.
    if (bulletsNeeded <= 0) {
        if (IronsightsComponent) IronsightsComponent->reloading = false;
        bulletsReloaded = 0;
        co_return;
    }

    StartReload();  // the next shell step, which waits reloadTime

    engine::AudioSource* other = otherfx.get();
    // bulletsNeeded is the count from before this step's load, so being equal to the step size
    // means the clip has just been filled.
    const bool moreToCome = bulletsToReload < bulletsNeeded && ammo > 0;
    if (engine::Animation* mesh = WeaponAnimationComponent.get()) {
        if (engine::AnimationState* reload = mesh->GetState("Reload")) reload->speed = moreToCome ? shellRldAnimSpeed : 1.0f;
    }
    if (other != nullptr) other->clip = moreToCome ? reloadSnd : reloadLastSnd;
    if (!moreToCome) {
        // Opens the interval that UpdateAmmoDisplay reports as lastReload.
        reloadLastStartTime = clock.time();
        if (IronsightsComponent) IronsightsComponent->reloading = false;
    }
    if (other != nullptr) {
        other->volume = 1.0f;
        // The pitch follows the time scale, so slowed time lowers the sound: at 0.5 it lies
        // between 0.475 and 0.5.
        other->pitch = engine::world().random().Range(0.95f * clock.timeScale, clock.timeScale);
        other->Play();
    }
    if (engine::Animation* mesh = WeaponAnimationComponent.get(); mesh != nullptr && mesh->HasClip("Reload")) {
        // Rewound for each shell, so that the motion starts over rather than running on from the
        // previous one.
        mesh->Rewind("Reload");
        mesh->CrossFade("Reload", kClipFade);
    }
    PlayCameraClip(CameraAnimationComponent.get(), "CameraReloadSingle");
    reloadEndTime = clock.time();
}

// Called by the other weapon of a pair from its Reload. It shows the motion only and changes
// neither counts nor flags.
void WeaponBehavior::reloadddd() { PlayMeshClip("Reload", reloadAnimSpeed, kClipFade); }

// Prepares the weapon when it is raised. The references, sounds, pull state and light are
// refreshed on each call; the raise itself, with its delay, sound and clip, happens only during a
// weapon switch and after the level's first seconds.
void WeaponBehavior::InitializeWeapon() {
    // Must come before TakeSoundSources, which reads the sources from the weaponObj found here.
    CachePlayerSide();
    TakeSoundSources();
    if (engine::AudioSource* fire = firefx.get()) {
        // The sources sit on the holder rather than on this weapon, so the fire sound and its
        // plain, centred playback are set again at each raise.
        fire->clip = fireSnd;
        fire->spatialBlend = 0.0f;
        fire->panStereo = 0.0f;
    }
    if (engine::AudioSource* second = autoFireAsource2.get()) second->clip = fireSnd;

    releaseAnimState = false;
    fireOnReleaseState = false;
    pullAnimState = false;
    fireHoldTimer = 0.0f;
    fireHoldMult = 0.0f;
    // Raised: a pause of more than one shot's time starts the shot schedule again.
    firingPauseMinimumTime = static_cast<double>(fireRate);

    player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // The same rule as in UpdateAmmoDisplay, applied here so that a spent throwable is hidden
    // without waiting for the next update.
    if (!unarmed && !doReload && !nonReloadWeapon && ammo <= 0 && walker != nullptr) walker->hideWeapon = true;
    if (useLight) {
        if (engine::Renderer* cone = lightConeMesh.get()) cone->SetEnabled(lightOn);
        if (engine::Light* s = spot.get()) s->SetEnabled(lightOn);
        if (engine::Light* p = point.get()) p->SetEnabled(lightOn);
    }

    const engine::Time& clock = engine::world().time();
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if (unarmed || (ammo <= 0 && !doReload && meleeSwingDelay == 0.0f) ||
        clock.timeSinceLevelLoad() < kLevelStartQuiet || !switching) {
        return;
    }

    // A reload left from before the switch would otherwise go on loading. The flag is cleared here
    // since the stopped routine no longer can.
    StopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    // The raise delay counts from here; UpdateAmmoDisplay compares it with readyTimeAmt.
    startTime = clock.time();
    // Set straight to the target, so the weapon does not come up at the angle it was last left at.
    gunAngles = gunAnglesTarget;
    transform().SetLocalEulerAngles(gunAngles);

    // For these weapons both clips are put at their end, so neither picks up from a point where it
    // was interrupted.
    if (fireOnRelease || bulletsToReload != bulletsPerClip) {
        if (engine::Animation* mesh = WeaponAnimationComponent.get()) {
            mesh->playAutomatically = true;
            if (engine::AnimationState* ready = mesh->GetState("Ready")) ready->SetNormalizedTime(1.0f);
            if (engine::AnimationState* fire = mesh->GetState("Fire")) fire->SetNormalizedTime(1.0f);
        }
    }
    if (ReturnFromOffhandThrow()) return;  // back from an offhand throw: the shorter delay
    // Must stay below the offhand check, or the full delay would replace the shorter one.
    readyTimeAmt = readyTime;
    if (engine::AudioSource* other = otherfx.get()) other->PlayOneShot(readySnd, 1.0f);
    // During an offhand throw the ready sound still plays but the mesh clip is left out.
    if (!(PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive)) {
        PlayMeshClip("Ready", readyAnimSpeed, kClipFade);
    }
}

}  // namespace weapons
