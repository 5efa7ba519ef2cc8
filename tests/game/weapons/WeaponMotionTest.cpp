// The held weapon's motion: the pose it takes (and when firing may resume after a sprint), the
// sprint clip, the aim ray and the third-person shrink, the orientation it holds, the roll after
// a shot, and the kick and view climb of each shot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/weapons/HeldWeaponFixture.h"

namespace weapons::test {
namespace {

// Each test puts a held weapon's surroundings into a known state, calls one step of its motion
// directly and reads back the fields that step wrote. Inputs go in through the walker, the sights
// and zoom state, the view control or the weapon's own settings; results come out in the weapon,
// the sights, the inventory, the look component or the transforms. Pose tests pass the clock time
// to PoseFrame, and the sprint clip step follows it because it acts on the pose just chosen. Table
// tests construct a new HeldPlayer for each case, while the others use this class as their
// fixture.
class WeaponMotionTest : public HeldPlayer, public ::testing::Test {};

// Each case names one posture and whether the weapon may fire in it. Sprinting alone gives false,
// so a case that adds one flag to a sprint and expects true shows that this flag breaks the sprint
// pose.
TEST(WeaponMotion, PoseFollowsThePlayersPostureAndInputs) {
    struct Case {
        const char* what;
        std::function<void(HeldPlayer&)> setUp;
        bool canShoot;
    };
    const Case cases[] = {
        {"standing still", [](HeldPlayer&) {}, true},
        {"sprinting forward", [](HeldPlayer& t) { t.Sprinting(); }, false},
        {"a gun raised to the sights", [](HeldPlayer& t) { t.Sprinting(); t.fps->zoomed = true; }, true},
        {"a melee weapon held in block", [](HeldPlayer& t) {
             // These are the settings of the case before plus a swing delay above zero, which is
             // how the tests turn the gun into a melee weapon. Zoom brings a gun up to fire, but
             // leaves a melee weapon unable to.
             t.Sprinting();
             t.fps->zoomed = true;
             t.weapon->meleeSwingDelay = 0.4f;
         }, false},
        {"crawling prone sideways, forward-only sprint", [](HeldPlayer& t) {
             // Sprinting is not called here: lying prone with sideways input is enough to lower
             // the weapon.
             t.walker->prone = true;
             t.walker->inputX = 1.0f;
         }, false},
        {"crouch-running", [](HeldPlayer& t) { t.Sprinting(); t.walker->crouched = true; }, true},
        {"falling more than 0.75 m", [](HeldPlayer& t) { t.Sprinting(); t.walker->fallingDistance = 0.8f; }, true},
        {"falling 0.75 m", [](HeldPlayer& t) { t.Sprinting(); t.walker->fallingDistance = 0.75f; }, false},
        {"holding fire while sprinting", [](HeldPlayer& t) { t.Sprinting(); t.input->fireHold = true; }, true},
        {"holding fire while crawling", [](HeldPlayer& t) {
             // Holding fire frees the weapon from a sprint, as the case above shows, but not from
             // a crawl.
             t.walker->prone = true;
             t.walker->inputX = 1.0f;
             t.input->fireHold = true;
         }, false},
        {"reloading while sprinting", [](HeldPlayer& t) { t.Sprinting(); t.sights->reloading = true; }, true},
        {"reloading with sprint reloads allowed", [](HeldPlayer& t) {
             // Compare the case before: a reload normally ends the sprint pose, and sprintReload
             // makes the weapon stay lowered through it.
             t.Sprinting();
             t.sights->reloading = true;
             t.walker->sprintReload = true;
         }, false},
        {"a cancelled sprint", [](HeldPlayer& t) { t.Sprinting(); t.walker->cancelSprint = true; }, true},
        {"jumping in the air", [](HeldPlayer& t) {
             t.Sprinting();
             t.walker->grounded = false;
             t.walker->jumping = true;
         }, true},
        {"sprint held without moving forward", [](HeldPlayer& t) {
             // Sprint is still active, but the movement is purely sideways, and without forward
             // input the sprint pose is not taken.
             t.Sprinting();
             t.walker->inputY = 0.0f;
             t.walker->inputX = 1.0f;
         }, true},
        {"hidden, not climbing", [](HeldPlayer& t) {
             // Hiding lowers the weapon just when lowerGunForClimb is set as well. The last case
             // leaves that flag as the fixture has it and gets the lowered pose.
             t.walker->hideWeapon = true;
             t.walker->lowerGunForClimb = false;
         }, true},
        {"hidden while climbing", [](HeldPlayer& t) { t.walker->hideWeapon = true; }, false},
    };
    for (const Case& c : cases) {
        // A new player for each case keeps the flags set by one entry from leaking into the next.
        HeldPlayer fresh;
        c.setUp(fresh);
        fresh.PoseFrame(1.0f);
        EXPECT_EQ(fresh.weapon->canShoot, c.canShoot) << c.what;
        EXPECT_EQ(fresh.weapon->sprintState, c.canShoot) << c.what << ": sprintState goes with canShoot";
    }
}

TEST_F(WeaponMotionTest, ClimbLowersTheSightsByTheWeaponKind) {
    walker->hideWeapon = true;
    PoseFrame(1.0f);
    EXPECT_FLOAT_EQ(sights->climbMove, -0.4f) << "a gun";
    weapon->meleeSwingDelay = 0.3f;
    PoseFrame(1.1f);
    EXPECT_FLOAT_EQ(sights->climbMove, -1.4f) << "a melee weapon";
    walker->hideWeapon = false;
    PoseFrame(1.2f);
    EXPECT_FLOAT_EQ(sights->climbMove, 0.0f) << "back up after the climb";
}

TEST_F(WeaponMotionTest, LeavingTheSprintPoseStampsTheRecoveryTimeOnce) {
    PoseFrame(0.5f);
    // The baseline is read after one settled frame, so the later comparison does not depend on
    // what value the field starts with.
    const float settled = weapon->recoveryTime;
    Sprinting();
    PoseFrame(1.0f);
    PoseFrame(2.0f);
    EXPECT_FALSE(weapon->canShoot);
    EXPECT_FLOAT_EQ(weapon->recoveryTime, settled) << "sprinting stamps nothing";
    // The change from lowered to raised happens between the frames at 2.0 and 2.5, and the stamp
    // takes the time of the later one.
    walker->sprintActive = false;
    PoseFrame(2.5f);
    EXPECT_TRUE(weapon->canShoot);
    EXPECT_FLOAT_EQ(weapon->recoveryTime, 2.5f) << "the frame the weapon came back up";
    PoseFrame(3.0f);
    EXPECT_FLOAT_EQ(weapon->recoveryTime, 2.5f) << "staying up stamps nothing more";
    // The climb pose counts as a lowered pose too.
    walker->hideWeapon = true;
    // The frame at 4.0 puts the weapon in the climb pose, and 4.5 is the first frame with it
    // raised again, so 4.5 is the new stamp.
    PoseFrame(4.0f);
    walker->hideWeapon = false;
    PoseFrame(4.5f);
    EXPECT_FLOAT_EQ(weapon->recoveryTime, 4.5f);
}

// With lowerGunForClimb off, a hidden weapon still counts as able to shoot, yet the flag must
// survive that frame. It is cleared on the next frame, once the weapon is no longer hidden.
TEST_F(WeaponMotionTest, FiringPoseClearsTheSprintReloadButAHiddenWeaponKeepsIt) {
    weapon->sprintReloadState = true;
    walker->hideWeapon = true;
    walker->lowerGunForClimb = false;
    PoseFrame(1.0f);
    EXPECT_TRUE(weapon->sprintReloadState);
    walker->hideWeapon = false;
    PoseFrame(1.1f);
    EXPECT_FALSE(weapon->sprintReloadState);
}

TEST_F(WeaponMotionTest, HidingDropsTheDrawAndTheWeaponComesBackFullyDrawn) {
    // The clip is added first because the end of the test looks up its state. At a length of 0.8
    // s, a normalized time of 1 means 0.8 s into the clip.
    AddClip(*meshClips, "Ready", 0.8f);
    weapon->fireOnReleaseState = true;
    weapon->fireHoldTimer = 1.5f;
    weapon->fireHoldMult = 0.5f;
    // Hiding has to cancel a half-made draw: the release flag and the hold multiplier set just
    // above must both be gone after one frame.
    walker->hideWeapon = true;
    PoseFrame(1.0f);
    EXPECT_TRUE(weapon->hideAnimState);
    EXPECT_FALSE(weapon->fireOnReleaseState);
    EXPECT_EQ(weapon->fireHoldMult, 0.0f);
    walker->hideWeapon = false;
    PoseFrame(1.1f);
    EXPECT_FALSE(weapon->hideAnimState);
    ASSERT_NE(meshClips->GetState("Ready"), nullptr);
    EXPECT_FLOAT_EQ(meshClips->GetState("Ready")->normalizedTime(), 1.0f) << "the end of the draw at once";
    EXPECT_TRUE(meshClips->IsPlaying("Ready"));
}

TEST(WeaponMotion, SprintClipBlendsInForwardAndOutBackwardsStampingTheSwitch) {
    struct Case {
        bool pistol;
        const char* clip;
        float speed;
    };
    // The weapon's flag decides both which clip is driven and how fast: 2 for the rifle clip and 4
    // for the pistol clip, with the sign giving the direction.
    for (const Case& c : {Case{false, "RifleSprinting", 2.0f}, Case{true, "PistolSprinting", 4.0f}}) {
        HeldPlayer t;
        HeldPlayer::AddClip(*t.gunClips, c.clip);
        t.weapon->PistolSprintAnim = c.pistol;
        t.Sprinting();
        // PoseFrame must come first, as it settles whether the weapon is in the sprint pose and
        // sets the clock. UpdateSprintClip then reacts to the change and stamps that time, here
        // 1.0 and later 2.0.
        t.PoseFrame(1.0f);
        t.weapon->UpdateSprintClip();
        EXPECT_TRUE(t.weapon->sprintAnimState) << c.clip;
        EXPECT_FLOAT_EQ(t.gunClips->GetState(c.clip)->speed, c.speed) << c.clip;
        EXPECT_FLOAT_EQ(t.inventory->sprintSwitchTime, 1.0f) << c.clip;
        t.walker->sprintActive = false;
        t.PoseFrame(2.0f);
        t.weapon->UpdateSprintClip();
        EXPECT_FALSE(t.weapon->sprintAnimState) << c.clip;
        EXPECT_FLOAT_EQ(t.gunClips->GetState(c.clip)->speed, -c.speed) << c.clip << " plays backwards";
        EXPECT_FLOAT_EQ(t.inventory->sprintSwitchTime, 2.0f) << c.clip;
    }
}

TEST_F(WeaponMotionTest, AimRayRunsAlongTheHolderAndThirdPersonShrinksTheMesh) {
    // A yaw of 90 degrees turns the forward axis from z to x, so the look direction should come
    // out as (1, 0, 0). The origin is taken from the camera's position instead, which is why the
    // two objects are set separately.
    holderObj.transform().SetLocalRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    cameraObj.transform().SetPosition(engine::Vec3(1.0f, 2.0f, 3.0f));
    // Leaving third person restores this stored scale, so it needs a known value before the mesh
    // is shrunk to 0.001.
    weapon->initialWeaponMeshScale = engine::Vec3(1.0f);
    walker->inputX = -1.0f;
    walker->inputY = 0.5f;
    weapon->UpdateAimRay();
    EXPECT_EQ(weapon->horizontal, -1.0f);
    EXPECT_EQ(weapon->vertical, 0.5f);
    EXPECT_EQ(weapon->weaponRay.origin, engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(weapon->weaponLookDirection.x, 1.0f, 1e-5f);
    EXPECT_NEAR(weapon->weaponLookDirection.z, 0.0f, 1e-5f);

    control->thirdPersonActive = true;
    weapon->UpdateAimRay();
    EXPECT_TRUE(weapon->thirdpersonState);
    EXPECT_EQ(meshObj.transform().localScale(), engine::Vec3(0.001f));
    control->thirdPersonActive = false;
    weapon->UpdateAimRay();
    EXPECT_FALSE(weapon->thirdpersonState);
    EXPECT_EQ(meshObj.transform().localScale(), engine::Vec3(1.0f));
}

TEST_F(WeaponMotionTest, OrientationSettlesOnItsTargetAndTheUnarmedSlotIsLeftAlone) {
    weapon->gunAnglesTarget = engine::Vec3(0.0f, 20.0f, 0.0f);
    // The smoothing step depends on the frame time, which is fixed here by hand. The 240 calls
    // below then stand for four seconds, long enough to come within 0.01 degrees of the target.
    world.time().smoothDeltaTime = 1.0f / 60.0f;
    weapon->HoldOrientation();
    const float firstStep = weapon->gunAngles.y;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 20.0f) << "smoothed, not snapped";
    for (int i = 0; i < 240; ++i) weapon->HoldOrientation();
    EXPECT_NEAR(weapon->gunAngles.y, 20.0f, 0.01f);
    EXPECT_NEAR(gunObj.transform().localEulerAngles().y, 20.0f, 0.01f);

    // The target goes back to 0, so an update would start pulling the angle away from 20. Staying
    // at 20 shows that the call leaves an unarmed weapon alone.
    weapon->unarmed = true;
    weapon->gunAnglesTarget = engine::Vec3(0.0f);
    weapon->HoldOrientation();
    EXPECT_NEAR(weapon->gunAngles.y, 20.0f, 0.01f);
}

TEST_F(WeaponMotionTest, BlockAndBackstabRollWaitsOneFireRateAfterAShot) {
    world.time().deltaTime = world.time().smoothDeltaTime = 1.0f / 60.0f;
    fps->canBackstab = true;
    // A shot at 1.0 with a fire rate of 0.5 holds the roll back until 1.5, so the check at 1.2
    // falls inside the wait and the one at 1.6 after it.
    weapon->fireRate = 0.5f;
    weapon->shootStartTime = 1.0f;
    At(1.2f);
    weapon->UpdateRoll();
    EXPECT_EQ(weapon->weapRollAmt, 0.0f) << "within one fire rate of the shot";
    At(1.6f);
    weapon->UpdateRoll();
    EXPECT_EQ(weapon->weapRollAmt, weapon->backstabRoll);
    fps->canBackstab = false;
    weapon->UpdateRoll();
    EXPECT_EQ(weapon->weapRollAmt, 0.0f);
    // The block roll is tested with backstab already off, so the two sources cannot be confused.
    // It takes the zoom state together with zoomIsBlock.
    weapon->zoomIsBlock = true;
    fps->zoomed = true;
    weapon->UpdateRoll();
    EXPECT_EQ(weapon->weapRollAmt, weapon->blockRoll) << "a raised block";
}

TEST_F(WeaponMotionTest, RollFollowsStrafingAboutTheMuzzle) {
    world.time().deltaTime = world.time().smoothDeltaTime = 1.0f / 60.0f;
    engine::GameObject& flash = world.CreateObject("Flash", &meshObj.transform());
    flash.transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, 0.5f));
    // The muzzle flash sits half a unit in front of the mesh and gives the roll a pivot away from
    // the mesh's own origin.
    weapon->muzzleFlash = flash.transform();
    weapon->weapRollAmt = 0.0f;
    walker->inputX = 1.0f;
    At(5.0f);
    // Strafing is smoothed, so one call would not reach the full value. Thirty calls make half a
    // second at the frame time set above.
    for (int i = 0; i < 30; ++i) weapon->UpdateRoll();
    EXPECT_GT(weapon->strafeSmoothed, 0.9f);
    EXPECT_LT(weapon->rollRot, 0.0f) << "strafing right rolls the weapon against the step";
    EXPECT_NE(meshObj.transform().localEulerAngles().z, 0.0f);

