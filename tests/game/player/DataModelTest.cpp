// The player components come up with the defaults of the game's tuning tables.
#include "tests/game/DataModelDefaults.h"

namespace game::test {
namespace {

// Pins the values that freshly made player components start with, as tables of component type,
// field name and expected value passed to ExpectDefaults. Types and fields are given as strings,
// so renaming a field or changing a default means changing its row here too. The walker's plain
// state is built in loops, because whole groups of fields share one value. The last test asks the
// type registry directly whether a component can be created by name. The tests share no state and
// can run in any order.
TEST(PlayerDataModel, InputControlDefaults) {
    // The kind of the expected value follows the field: nullptr for a reference not yet set, true
    // or false for a flag, a number for a tuning value and a braced list for a vector. The dead
    // zone of 0.25 is also what the stick cases in the input tests are worked out from: a stick at
    // 0.25 reads as zero and one at 0.625 as 0.5.
    ExpectDefaults({
        {"InputControl", "FPSPlayerComponent", nullptr},
        {"InputControl", "moveHold", false},
        {"InputControl", "movePress", false},
        {"InputControl", "throwHold", false},
        {"InputControl", "deadzone", 0.25},
        {"InputControl", "moveInput", {0.0, 0.0}},
        {"InputControl", "lookInput", {0.0, 0.0}},
        {"InputControl", "xbdpLstate", false},
        {"InputControl", "xbdpRstate", false},
        {"InputControl", "xbdpUstate", false},
        {"InputControl", "xbdpDstate", false},
    });
}

TEST(PlayerDataModel, SmoothMouseLookDefaults) {
    // The yaw limits span a full turn either way, while pitch stops at 85 degrees, short of
    // straight up or down. With these limits ClampAngle turns a yaw of 370 into 10 and a pitch of
    // 100 into 85. sensitivity and sensitivityAmt are separate fields that start out equal, so a
    // change to one default needs a look at the other row.
    ExpectDefaults({
        {"SmoothMouseLook", "InputComponent", nullptr},
        {"SmoothMouseLook", "playerObj", nullptr},
        {"SmoothMouseLook", "sensitivity", 4.0},
        {"SmoothMouseLook", "sensitivityAmt", 4.0},
        {"SmoothMouseLook", "minimumX", -360.0},
        {"SmoothMouseLook", "maximumX", 360.0},
        {"SmoothMouseLook", "minimumY", -85.0},
        {"SmoothMouseLook", "maximumY", 85.0},
        {"SmoothMouseLook", "rotationX", 0.0},
        {"SmoothMouseLook", "rotationY", 0.0},
        {"SmoothMouseLook", "smoothSpeed", 0.35},
        {"SmoothMouseLook", "playerMovedTime", 0.0},
        {"SmoothMouseLook", "myTransform", nullptr},
        {"SmoothMouseLook", "recoilX", 0.0},
        {"SmoothMouseLook", "recoilY", 0.0},
        {"SmoothMouseLook", "dzAiming", false},
        {"SmoothMouseLook", "invertVerticalLook", false},
        {"SmoothMouseLook", "thirdPerson", false},
        {"SmoothMouseLook", "tpIdleCamRotate", false},
    });
}

// Covers the walker's tuning values and switches; the state that changes during play has its own
// test below.
TEST(PlayerDataModel, FPSRigidBodyWalkerTuningDefaults) {
    // The fields ending in Percentage hold fractions of one, not values up to 100: 0.6 means 60
    // percent. diagonalStrafeAmt is 1 divided by the square root of 2: full forward and full
    // sideways input together have a length of about 1.414, and 1.414 times 0.7071 is about 1. The
    // camera heights go down with the posture, 0.89 standing, 0.45 crouching and -0.2 prone, and
    // the capsule goes from 2.0 standing to 1.25 crouching. crouchtrue and crouchfalse are
    // references and start out null.
    ExpectDefaults({
        {"FPSRigidBodyWalker", "walkSpeed", 4.0},
        {"FPSRigidBodyWalker", "sprintSpeed", 9.0},
        {"FPSRigidBodyWalker", "swimSpeed", 4.0},
        {"FPSRigidBodyWalker", "moveSpeedMult", 1.0},
        {"FPSRigidBodyWalker", "jumpSpeed", 4.0},
        {"FPSRigidBodyWalker", "climbSpeed", 4.0},
        {"FPSRigidBodyWalker", "InputLerpSpeed", 12.0},
        {"FPSRigidBodyWalker", "diagonalStrafeAmt", 0.7071},
        {"FPSRigidBodyWalker", "backwardSpeedPercentage", 0.6},
        {"FPSRigidBodyWalker", "crouchSpeedPercentage", 0.55},
        {"FPSRigidBodyWalker", "proneSpeedPercentage", 0.45},
        {"FPSRigidBodyWalker", "strafeSpeedPercentage", 0.8},
        {"FPSRigidBodyWalker", "zoomSpeedPercentage", 0.6},
        {"FPSRigidBodyWalker", "speedAmtX", 1.0},
        {"FPSRigidBodyWalker", "speedAmtY", 1.0},
        {"FPSRigidBodyWalker", "crouchSpeedAmt", 1.0},
        {"FPSRigidBodyWalker", "proneSpeedAmt", 1.0},
        {"FPSRigidBodyWalker", "zoomSpeedAmt", 1.0},
        {"FPSRigidBodyWalker", "zoomSpeed", false},
        {"FPSRigidBodyWalker", "allowSprinting", true},
        {"FPSRigidBodyWalker", "allowCrouch", true},
        {"FPSRigidBodyWalker", "allowProne", true},
        {"FPSRigidBodyWalker", "allowJumping", true},
        {"FPSRigidBodyWalker", "allowLeaning", true},
        {"FPSRigidBodyWalker", "sprintMode", 2},
        {"FPSRigidBodyWalker", "sprintDelay", 0.4},
        {"FPSRigidBodyWalker", "limitedSprint", true},
        {"FPSRigidBodyWalker", "sprintRegenWait", true},
        {"FPSRigidBodyWalker", "staminaForSprint", 5.0},
        {"FPSRigidBodyWalker", "sprintRegenTime", 3.0},
        {"FPSRigidBodyWalker", "catchBreathSound", true},
        {"FPSRigidBodyWalker", "forwardSprintOnly", true},
        {"FPSRigidBodyWalker", "jumpCancelsSprint", false},
        {"FPSRigidBodyWalker", "sprintReload", false},
        {"FPSRigidBodyWalker", "leanDistance", 0.75},
        {"FPSRigidBodyWalker", "standLeanAmt", 1.0},
        {"FPSRigidBodyWalker", "crouchLeanAmt", 1.0},
        {"FPSRigidBodyWalker", "leanFactorAmt", 1.0},
        {"FPSRigidBodyWalker", "lowerGunForClimb", true},
        {"FPSRigidBodyWalker", "lowerGunForSwim", true},
        {"FPSRigidBodyWalker", "lowerGunForHold", true},
        {"FPSRigidBodyWalker", "holdBreathDuration", 15.0},
        {"FPSRigidBodyWalker", "drownDamage", 7.0},
        {"FPSRigidBodyWalker", "slopeLimit", 40},
        {"FPSRigidBodyWalker", "lowerMoveFriction", true},
        {"FPSRigidBodyWalker", "verticalSpeedLimit", 9.0},
        {"FPSRigidBodyWalker", "fallDamageThreshold", 5.5},
        {"FPSRigidBodyWalker", "fallDamageMultiplier", 2.0},
        {"FPSRigidBodyWalker", "verticalSpeedAmt", 4.0},
        {"FPSRigidBodyWalker", "antiBunnyHopFactor", 0.35},
        {"FPSRigidBodyWalker", "midPos", 0.9},
        {"FPSRigidBodyWalker", "eyeHeight", -0.4},
        {"FPSRigidBodyWalker", "standingCamHeight", 0.89},
        {"FPSRigidBodyWalker", "crouchingCamHeight", 0.45},
        {"FPSRigidBodyWalker", "proneCamHeight", -0.2},
        {"FPSRigidBodyWalker", "standingCapsuleheight", 2.0},
        {"FPSRigidBodyWalker", "crouchingCapsuleHeight", 1.25},
        {"FPSRigidBodyWalker", "capsuleCastHeight", 0.75},
        {"FPSRigidBodyWalker", "capsuleCastDist", 0.4},
        {"FPSRigidBodyWalker", "rayCastHeight", 2.6},
        {"FPSRigidBodyWalker", "capsuleCheckRadius", 0.5},
        {"FPSRigidBodyWalker", "maxVelocityChange", 5},
        {"FPSRigidBodyWalker", "crouchtrue", nullptr},
        {"FPSRigidBodyWalker", "crouchfalse", nullptr},
    });
}

// The state other components poll starts out idle: no posture, no sprint, no input.
TEST(PlayerDataModel, FPSRigidBodyWalkerStateStartsIdle) {
    // Rows are collected from three loops and checked in one call at the end: 21 flags, 6 numbers
    // and 9 references make 36 rows.
    std::vector<DefaultCase> cases;
    // grounded is in this list too: a new walker does not count as standing on the ground until
    // something sets the flag.
    for (const char* flag :
         {"grounded", "moving", "sprintActive", "canRun", "cancelSprint", "crouched", "prone",
          "proneMove", "proneRisen", "crouchRisen", "jumping", "falling", "inWater", "swimming",
          "holdingBreath", "belowWater", "drowning", "climbing", "holdingObject", "hideWeapon",
          "playerParented"}) {
        // The row holds a real false here, 0.0 in the next loop and nullptr in the last one; a
        // field belongs in the loop that matches its kind.
        cases.push_back({"FPSRigidBodyWalker", flag, false});
    }
    // Both the raw and the smoothed inputs start at zero, so smoothing has no jump to catch up
    // with.
    for (const char* value : {"fallingDistance", "inputX", "inputY", "inputXSmoothed",
                              "inputYSmoothed", "leanAmt"}) {
        cases.push_back({"FPSRigidBodyWalker", value, 0.0});
    }
    // References to the walker's own parts and to other components start out null, so nothing may
    // rely on them before they have been assigned.
    for (const char* ref : {"capsule", "VisibleBody", "leanObj", "leanCol", "InputComponent",
                            "FPSPlayerComponent", "MouseLookComponent", "FootstepsComponent",
                            "mainCamObj"}) {
        cases.push_back({"FPSRigidBodyWalker", ref, nullptr});
    }
    ExpectDefaults(cases);
}

// Covers components of which the player side needs just a few fields, grouped by type in one
// table.
TEST(PlayerDataModel, StandInDefaults) {
    // fadeColor has four parts, and its last one, the alpha, is 1: the fade starts as opaque
    // black. colorMode is an enumeration and is expected by the name of its value. The landing
    // clips of Footsteps start out null and have to be assigned before a landing can be heard.
    ExpectDefaults({
        {"CameraControl", "playerObj", nullptr},
        {"CameraControl", "weaponObj", nullptr},
        {"CameraControl", "gun", nullptr},
        {"CameraControl", "thirdPersonActive", false},
        {"CameraControl", "rotating", false},
        {"CameraControl", "zoomDistance", 0.0},
        {"CameraControl", "FPSWalkerComponent", nullptr},
        {"CameraControl", "FPSPlayerComponent", nullptr},
        {"Ironsights", "reloading", false},
        {"Ironsights", "gun", nullptr},
        {"Ironsights", "gunObj", nullptr},
        {"Ironsights", "WeaponBehaviorComponent", nullptr},
        {"Ironsights", "switchMove", 0.0},
        {"Ironsights", "climbMove", 0.0},
        {"Ironsights", "side", 0.0},
        {"Ironsights", "HorizontalBob", nullptr},
        {"Ironsights", "crosshair", nullptr},
        {"HorizontalBob", "dampOrg", 0.0},
        {"VisibleBody", "weaponMesh", nullptr},
        {"WeaponPivot", "deadzoneZooming", false},
        {"EdgeClimbTrigger", "triggerCollider", nullptr},
        {"LeanColliderDamage", "FPSPlayerComponent", nullptr},
        {"LevelLoadFade", "fadeColor", {0.0, 0.0, 0.0, 1.0}},
        {"LevelLoadFade", "fadeLength", 2.5},
        {"LevelLoadFade", "fadeIn", false},
        {"HealthText", "text", nullptr},
        {"HealthText", "colorMode", "Own"},
        {"Footsteps", "waterLand", nullptr},
        {"Footsteps", "dirtLand", nullptr},
        {"Footsteps", "woodLand", nullptr},
        {"Footsteps", "metalLand", nullptr},
        {"Footsteps", "stoneLand", nullptr},
        {"MainMenu", "menuDisplayed", false},
        {"MainMenu", "gameType", 0},
    });
}

// The cinematic switches MovePlayerAndCamera on and off by type name, so it must be creatable.
TEST(PlayerDataModel, MovePlayerAndCameraIsRegistered) {
    // The lookup takes the exact type name as a string, so renaming the component breaks callers
    // without a compile error; this test catches that.
    const engine::TypeInfo* type = engine::TypeRegistry::Find("MovePlayerAndCamera");
    // Stops the test here on a null result, since the next line reads through the pointer.
    ASSERT_NE(type, nullptr);
    // A type can be found and still lack the function that creates it, so that is checked
    // separately.
    EXPECT_TRUE(type->create);
}

}  // namespace
}  // namespace game::test
