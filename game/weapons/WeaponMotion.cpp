// game/weapons/WeaponMotion.cpp: where the held weapon points, the pose it takes (firing, sprint,
// climb, hidden), its sprint clip, the orientation it holds, its roll and the kick of each shot.
#include <cmath>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/player/WeaponPivot.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace weapons {

namespace {

/// Distance along the aim ray of the point the weapon looks at, metres.
constexpr float kLookPointDistance = 20.0f;
/// Scale of the first-person mesh while the camera is in third person (kept tiny, not hidden,
/// so its clips and child transforms keep running).
constexpr float kThirdPersonMeshScale = 0.001f;
/// Falls longer than this (metres) keep the weapon up.
constexpr float kSprintFallLimit = 0.75f;
/// Seconds of the blend into and out of the sprint clip.
constexpr float kSprintBlend = 0.35f;
/// Smooth time of the orientation hold, seconds.
constexpr float kGunAngleSmoothTime = 0.14f;

/// An angle in degrees wrapped to −180..180.
float Wrap180(float degrees) {
    // fmod keeps the sign of its input, hence the correction below. 190 becomes 370, then 10, then
    // -170; -190 becomes -10, then 350, then 170. Exactly 180 comes out as -180.
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}

}  // namespace

bool WeaponBehavior::PlayerZoomed() const {
    const progress::FPSPlayer* fps = FPSPlayerComponent.get();
    return fps != nullptr && fps->zoomed;
}

void WeaponBehavior::UpdateAimRay() {
    // SelectPose and WeaponKick read these copies of the movement input, so this should run before
    // them in a frame. Without a walker the last values stay.
    if (const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        horizontal = walker->inputX;
        vertical = walker->inputY;
    }
    const engine::Transform* camera = mainCamTransform.get();
    const engine::Transform* holder = transform().parent();
    if (camera != nullptr && holder != nullptr) {
        // The ray starts at the camera but follows the weapon holder, so it tells where the weapon
        // points, which can differ from the centre of the view.
        weaponRay.origin = camera->position();
        weaponRay.direction = holder->forward();
        const engine::Vec3 lookPoint = weaponRay.origin + weaponRay.direction * kLookPointDistance;
        // The origin cancels out, leaving the holder's forward direction at unit length; MeleeShot
        // aims its first-person casts with it.
        weaponLookDirection = engine::math::Normalized(lookPoint - weaponRay.origin);
    }

    // Third person: the first-person mesh is shrunk out of sight and restored when it ends.
    const player::CameraControl* control = CameraControlComponent.get();
    engine::GameObject* mesh = weaponMesh.get();
    if (control == nullptr || mesh == nullptr) return;
    // thirdpersonState remembers what was done, so the scale is written on a change of view and
    // not on each call. A mesh without an Animation isn't shrunk.
    if (control->thirdPersonActive && !thirdpersonState &&
        mesh->GetComponent<engine::Animation>() != nullptr) {
        mesh->transform().SetLocalScale(engine::Vec3(kThirdPersonMeshScale));
        thirdpersonState = true;
    } else if (!control->thirdPersonActive && thirdpersonState) {
        mesh->transform().SetLocalScale(initialWeaponMeshScale);
        thirdpersonState = false;
    }
}