    // The strafe input is still held, so the unchanged angle shows that switching the roll off
    // freezes the last rotation and does not reset it to zero.
    const float rolled = meshObj.transform().localEulerAngles().z;
    weapon->doWeaponRoll = false;
    weapon->UpdateRoll();
    EXPECT_EQ(meshObj.transform().localEulerAngles().z, rolled) << "rolling switched off";
}

// The factor multiplies a base kick of 7 up and 2 sideways. From the hip that makes 7 * 1.75 =
// 12.25 and 2 * 1.75 = 3.5; crouch-walking gives 19.25 and 5.5.
TEST(WeaponMotion, KickAmountsDependOnAimPostureAndMovement) {
    struct Case {
        const char* what;
        std::function<void(HeldPlayer&)> setUp;
        float factor;
    };
    const Case cases[] = {
        {"through the sights", [](HeldPlayer& t) { t.fps->zoomed = true; }, 1.0f},
        {"prone", [](HeldPlayer& t) { t.walker->prone = true; }, 1.0f},
        {"from the hip", [](HeldPlayer&) {}, 1.75f},
        {"crouch-walking", [](HeldPlayer& t) {
             t.walker->crouched = true;
             // Movement is written straight into the weapon, because UpdateAimRay, which copies it
             // from the walker's input, is not called in this test.
             t.weapon->vertical = 1.0f;
         }, 2.75f},
        {"a melee weapon through the sights", [](HeldPlayer& t) {
             // Sights steady a gun to a factor of 1, but a melee weapon keeps the hip factor of
             // 1.75 even when zoomed.
             t.fps->zoomed = true;
             t.weapon->meleeSwingDelay = 0.2f;
         }, 1.75f},
    };
    for (const Case& c : cases) {
        HeldPlayer t;
        c.setUp(t);
        // The direction of each kick has a random share, so the bounds are tried over twenty
        // shots. The camera is put back to no rotation each time, otherwise the kicks would add up
        // and break the limits.
        for (int shot = 0; shot < 20; ++shot) {
            t.cameraObj.transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            t.weapon->WeaponKick();
            EXPECT_FLOAT_EQ(t.weapon->kickUpAmt, 7.0f * c.factor) << c.what;
            EXPECT_FLOAT_EQ(t.weapon->kickSideAmt, 2.0f * c.factor) << c.what;
            // The camera moves a tenth of the way towards the kick: up (negative pitch) by
            // 1.5 .. 2 times the amount, sideways by at most twice it.
            const engine::Vec3 target = engine::math::EulerAngles(t.weapon->kickRotation);
            // Euler angles may come back in the range 0 to 360, so an upward pitch of -21 can read
            // as 339 and is turned into 21. From the hip the result must lie between 18.375 and
            // 24.5.
            const float up = target.x > 180.0f ? 360.0f - target.x : -target.x;
            EXPECT_GE(up, 1.5f * t.weapon->kickUpAmt - 1e-3f) << c.what;
            EXPECT_LE(up, 2.0f * t.weapon->kickUpAmt + 1e-3f) << c.what;
            // The yaw is folded into -180 to 180 in the same way, so a small kick to the left is
            // not taken for a turn of nearly 360 degrees.
            const float side = target.y > 180.0f ? target.y - 360.0f : target.y;
            EXPECT_LE(std::abs(side), 2.0f * t.weapon->kickSideAmt + 1e-3f) << c.what;
            EXPECT_LT(t.cameraObj.transform().forward().y, 0.0f + 1.0f) << c.what;
            EXPECT_GT(engine::math::Angle(t.cameraObj.transform().localRotation(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f)),
                      0.0f) << c.what;
        }
    }
}

