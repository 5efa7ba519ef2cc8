// game/player/FPSRigidBodyWalker.cpp
#include "game/player/FPSRigidBodyWalker.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void FPSRigidBodyWalker::Describe(engine::TypeBuilder<FPSRigidBodyWalker>& t) {
    using W = FPSRigidBodyWalker;
    t.Name("FPSRigidBodyWalker")
        // speeds
        .Field("walkSpeed", &W::walkSpeed)
        .Field("sprintSpeed", &W::sprintSpeed)
        .Field("swimSpeed", &W::swimSpeed)
        .Field("moveSpeedMult", &W::moveSpeedMult)
        .Field("jumpSpeed", &W::jumpSpeed)
        .Field("climbSpeed", &W::climbSpeed)
        .Field("InputLerpSpeed", &W::InputLerpSpeed)
        .Field("diagonalStrafeAmt", &W::diagonalStrafeAmt)
        .Field("backwardSpeedPercentage", &W::backwardSpeedPercentage)
        .Field("crouchSpeedPercentage", &W::crouchSpeedPercentage)
        .Field("proneSpeedPercentage", &W::proneSpeedPercentage)
        .Field("strafeSpeedPercentage", &W::strafeSpeedPercentage)
        .Field("zoomSpeedPercentage", &W::zoomSpeedPercentage)
        .Field("speedAmtX", &W::speedAmtX)
        .Field("speedAmtY", &W::speedAmtY)
        .Field("crouchSpeedAmt", &W::crouchSpeedAmt)
        .Field("proneSpeedAmt", &W::proneSpeedAmt)
        .Field("zoomSpeedAmt", &W::zoomSpeedAmt)
        .Field("zoomSpeed", &W::zoomSpeed)
        // feature switches
        .Field("allowSprinting", &W::allowSprinting)
        .Field("allowCrouch", &W::allowCrouch)
        .Field("allowProne", &W::allowProne)
        .Field("allowJumping", &W::allowJumping)
        .Field("allowLeaning", &W::allowLeaning)
        // sprint and stamina
        .Field("sprintMode", &W::sprintMode)
        .Field("sprintDelay", &W::sprintDelay)
        .Field("limitedSprint", &W::limitedSprint)
        .Field("sprintRegenWait", &W::sprintRegenWait)
        .Field("staminaForSprint", &W::staminaForSprint)
        .Field("staminaForSprintAmt", &W::staminaForSprintAmt)
        .Field("sprintRegenTime", &W::sprintRegenTime)
        .Field("catchBreathSound", &W::catchBreathSound)
        .Field("forwardSprintOnly", &W::forwardSprintOnly)
        .Field("jumpCancelsSprint", &W::jumpCancelsSprint)
        .Field("sprintReload", &W::sprintReload)
        // leaning
        .Field("leanDistance", &W::leanDistance)
        .Field("standLeanAmt", &W::standLeanAmt)
        .Field("crouchLeanAmt", &W::crouchLeanAmt)
        .Field("leanFactorAmt", &W::leanFactorAmt)
        // weapon lowering, water, slopes, falls
        .Field("lowerGunForClimb", &W::lowerGunForClimb)
        .Field("lowerGunForSwim", &W::lowerGunForSwim)
        .Field("lowerGunForHold", &W::lowerGunForHold)
        .Field("holdBreathDuration", &W::holdBreathDuration)
        .Field("drownDamage", &W::drownDamage)
        .Field("slopeLimit", &W::slopeLimit)
        .Field("lowerMoveFriction", &W::lowerMoveFriction)
        .Field("verticalSpeedLimit", &W::verticalSpeedLimit)
        .Field("fallDamageThreshold", &W::fallDamageThreshold)
        .Field("fallDamageMultiplier", &W::fallDamageMultiplier)
        .Field("verticalSpeedAmt", &W::verticalSpeedAmt)
        .Field("antiBunnyHopFactor", &W::antiBunnyHopFactor)
        // heights
        .Field("midPos", &W::midPos)
        .Field("eyeHeight", &W::eyeHeight)
        .Field("standingCamHeight", &W::standingCamHeight)
        .Field("crouchingCamHeight", &W::crouchingCamHeight)
        .Field("proneCamHeight", &W::proneCamHeight)
        .Field("standingCapsuleheight", &W::standingCapsuleheight)
        .Field("crouchingCapsuleHeight", &W::crouchingCapsuleHeight)
        .Field("capsuleCastHeight", &W::capsuleCastHeight)
        .Field("capsuleCastDist", &W::capsuleCastDist)
        .Field("rayCastHeight", &W::rayCastHeight)
        .Field("capsuleCheckRadius", &W::capsuleCheckRadius)
        .Field("maxVelocityChange", &W::maxVelocityChange)
        .Field("playerHeightMod", &W::playerHeightMod)
        .Field("crouchtrue", &W::crouchtrue)
        .Field("crouchfalse", &W::crouchfalse)
        .Field("clipMask", &W::clipMask)
        // sounds
        .Field("jumpClip", &W::jumpClip)
        .Field("breathClip", &W::breathClip)
        .Field("gaspClip", &W::gaspClip)
        // state read by other components
        .Field("grounded", &W::grounded)
        .Field("moving", &W::moving)
        .Field("sprintActive", &W::sprintActive)
        .Field("canRun", &W::canRun)
        .Field("cancelSprint", &W::cancelSprint)
        .Field("crouched", &W::crouched)
        .Field("prone", &W::prone)
        .Field("proneMove", &W::proneMove)
        .Field("proneRisen", &W::proneRisen)
        .Field("crouchRisen", &W::crouchRisen)
        .Field("jumping", &W::jumping)
        .Field("falling", &W::falling)
        .Field("fallingDistance", &W::fallingDistance)
        .Field("inWater", &W::inWater)
        .Field("swimming", &W::swimming)
        .Field("holdingBreath", &W::holdingBreath)
        .Field("belowWater", &W::belowWater)
        .Field("drowning", &W::drowning)
        .Field("climbing", &W::climbing)
        .Field("holdingObject", &W::holdingObject)
        .Field("hideWeapon", &W::hideWeapon)
        .Field("inputX", &W::inputX)
        .Field("inputY", &W::inputY)
        .Field("inputXSmoothed", &W::inputXSmoothed)
        .Field("inputYSmoothed", &W::inputYSmoothed)
        .Field("airTime", &W::airTime)
        .Field("landStartTime", &W::landStartTime)
        .Field("capsule", &W::capsule)
        .Field("VisibleBody", &W::VisibleBody)
        .Field("leanObj", &W::leanObj)
        .Field("leanCol", &W::leanCol)
        .Field("leanAmt", &W::leanAmt)
        .Field("dropTime", &W::dropTime)
        .Field("playerParented", &W::playerParented)
        .Field("canWaterJump", &W::canWaterJump)
        // movement state
        .Field("speed", &W::speed)
        .Field("InputXLerpSpeed", &W::InputXLerpSpeed)
        .Field("InputYLerpSpeed", &W::InputYLerpSpeed)
        .Field("limitStrafeSpeed", &W::limitStrafeSpeed)
        .Field("camDampSpeed", &W::camDampSpeed)
        .Field("landState", &W::landState)
        .Field("rayTooSteep", &W::rayTooSteep)
        .Field("jumpTimer", &W::jumpTimer)
        .Field("jumpBtn", &W::jumpBtn)
        .Field("sprintStart", &W::sprintStart)
        .Field("sprintEnd", &W::sprintEnd)
        .Field("staminaDepleted", &W::staminaDepleted)
        .Field("diveStartTime", &W::diveStartTime)
        .Field("lastDrownTime", &W::lastDrownTime)
        .Field("fallStartLevel", &W::fallStartLevel)
        // components found at start
        .Field("InputComponent", &W::InputComponent)
        .Field("FPSPlayerComponent", &W::FPSPlayerComponent)
        .Field("MouseLookComponent", &W::MouseLookComponent)
        .Field("FootstepsComponent", &W::FootstepsComponent)
        .Field("mainCamObj", &W::mainCamObj)
        .Op("CalculateFallingDamage", &W::CalculateFallingDamage);
}

void FPSRigidBodyWalker::Start() {
    // Will find the body's capsule, the input, the player component, the view, the footsteps and
    // the main camera, and fill the stamina.
}

void FPSRigidBodyWalker::CalculateFallingDamage(float /*fallDistance*/) {
    // Will hurt the player by fallDamageMultiplier points per metre fallen, with no attacker.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::FPSRigidBodyWalker>();
namespace { const engine::Registration<player::FPSRigidBodyWalker> registration; }