// Decides whether the weapon is up or lowered and leaves the answer in sprintState and canShoot,
// both true for up and both false for lowered. UpdateSprintClip turns a change of canShoot into
// motion, so it belongs after this.
void WeaponBehavior::SelectPose() {
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    player::Ironsights* sights = IronsightsComponent.get();
    const float now = engine::time().time();
    // recoveryTime is stamped on the change from lowered to up. Repeated calls with the weapon
    // already up leave it alone, so the time since raising can be measured from it.
    auto firingPose = [&](bool clearSprintReload) {
        if (!sprintState) {
            recoveryTime = now;
            sprintState = true;
        }
        if (clearSprintReload) sprintReloadState = false;
        canShoot = true;
    };
    if (walker == nullptr) {  // no player around the weapon: it stays up
        firingPose(true);
        return;
    }

    if (walker->hideWeapon) {
        // Hidden: the draw of a bow or a grenade is dropped.
        fireOnReleaseState = releaseAnimState = pullAnimState = false;
        // With the power and the flags above cleared together, DrawAndRelease has no release left
        // to finish and OffhandStrike no longer sees a draw.
        fireHoldTimer = fireHoldMult = 0.0f;
        hideAnimState = true;
        if (walker->lowerGunForClimb) {
            // Melee weapons are moved further than guns, -1.4 against -0.4. The offset goes back
            // to zero below once the weapon is no longer hidden.
            if (sights != nullptr) sights->climbMove = IsMelee() ? -1.4f : -0.4f;
            sprintState = false;
            canShoot = false;
        } else {
            // Hidden but not lowered for a climb, the weapon still counts as up; sprintReloadState
            // is left as it was.
            firingPose(false);
        }
        return;
    }

    if (hideAnimState) {
        // hideAnimState is cleared inside the innermost test, so if the mesh or its clips are
        // missing now, the restore is tried again on the next call.
        if (engine::GameObject* mesh = weaponMesh.get()) {
            if (auto* clips = mesh->GetComponent<engine::Animation>()) {
                // Back fully drawn at once, without replaying the draw.
                clips->CrossFade("Ready", 0.001f, engine::PlayMode::StopAll);
                if (engine::AnimationState* ready = clips->GetState("Ready")) ready->SetNormalizedTime(1.0f);
                hideAnimState = false;
            }
        }
    }
    if (sights != nullptr) sights->climbMove = 0.0f;

    const bool reloading = sights != nullptr && sights->reloading;
    const bool zoomed = PlayerZoomed();
    const bool fireHeld = InputComponent && InputComponent->fireHold;
    // What counts as moving depends on the mode: forward or backward input when sprinting is
    // forward only, any movement otherwise. Sideways input counts as well while prone, so a
    // sideways crawl lowers the weapon.
    const bool moveInput = (walker->forwardSprintOnly && vertical != 0.0f) ||
                           (!walker->forwardSprintOnly && walker->moving) ||
                           (horizontal != 0.0f && walker->prone);
    // Crawling lowers the weapon just as sprinting does. Holding fire keeps it up while sprinting
    // but not while prone, and zooming keeps up guns but not melee weapons. A short drop of up to
    // 0.75 metres doesn't raise it, unless the player jumped.
    const bool sprintPose = (walker->sprintActive || walker->prone) &&
                            (!reloading || walker->sprintReload) && !walker->crouched &&
                            (!zoomed || IsMelee()) && !walker->cancelSprint &&
                            (walker->grounded || !walker->jumping) &&
                            walker->fallingDistance <= kSprintFallLimit && (!fireHeld || walker->prone) &&
                            moveInput;
    if (sprintPose) {
        sprintState = false;
        canShoot = false;
    } else {
        firingPose(true);
    }
}

// Acts on changes alone: sprintAnimState holds the last direction played, and one clip serves both
// ways, forwards to lower the weapon and backwards to raise it.
void WeaponBehavior::UpdateSprintClip() {
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    engine::Animation* clips = AnimationComponent.get();
    // The component is looked up on first need and kept for later calls.
    if (clips == nullptr) {
        clips = gameObject().GetComponent<engine::Animation>();
        if (clips != nullptr) AnimationComponent = clips;
    }
    if (walker == nullptr || clips == nullptr) return;
    const player::Ironsights* sights = IronsightsComponent.get();
    PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    const bool reloading = sights != nullptr && sights->reloading;
    const float now = engine::time().time();
    const char* clipName = PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    const float clipSpeed = PistolSprintAnim ? 4.0f : 2.0f;
    engine::AnimationState* clip = clips->GetState(clipName);

    // A false canShoot is not enough. The weapon also stays up while reloading, crouched or
    // standing still, and while the player is still rising from prone, with the camera below its
    // standing height.
    const bool lowered = !canShoot && !walker->hideWeapon && !walker->crouched &&
                         !(walker->midPos < walker->standingCamHeight && walker->proneRisen) &&
                         !reloading && !walker->cancelSprint && walker->moving;
    if (lowered && !sprintAnimState) {
        if (inventory != nullptr) inventory->sprintSwitchTime = now;
        if (clip != nullptr) {
            // Played backwards, the clip's time can run below its start. Without the clamp, the
            // forward play would first have to make up that time and the weapon would lower late.
            if (clip->normalizedTime() < 0.0f) clip->SetNormalizedTime(0.0f);
            clip->speed = clipSpeed;
            clips->CrossFade(clipName, kSprintBlend);
        }
        sprintAnimState = true;
        if (inventory != nullptr && inventory->switching && reloading) {
            if (engine::GameObject* mesh = weaponMesh.get()) {
                if (auto* meshClips = mesh->GetComponent<engine::Animation>()) meshClips->CrossFade("Reload", kSprintBlend);
            }
        }
    } else if (!lowered && sprintAnimState) {
        if (inventory != nullptr) inventory->sprintSwitchTime = now;
        if (clip != nullptr) {
            // The same clamp at the other end: a time that ran on to 1.8 is brought back to 1, so
            // the raise starts at once.
            if (clip->normalizedTime() > 1.0f) clip->SetNormalizedTime(1.0f);
            clip->speed = -clipSpeed;  // the same clip played backwards raises the weapon
            clips->CrossFade(clipName, kSprintBlend);
        }
        sprintAnimState = false;
    }
}