// View climb is switched on explicitly, so the zero recoil is due to third person and not to a
// feature that was off.
TEST_F(WeaponMotionTest, ThirdPersonShotsDoNotKickTheCamera) {
    control->thirdPersonActive = true;
    weapon->useViewClimb = true;
    weapon->WeaponKick();
    EXPECT_EQ(cameraObj.transform().localRotation(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(look->recoilX, 0.0f);
}

TEST(WeaponMotion, ViewClimbGrowsInLongBurstsAndIsHalvedProne) {
    struct Case {
        const char* what;
        int bulletsJustFired;
        bool prone;
        bool recoilIncrease;
        float growth;  // factor on the steady rightward climb
    };
    // This comes to about 2.12. The sixth shot of a standing burst should therefore climb 0.75 *
    // 2.12 * 0.5, about 0.80, against 0.45 for the fourth shot and 0.1875 for the sixth one prone.
    const float grown = std::pow(3.0f, 1.2f / 1.75f);
    const Case cases[] = {
        {"the sixth shot of a burst", 6, false, true, grown * 0.5f},
        {"the fourth shot of a burst", 4, false, true, 1.2f * 0.5f},
        {"the sixth shot, prone", 6, true, true, 0.5f * 0.5f},
        {"no growth", 6, false, false, 1.0f},
    };
    for (const Case& c : cases) {
        HeldPlayer t;
        t.weapon->useViewClimb = true;
        t.weapon->viewClimbSide = 0.0f;  // only the steady part, which has no random share
        t.weapon->useRecoilIncrease = c.recoilIncrease;
        t.weapon->bulletsJustFired = c.bulletsJustFired;
        t.walker->prone = c.prone;
        t.weapon->WeaponKick();
        EXPECT_NEAR(t.look->recoilX, 0.75f * c.growth, 1e-5f) << c.what;
        // The sideways climb is checked against an exact value, the upward climb just for its
        // sign.
        EXPECT_GT(t.look->recoilY, 0.0f) << c.what;
    }
    // View climb is on here as well, so dead-zone aiming alone must keep both recoil values at
    // zero.
    HeldPlayer deadZone;
    deadZone.look->dzAiming = true;
    deadZone.weapon->useViewClimb = true;
    deadZone.weapon->WeaponKick();
    EXPECT_EQ(deadZone.look->recoilX, 0.0f) << "dead-zone aiming takes no climb";
    EXPECT_EQ(deadZone.look->recoilY, 0.0f);
}

}  // namespace
}  // namespace weapons::test