void WeaponBehavior::HoldOrientation() {
    const float dt = engine::time().smoothDeltaTime;
    // A zero time step gives the smoothing nothing to advance by, and an unarmed player has no
    // weapon to hold.
    if (dt <= 0.0f || unarmed) return;
    // The axes are smoothed separately, and their velocities live in gunAngleVel between calls, so
    // a new target bends the motion instead of restarting it. The angle form takes the short way
    // round: from 350 to 10 it turns 20 degrees.
    gunAngles.x = engine::math::SmoothDampAngle(gunAngles.x, gunAnglesTarget.x, gunAngleVel.x, kGunAngleSmoothTime, dt);
    gunAngles.y = engine::math::SmoothDampAngle(gunAngles.y, gunAnglesTarget.y, gunAngleVel.y, kGunAngleSmoothTime, dt);
    gunAngles.z = engine::math::SmoothDampAngle(gunAngles.z, gunAnglesTarget.z, gunAngleVel.z, kGunAngleSmoothTime, dt);
    transform().SetLocalEulerAngles(gunAngles);
}

// Works out a small roll step from the mesh's present angle, the sway, the strafe and the bob,
// smooths it and turns the mesh about the muzzle's axis. The result is added to the mesh's
// rotation, so the next call measures from what this one left.
void WeaponBehavior::UpdateRoll() {
    const engine::Time& time = engine::time();
    if (!doWeaponRoll || time.timeScale <= 0.0f || time.deltaTime <= 0.0f) return;
    engine::GameObject* mesh = weaponMesh.get();
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (mesh == nullptr || walker == nullptr) return;
    const float dt = time.smoothDeltaTime;
    const player::Ironsights* sights = IronsightsComponent.get();
    const progress::FPSPlayer* fps = FPSPlayerComponent.get();
    const bool zoomed = PlayerZoomed();
    const bool reloading = sights != nullptr && sights->reloading;
    const bool canBackstab = fps != nullptr && fps->canBackstab;
    const float now = time.time();

    // The order sets priority: the run bob wins even while zoomed. Melee weapons and reloading
    // guns keep the walk bob when zoomed.
    if (walker->canRun) {
        rollBobAmt = sprintRollBob;
    } else if (zoomed && !reloading && !IsMelee()) {
        rollBobAmt = zoomRollBob;
    } else {
        rollBobAmt = walkRollBob;
    }
    rollSmoothSpeedAmt = zoomed && IsMelee() ? 0.2f : rollSmoothSpeed;
    if (now < shootStartTime + fireRate) {
        weapRollAmt = 0.0f;  // no block or backstab roll right after a shot
    } else if (zoomIsBlock && zoomed) {
        // A possible backstab takes precedence over the block's roll.
        weapRollAmt = canBackstab ? backstabRoll : blockRoll;
    } else {
        weapRollAmt = canBackstab ? backstabRoll : 0.0f;
    }
    // The weight follows the frame time: at 60 frames a second it is about 0.12, so strafing leans
    // the weapon in gradually.
    strafeSmoothed = engine::math::Lerp(strafeSmoothed, walker->inputX, dt * 7.0f);

    engine::Transform& meshTransform = mesh->transform();
    // How far the mesh is from its wanted roll. Wrapping matters: a reading of 350 against a
    // wanted 10 gives -20 rather than 340.
    rollNeutralAngle = Wrap180(meshTransform.localEulerAngles().z - (initialRollAngle + weapRollAmt));
    // The per-frame gains stay tied to a 60 Hz frame, as the roll was tuned.
    const float k = dt * 60.0f;
    // A share of the error per frame: at 60 frames a second k is 1, so -20 degrees with a speed of
    // 0.1 gives -2.
    float target = k * rollNeutralAngle * rollSmoothSpeedAmt;
    // Sway, strafe and bob are left out while aiming through the sights, where they would move the
    // aim. Weapons that block on zoom keep them.
    if (!zoomed || zoomIsBlock) {
        const float side = sights != nullptr ? sights->side : 0.0f;
        float bob = 0.0f;
        if (sights != nullptr && sights->HorizontalBob) bob = sights->HorizontalBob->dampOrg;
        target += k * side * rollSwayAmt - k * strafeSmoothed * strafeRoll + k * (-2.5f * bob * rollBobAmt);
    } else {
        // Turning about a pivot also shifts the mesh, so while aiming it is eased back to its
        // initial position by at most 0.05 units a second.
        meshTransform.SetLocalPosition(
            engine::math::MoveTowards(meshTransform.localPosition(), weaponMeshInitalPos, dt * 0.05f));
    }
    // Using the frame time as the smooth time as well keeps the lag to about a frame, enough to
    // take the edge off sudden jumps.
    rollRot = engine::math::SmoothDampAngle(rollRot, target, rollVel, dt, dt);

    // The roll turns about the muzzle flash, or the shot origin if there is none; with neither,
    // the mesh isn't turned.
    const engine::Transform* pivot = muzzleFlash.get();
    if (pivot == nullptr) pivot = shotOrigin.get();
    if (pivot != nullptr) meshTransform.RotateAround(pivot->position(), pivot->forward(), rollRot);
}

// Gives a shot two effects: a random jolt to the camera's rotation, and a climb added to the mouse
// look's recoil. Third person gets neither.
void WeaponBehavior::WeaponKick() {
    const player::CameraControl* control = CameraControlComponent.get();
    if (control != nullptr && control->thirdPersonActive) return;
    engine::Transform* camera = mainCamTransform.get();
    if (camera == nullptr) return;
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool prone = walker != nullptr && walker->prone;
    const bool crouched = walker != nullptr && walker->crouched;

    kickUpAmt = kickUp;
    kickSideAmt = kickSide;
    // Zooming or lying prone spares guns the hip factor, but a melee weapon gets it in any stance.
    // A kickUp of 2 becomes 3.5 from the hip and 5.5 when crouch-walking.
    if (!((PlayerZoomed() || prone) && !IsMelee())) {
        // From the hip the kick is larger, and larger again when crouch-walking.
        const float factor = crouched && (horizontal != 0.0f || vertical != 0.0f) ? 2.75f : 1.75f;
        kickUpAmt *= factor;
        kickSideAmt *= factor;
    }
    engine::Random& random = world().random();
    // The sideways part can go either way, while the upward part stays between 1.5 and 2 times its
    // amount: 3.5 gives 5.25 to 7.
    const float side = random.Range(-2.0f * kickSideAmt, 2.0f * kickSideAmt);
    const float up = random.Range(1.5f * kickUpAmt, 2.0f * kickUpAmt);

    kickRotation = engine::math::Euler(camera->localEulerAngles() - engine::Vec3(up, side, 0.0f));
    // A tenth of the way is applied per shot, so an upward kick of 6 turns the camera by about 0.6
    // degrees.
    camera->SetLocalRotation(engine::math::Slerp(camera->localRotation(), kickRotation, 0.1f));

    float growth = prone ? 0.5f : 1.2f;
    // Past the free shots the growth rises with the length of the burst. With shotsBeforeRecoil 4,
    // viewKickIncrease 1.2 and bulletsJustFired 8 it is 5 to the power 1, so 5. Prone keeps its
    // low 0.5 throughout.
    if (useRecoilIncrease && bulletsJustFired > shotsBeforeRecoil && !prone) {
        growth = std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil), 1.2f / viewKickIncrease);
    }
    player::SmoothMouseLook* look = MouseLookComponent.get();
    // Dead-zone aiming gets the camera jolt above but no climb.
    if (!useViewClimb || look == nullptr || look->dzAiming) return;
    if (viewClimbUp > 0.0f) {
        // With up 6 and viewClimbUp 2 the climb is 6 * 0.125 * 2 = 1.5. With recoil increase on
        // and growth still 1.2, it shrinks to 0.3 and then grows with the burst.
        float climb = up * 0.125f * viewClimbUp;
        if (useRecoilIncrease) climb *= growth / 6.0f;
        look->recoilY += climb;
    }
    if (viewClimbSide > 0.0f || viewClimbRight > 0.0f) {
        // viewClimbRight is a steady pull, the same for each shot, while the side term varies in
        // sign, so a weapon can drift one way and still shake.
        float climb = viewClimbRight + side * 0.25f * viewClimbSide;
        if (useRecoilIncrease) climb *= growth * 0.5f;
        look->recoilX += climb;
    }
}

}  // namespace weapons
