// game/player/FPSRigidBodyWalker.cpp
#include "game/player/FPSRigidBodyWalker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerParts.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/weapons/WeaponBehavior.h"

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
        .State("speedAmtX", &W::speedAmtX)
        .State("speedAmtY", &W::speedAmtY)
        .State("crouchSpeedAmt", &W::crouchSpeedAmt)
        .State("proneSpeedAmt", &W::proneSpeedAmt)
        .State("zoomSpeedAmt", &W::zoomSpeedAmt)
        .State("zoomSpeed", &W::zoomSpeed)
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
        .State("staminaForSprintAmt", &W::staminaForSprintAmt)
        .Field("sprintRegenTime", &W::sprintRegenTime)
        .Field("catchBreathSound", &W::catchBreathSound)
        .Field("forwardSprintOnly", &W::forwardSprintOnly)
        .Field("jumpCancelsSprint", &W::jumpCancelsSprint)
        .Field("sprintReload", &W::sprintReload)
        // leaning
        .Field("leanDistance", &W::leanDistance)
        .Field("standLeanAmt", &W::standLeanAmt)
        .Field("crouchLeanAmt", &W::crouchLeanAmt)
        .State("leanFactorAmt", &W::leanFactorAmt)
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
        .State("midPos", &W::midPos)
        .Field("eyeHeight", &W::eyeHeight)
        .Field("standingCamHeight", &W::standingCamHeight)
        .Field("crouchingCamHeight", &W::crouchingCamHeight)
        .Field("proneCamHeight", &W::proneCamHeight)
        .Field("standingCapsuleheight", &W::standingCapsuleheight)
        .Field("crouchingCapsuleHeight", &W::crouchingCapsuleHeight)
        .State("capsuleCastHeight", &W::capsuleCastHeight)
        .State("capsuleCastDist", &W::capsuleCastDist)
        .State("rayCastHeight", &W::rayCastHeight)
        .State("capsuleCheckRadius", &W::capsuleCheckRadius)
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
        .State("grounded", &W::grounded)
        .State("moving", &W::moving)
        .State("sprintActive", &W::sprintActive)
        .State("canRun", &W::canRun)
        .State("cancelSprint", &W::cancelSprint)
        .State("crouched", &W::crouched)
        .State("prone", &W::prone)
        .State("proneMove", &W::proneMove)
        .State("proneRisen", &W::proneRisen)
        .State("crouchRisen", &W::crouchRisen)
        .State("jumping", &W::jumping)
        .State("falling", &W::falling)
        .State("fallingDistance", &W::fallingDistance)
        .State("inWater", &W::inWater)
        .State("swimming", &W::swimming)
        .State("holdingBreath", &W::holdingBreath)
        .State("belowWater", &W::belowWater)
        .State("drowning", &W::drowning)
        .State("climbing", &W::climbing)
        .State("holdingObject", &W::holdingObject)
        .State("hideWeapon", &W::hideWeapon)
        .State("inputX", &W::inputX)
        .State("inputY", &W::inputY)
        .State("inputXSmoothed", &W::inputXSmoothed)
        .State("inputYSmoothed", &W::inputYSmoothed)
        .State("airTime", &W::airTime)
        .State("landStartTime", &W::landStartTime)
        .Field("capsule", &W::capsule)
        .Field("VisibleBody", &W::VisibleBody)
        .Field("leanObj", &W::leanObj)
        .Field("leanCol", &W::leanCol)
        .State("leanAmt", &W::leanAmt)
        .State("dropTime", &W::dropTime)
        .State("playerParented", &W::playerParented)
        .State("canWaterJump", &W::canWaterJump)
        // movement state
        .State("speed", &W::speed)
        .State("InputXLerpSpeed", &W::InputXLerpSpeed)
        .State("InputYLerpSpeed", &W::InputYLerpSpeed)
        .State("limitStrafeSpeed", &W::limitStrafeSpeed)
        .State("camDampSpeed", &W::camDampSpeed)
        .State("landState", &W::landState)
        .State("rayTooSteep", &W::rayTooSteep)
        .State("jumpTimer", &W::jumpTimer)
        .State("jumpBtn", &W::jumpBtn)
        .State("sprintStart", &W::sprintStart)
        .State("sprintEnd", &W::sprintEnd)
        .State("staminaDepleted", &W::staminaDepleted)
        .State("diveStartTime", &W::diveStartTime)
        .State("lastDrownTime", &W::lastDrownTime)
        .State("fallStartLevel", &W::fallStartLevel)
        // components found at start
        .Field("InputComponent", &W::InputComponent)
        .Field("FPSPlayerComponent", &W::FPSPlayerComponent)
        .Field("MouseLookComponent", &W::MouseLookComponent)
        .Field("FootstepsComponent", &W::FootstepsComponent)
        .Field("mainCamObj", &W::mainCamObj)
        .Op("CalculateFallingDamage", &W::CalculateFallingDamage);
}

namespace {

/// Movement input beyond this counts as moving (both axes).
constexpr float kMoveThreshold = 0.15f;
/// Raw movement input beyond this lets the sprint press and release rules run.
constexpr float kSprintInputThreshold = 0.1f;
/// The ground test's capsule is this fraction of the collider's radius.
constexpr float kGroundCastRadius = 0.8f;
/// How far below the feet the ground test (and ahead of the body the wall test) reaches, metres.
constexpr float kGroundSkin = 0.1f;
/// A step that sinks the feet less than this into the ground is left to the solver, metres
/// (standing still sinks about 0.008 a step under the double gravity).
constexpr float kLandingSinkTolerance = 0.02f;
/// The head-room check's radius, as a fraction of capsuleCheckRadius.
constexpr float kHeadRoomRadius = 0.9f;
/// The ground ray's length as a multiple of the collider height.
constexpr float kRayHeightFactor = 1.3f;
/// A fall longer than this, metres, plays the landing sound and camera clip.
constexpr float kLandingSoundFall = 2.0f;
/// Cross-fade of the camera's jump and landing clips, seconds.
constexpr float kCameraClipFade = 0.35f;
/// Input smoothing rate that drops forward input at once against a wall, and in water.
constexpr float kWallLerpSpeed = 128.0f;
constexpr float kSwimLerpSpeed = 3.0f;
/// Seconds airborne before the wall test applies in the air.
constexpr float kAirWallTime = 0.5f;
/// Seconds airborne before the next landing may play its sound again.
constexpr float kLandStateAirTime = 0.2f;
/// Seconds after a jump before touching the ground counts as its landing.
constexpr float kJumpLandGuard = 0.1f;
/// Seconds after the level loads before the collider height follows the posture.
constexpr float kHeightSettleTime = 0.5f;
/// Prone, a view pitched up by more than this, degrees, stops movement.
constexpr float kProneMaxPitch = 25.0f;
/// Speed approach rates, metres per second squared, and the band the speed settles in.
constexpr float kRunAcceleration = 12.0f;
constexpr float kWalkAcceleration = 16.0f;
constexpr float kSpeedSettle = 0.1f;
/// The speed factors move towards their targets at this rate, per second.
constexpr float kFactorRate = 1.0f;
/// Rates of the collider height, metres per second (times the height factor).
constexpr float kStandGrowRate = 0.9f * 4.0f;
constexpr float kCrouchShrinkRate = 4.0f;
/// Prone collider height: the crouching height divided by this.
constexpr float kProneHeightDivisor = 1.15f;
/// Friction of the body while moving (averaged with the ground) and while standing (maximum).
constexpr float kMovingFriction = 0.1f;
constexpr float kStandingFriction = 1.0f;
/// Seconds between drowning damage; volume of the gasp on surfacing.
constexpr float kDrownInterval = 1.75f;
constexpr float kGaspVolume = 0.75f;
/// Ladder speeds as fractions of climbSpeed, and the forward input that climbs.
constexpr float kLadderJumpCrouchFactor = 0.75f;
constexpr float kLadderForwardInput = 0.1f;
/// Vertical swimming speed as a fraction of swimSpeed (jump rises, crouch dives).
constexpr float kSwimVerticalFactor = 0.5f;
/// The player's own sounds: 2D, pitch 1, heard from 1 to 500 metres.
constexpr float kSoundBlend = 0.0f;
constexpr float kSoundMinDistance = 1.0f;
constexpr float kSoundMaxDistance = 500.0f;
/// How fast the lean follows its input, full leans per second; the view's roll at a full lean,
/// degrees; the head's radius when the lean collider is not a sphere, metres.
constexpr float kLeanRate = 4.0f;
constexpr float kLeanRoll = 10.0f;
constexpr float kLeanHeadRadius = 0.2f;
/// Yaw differences below this, degrees, leave the body as it is.
constexpr float kYawEpsilon = 1e-4f;

/// The collider's capsule in world terms (upright capsules; the scale of the object applied).
struct CapsuleShape {
    engine::Vec3 centre{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

    /// Half the distance between the two sphere centres.
    float HalfSpan() const { return std::max(height * 0.5f - radius, 0.0f); }
    /// The feet: the lowest point of the capsule.
    float Bottom() const { return centre.y - height * 0.5f; }
};

CapsuleShape ShapeOf(const engine::CapsuleCollider& capsule) {
    const engine::Vec3 scale = capsule.transform().lossyScale();
    CapsuleShape shape;
    shape.centre = capsule.worldCenter();
    shape.radius = capsule.radius * std::max(std::abs(scale.x), std::abs(scale.z));
    shape.height = std::max(capsule.height * std::abs(scale.y), 2.0f * shape.radius);
    return shape;
}

/// The top of a water volume, metres (a box's upper face; other shapes: their object's height).
float WaterSurface(const engine::Collider& water) {
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&water)) {
        return box->worldCenter().y + 0.5f * box->size.y * std::abs(box->transform().lossyScale().y);
    }
    return water.transform().position().y;
}

/// Steeper than the limit: the surface's normal is more than `limit` degrees from up.
bool Steeper(engine::Vec3 normal, float limit) { return engine::math::Angle(normal, engine::kUp) > limit; }

}  // namespace

float FPSRigidBodyWalker::Now() const { return world().time().time(); }

// --- start ---------------------------------------------------------------------------------

void FPSRigidBodyWalker::Start() {
    engine::GameObject& self = gameObject();
    const PlayerParts parts = PlayerParts::OfRoot(self);
    if (capsule.get() == nullptr) capsule = parts.capsule;
    body_ = self.GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = body_.get()) body->freezeRotation = true;
    if (InputComponent.get() == nullptr) InputComponent = parts.input;
    if (FPSPlayerComponent.get() == nullptr) FPSPlayerComponent = parts.health;
    if (FootstepsComponent.get() == nullptr) FootstepsComponent = parts.footsteps;
    if (MouseLookComponent.get() == nullptr) MouseLookComponent = parts.mouseLook;
    if (mainCamObj.get() == nullptr) {
        if (const SmoothMouseLook* look = MouseLookComponent.get()) {
            mainCamObj = &look->gameObject();
        } else if (const engine::Camera* camera = engine::Camera::main()) {
            mainCamObj = &camera->gameObject();
        }
    }
    staminaForSprintAmt = staminaForSprint;
    fallStartLevel = transform().position().y;
    landingHeight_ = fallStartLevel;
    if (lowerMoveFriction) {
        if (engine::CapsuleCollider* cap = capsule.get()) {
            cap->material.dynamicFriction = cap->material.staticFriction = kStandingFriction;
            cap->material.frictionCombine = engine::PhysicMaterialCombine::Maximum;
        }
    }
}

// --- every frame ---------------------------------------------------------------------------

void FPSRigidBodyWalker::Update() {
    FollowViewYaw();
    const InputControl* input = InputComponent.get();
    if (input == nullptr) return;
    GatherStepInput(*input);
    UpdateCrouch(*input);
    UpdateProne(*input);
    // A jump press while low stands the player up instead of jumping.
    bool jumpPressUsed = false;
    if (input->jumpPress && (crouched || prone)) {
        if (RoomFor(standingCapsuleheight)) StandUp();
        landStartTime = Now();
        jumpPressUsed = true;
    }
    UpdateRisen();
    UpdateMoving();
    UpdateCameraHeight();
    UpdateLean(*input);
    // A reload press during a sprint ends the sprint when the weapon takes the reload.
    if (input->reloadPress && sprintActive && !sprintReload && FPSPlayerComponent.get() != nullptr) {
        if (weapons::WeaponBehavior* weapon = FPSPlayerComponent->WeaponBehaviorComponent.get()) {
            if (weapon->CheckForReload()) CancelSprint();
        }
    }
    UpdateJump(*input, jumpPressUsed);
}

void FPSRigidBodyWalker::FollowViewYaw() {
    const engine::Transform* view = View();
    if (view == nullptr) return;
    engine::Transform& self = transform();
    const float yaw = engine::math::EulerAngles(view->rotation()).y;
    const float current = engine::math::EulerAngles(self.rotation()).y;
    if (std::abs(engine::math::DeltaAngle(current, yaw)) < kYawEpsilon) return;
    // Turning the body must not turn a view that sits below it: the view look owns its rotation.
    engine::Transform* camera = mainCamObj.get() != nullptr ? &mainCamObj->transform() : nullptr;
    const bool below = camera != nullptr && camera != &self && camera->IsChildOf(self);
    const engine::Quat cameraRotation = below ? camera->rotation() : engine::Quat{1.0f, 0.0f, 0.0f, 0.0f};
    self.SetRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    if (below) camera->SetRotation(cameraRotation);
}

void FPSRigidBodyWalker::UpdateCrouch(const InputControl& input) {
    const bool press = input.crouchHold && !crouchHeld_;
    crouchHeld_ = input.crouchHold;
    if (!allowCrouch) return;
    if (press && !swimming && !climbing) {
        if (prone) {
            if (RoomFor(crouchingCapsuleHeight)) EnterCrouch(true);
        } else if (!crouched) {
            EnterCrouch(false);
        } else if (RoomFor(standingCapsuleheight)) {
            StandUp();
        }
    } else if (!input.crouchHold && crouched && (sprintActive || climbing || swimming) &&
               RoomFor(standingCapsuleheight)) {
        StandUp();
    }
}

void FPSRigidBodyWalker::UpdateProne(const InputControl& input) {
    const bool press = input.proneHold && !proneHeld_;
    proneHeld_ = input.proneHold;
    if (!allowProne) return;
    if (press) {
        proneRisen = false;
        crouchRisen = false;
    }
    if (press && !swimming && !climbing) {
        if (!prone) {
            EnterProne();
        } else if (RoomFor(standingCapsuleheight)) {
            StandUp();
        }
    } else if (!input.proneHold && prone && (sprintActive || climbing || swimming) &&
               RoomFor(standingCapsuleheight)) {
        StandUp();
    }
}

void FPSRigidBodyWalker::EnterCrouch(bool fromProne) {
    crouched = true;
    prone = false;
    camDampSpeed = fromProne ? 0.15f : 0.1f;
    sprintActive = false;
    if (engine::GameObject* shown = crouchtrue.get()) shown->SetActive(true);
    if (engine::GameObject* hidden = crouchfalse.get()) hidden->SetActive(false);
}

void FPSRigidBodyWalker::EnterProne() {
    prone = true;
    crouched = false;
    camDampSpeed = 0.1f;
    sprintActive = false;
    if (engine::GameObject* low = crouchtrue.get()) low->SetActive(false);
    if (engine::GameObject* high = crouchfalse.get()) high->SetActive(true);
}

void FPSRigidBodyWalker::StandUp() {
    crouched = false;
    prone = false;
    camDampSpeed = 0.2f;
    if (engine::GameObject* low = crouchtrue.get()) low->SetActive(false);
    if (engine::GameObject* high = crouchfalse.get()) high->SetActive(true);
}

void FPSRigidBodyWalker::UpdateRisen() {
    const float height = CameraHeight();
    if (height > crouchingCamHeight * 0.5f) crouchRisen = true;
    if (height > standingCamHeight * 0.95f && !prone) proneRisen = true;
    proneMove = moving && prone;
}

void FPSRigidBodyWalker::UpdateMoving() {
    moving = std::abs(inputY) > kMoveThreshold || std::abs(inputX) > kMoveThreshold;
    if (lowerMoveFriction && moving != wasMoving_) {
        if (engine::CapsuleCollider* cap = capsule.get()) {
            // Slippery while walking so the body does not stick to floors and walls; firm when
            // standing so it does not slide down slopes.
            const float friction = moving ? kMovingFriction : kStandingFriction;
            cap->material.dynamicFriction = cap->material.staticFriction = friction;
            cap->material.frictionCombine =
                moving ? engine::PhysicMaterialCombine::Average : engine::PhysicMaterialCombine::Maximum;
        }
    }
    wasMoving_ = moving;
}

void FPSRigidBodyWalker::UpdateCameraHeight() {
    engine::GameObject* camera = mainCamObj.get();
    if (camera == nullptr || camera->transform().parent() != &transform()) return;
    engine::Transform& view = camera->transform();
    engine::Vec3 local = view.localPosition();
    local.y = engine::math::SmoothDamp(local.y, midPos, cameraVelocity_, camDampSpeed, world().time().deltaTime,
                                       std::numeric_limits<float>::infinity());
    view.SetLocalPosition(local);
}

void FPSRigidBodyWalker::UpdateLean(const InputControl& input) {
    float target = 0.0f;
    if (allowLeaning && !canRun && !climbing && !prone) {
        target = (input.leanRightHold ? 1.0f : 0.0f) - (input.leanLeftHold ? 1.0f : 0.0f);
    }
    leanFactorAmt = crouched ? crouchLeanAmt : standLeanAmt;
    leanAmt = engine::math::MoveTowards(leanAmt, target, kLeanRate * world().time().deltaTime);

    engine::GameObject* camera = mainCamObj.get();
    const bool below = camera != nullptr && camera->transform().parent() == &transform();
    const float reach = leanDistance * leanFactorAmt;
    if (below && leanAmt != 0.0f && reach > 0.0f) {
        // The head goes out sideways from where it is when upright, until the lean collider
        // meets a wall.
        const engine::Vec3 local = camera->transform().localPosition();
        const engine::Vec3 head = transform().TransformPoint(engine::Vec3(0.0f, local.y, local.z));
        const float side = leanAmt > 0.0f ? 1.0f : -1.0f;
        const std::optional<engine::RaycastHit> wall =
            engine::Physics::SphereCast(head, LeanRadius(), transform().right() * side, std::abs(leanAmt) * reach,
                                        clipMask, engine::TriggerHits::Ignore);
        if (wall) leanAmt = side * std::min(std::abs(leanAmt), wall->distance / reach);
    }
    if (below) {
        engine::Transform& view = camera->transform();
        engine::Vec3 local = view.localPosition();
        local.x = leanAmt * reach;
        view.SetLocalPosition(local);
        // The view look has set this frame's yaw and pitch without roll; the lean adds its roll.
        const SmoothMouseLook* look = MouseLookComponent.get();
        if (look == nullptr || !look->thirdPerson) {
            const engine::Vec3 e = engine::math::EulerAngles(view.rotation());
            view.SetRotation(engine::math::Euler(e.x, e.y, -leanAmt * kLeanRoll));
        }
    }
    if (engine::GameObject* head = leanObj.get()) head->transform().SetPosition(CameraPosition());
}

float FPSRigidBodyWalker::LeanRadius() const {
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(leanCol.get())) {
        const engine::Vec3 scale = sphere->transform().lossyScale();
        return sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    }
    return kLeanHeadRadius;
}

void FPSRigidBodyWalker::UpdateJump(const InputControl& input, bool jumpPressUsed) {
    const float now = Now();
    if (!grounded) {
        if (now - airTime > kLandStateAirTime) landState = false;
        return;
    }
    if (jumping && now - jumpTimer > kJumpLandGuard) {
        if (!inWater && !landState) {
            PlayAtCamera(LandingClip(), 1.0f);
            landState = true;
        }
        PlayCameraClip("CameraLand");
        jumpSoundArmed_ = true;
        jumping = false;
        return;
    }
    if (allowJumping && input.jumpPress && !jumpPressUsed) {
        const progress::FPSPlayer* player = FPSPlayerComponent.get();
        const weapons::WeaponBehavior* weapon = player != nullptr ? player->WeaponBehaviorComponent.get() : nullptr;
        const bool aimRefuses = player != nullptr && player->zoomed && weapon != nullptr && !weapon->canJumpZoom;
        const bool allowed = jumpBtn && !crouched && !prone && !belowWater && (!inWater || canWaterJump) &&
                             !climbing && now - landStartTime > antiBunnyHopFactor && (!rayTooSteep || inWater);
        if (!aimRefuses && allowed) {
            jumpTimer = now;
            if (jumpSoundArmed_) {
                PlayAtCamera(jumpClip, 1.0f);
                jumpSoundArmed_ = false;
            }
            PlayCameraClip("CameraJump");
            if (engine::Rigidbody* body = body_.get()) {
                const float g = engine::math::Magnitude(engine::Physics::gravity());
                body->AddForce(engine::kUp * std::sqrt(2.0f * jumpSpeed * g), engine::ForceMode::VelocityChange);
            }
            jumping = true;
            jumpBtn = false;
            if (jumpCancelsSprint && sprintActive) CancelSprint();
        }
    }
    if (!input.jumpHold && now - landStartTime > antiBunnyHopFactor) jumpBtn = true;
}

// --- every physics step --------------------------------------------------------------------

void FPSRigidBodyWalker::FixedUpdate() {
    if (world().time().timeScale <= 0.0f) return;
    if (body_.get() == nullptr || capsule.get() == nullptr) return;
    const StepInput* input = TakeStepInput();
    UpdateWater();
    TestGround();
    ApplyInputRules(input);
    hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                 (holdingObject && lowerGunForHold);
    UpdateFall();
    UpdateSprint(input);
    UpdateStamina();
    UpdateRunning();
    UpdateFactors();
    UpdateColliderHeight();
    limitStrafeSpeed = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1.0f;
    Move(input);
    const bool extraGravity = ApplyExtraGravity();
    engine::Rigidbody& body = *body_;
    if (const engine::Vec3 v = body.velocity(); v.y > verticalSpeedLimit) {
        body.SetVelocity(engine::Vec3(v.x, verticalSpeedLimit, v.z));
    }
    // What the step adds to the vertical speed: the engine's gravity, the extra gravity, and
    // the water's lift that cancels the gravity while swimming.
    const float g = engine::Physics::gravity().y;
    LandWithoutSinking((body.useGravity ? g : 0.0f) + (extraGravity ? g : 0.0f) - (swimming ? g : 0.0f));
    UpdateDrowning();
}

void FPSRigidBodyWalker::GatherStepInput(const InputControl& input) {
    heldSinceStep_.sprintHold = heldSinceStep_.sprintHold || input.sprintHold;
    heldSinceStep_.fireHold = heldSinceStep_.fireHold || input.fireHold;
    heldSinceStep_.zoomHold = heldSinceStep_.zoomHold || input.zoomHold;
    heldSinceStep_.jumpHold = heldSinceStep_.jumpHold || input.jumpHold;
    heldSinceStep_.crouchHold = heldSinceStep_.crouchHold || input.crouchHold;
}

const FPSRigidBodyWalker::StepInput* FPSRigidBodyWalker::TakeStepInput() {
    const InputControl* input = InputComponent.get();
    if (input == nullptr) return nullptr;
    stepInput_.moveX = input->moveX;
    stepInput_.moveY = input->moveY;
    stepInput_.sprintHold = heldSinceStep_.sprintHold || input->sprintHold;
    stepInput_.fireHold = heldSinceStep_.fireHold || input->fireHold;
    stepInput_.zoomHold = heldSinceStep_.zoomHold || input->zoomHold;
    stepInput_.jumpHold = heldSinceStep_.jumpHold || input->jumpHold;
    stepInput_.crouchHold = heldSinceStep_.crouchHold || input->crouchHold;
    heldSinceStep_ = StepInput{};
    return &stepInput_;
}

void FPSRigidBodyWalker::UpdateWater() {
    const engine::Collider* water = water_.get();
    if (water == nullptr || !water->isActiveAndEnabled()) {
        water_ = nullptr;
        inWater = belowWater = holdingBreath = swimming = false;
    } else {
        const float surface = WaterSurface(*water);
        const CapsuleShape shape = ShapeOf(*capsule);
        const float head = shape.centre.y + shape.height * 0.5f + eyeHeight;
        const bool headUnder = head < surface;
        if (headUnder && !holdingBreath) diveStartTime = Now();
        holdingBreath = headUnder;
        belowWater = shape.centre.y < surface;
        swimming = belowWater;
    }
    const engine::Collider* ladder = ladder_.get();
    if (ladder == nullptr || !ladder->isActiveAndEnabled()) {
        ladder_ = nullptr;
        climbing = false;
    }
}

void FPSRigidBodyWalker::TestGround() {
    const CapsuleShape shape = ShapeOf(*capsule);
    const engine::Vec3 span = engine::kUp * shape.HalfSpan();
    const float castRadius = kGroundCastRadius * shape.radius;
    // The cast's spheres start inside the collider; it reaches kGroundSkin below the feet.
    const float gap = shape.radius - castRadius;
    capsuleCastHeight = gap + kGroundSkin;
    capsuleCastDist = gap + kGroundSkin;
    rayCastHeight = kRayHeightFactor * shape.height;
    capsuleCheckRadius = shape.radius;

    const std::optional<engine::RaycastHit> ground =
        engine::Physics::CapsuleCast(shape.centre - span, shape.centre + span, castRadius, -engine::kUp,
                                     capsuleCastHeight, clipMask, engine::TriggerHits::Ignore);
    grounded = ground.has_value() || swimming;
    if (ground) {
        const engine::Collider* hit = ground->collider.get();
        groundTag_ = hit != nullptr ? hit->gameObject().tag() : std::string();
        // Where the body will rest once its feet touch that ground.
        landingHeight_ = transform().position().y - (ground->distance - gap);
    } else {
        landingHeight_ = transform().position().y;
    }
    const std::optional<engine::RaycastHit> ray = engine::Physics::Raycast(
        shape.centre, -engine::kUp, rayCastHeight, clipMask, engine::TriggerHits::Ignore);
    rayTooSteep = ray.has_value() && Steeper(ray->normal, static_cast<float>(slopeLimit));
}

bool FPSRigidBodyWalker::WallAhead() const {
    const CapsuleShape shape = ShapeOf(*capsule);
    const engine::Vec3 span = engine::kUp * shape.HalfSpan();
    const std::vector<engine::RaycastHit> hits = engine::Physics::CapsuleCastAll(
        shape.centre - span, shape.centre + span, kGroundCastRadius * shape.radius, transform().forward(),
        capsuleCastDist, clipMask, engine::TriggerHits::Ignore);
    // Ramps the body can walk up and bodies it can push do not stop it.
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
        return hit.rigidbody.get() == nullptr && Steeper(hit.normal, static_cast<float>(slopeLimit));
    });
}

void FPSRigidBodyWalker::ApplyInputRules(const StepInput* input) {
    const float lerpSpeed = swimming ? kSwimLerpSpeed : InputLerpSpeed;
    InputXLerpSpeed = lerpSpeed;
    InputYLerpSpeed = lerpSpeed;
    const progress::FPSPlayer* player = FPSPlayerComponent.get();
    if (input == nullptr || (player != nullptr && player->restarting)) {
        inputX = 0.0f;
        inputY = 0.0f;
    } else {
        inputX = engine::math::Clamp(input->moveX, -1.0f, 1.0f);
        inputY = engine::math::Clamp(input->moveY, -1.0f, 1.0f);
        if (canRun) {
            if (forwardSprintOnly) {
                inputY = 1.0f;
            } else if (std::abs(inputY) > 0.05f) {
                inputY = inputY > 0.0f ? 1.0f : -1.0f;
            }
        }
        const SmoothMouseLook* look = MouseLookComponent.get();
        if (prone && look != nullptr && look->inputY > kProneMaxPitch) {
            inputX = 0.0f;
            inputY = 0.0f;
        }
        // On a ladder the player pushes towards the wall behind it to climb.
        if (!climbing && (grounded || Now() - airTime > kAirWallTime) && WallAhead()) {
            inputY = std::min(inputY, 0.0f);
            InputYLerpSpeed = kWallLerpSpeed;
        }
    }
    const float dt = world().time().deltaTime;
    inputXSmoothed = engine::math::Lerp(inputXSmoothed, inputX, dt * InputXLerpSpeed);
    inputYSmoothed = engine::math::Lerp(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

void FPSRigidBodyWalker::UpdateFall() {
    const float now = Now();
    const float y = transform().position().y;
    if (!grounded) {
        if (!falling) {
            falling = true;
            airTime = now;
            fallStartLevel = y;
        }
        // A fall is measured from the highest point of the flight; on a ladder the body is held,
        // so a fall starts where the climb ends.
        fallStartLevel = climbing ? y : std::max(fallStartLevel, y);
        fallingDistance = fallStartLevel - y;
        return;
    }
    if (!falling) return;
    falling = false;
    landStartTime = now;
    const float fell = fallStartLevel - landingHeight_;
    fallingDistance = 0.0f;
    if (inWater) return;
    if (fell > kLandingSoundFall) {
        if (!landState) {
            PlayAtCamera(LandingClip(), 1.0f);
            landState = true;
        }
        PlayCameraClip("CameraLand");
    }
    if (fell > fallDamageThreshold) CalculateFallingDamage(fell);
}

void FPSRigidBodyWalker::CancelSprint() {
    sprintActive = false;
    cancelSprint = true;
}

void FPSRigidBodyWalker::UpdateSprint(const StepInput* input) {
    const bool sprintHold = input != nullptr && input->sprintHold;
    const float moveX = input != nullptr ? input->moveX : 0.0f;
    const float moveY = input != nullptr ? input->moveY : 0.0f;
    if (!sprintActive && (input == nullptr || !input->zoomHold)) cancelSprint = false;
    if (!allowSprinting) {
        sprintActive = false;
        return;
    }
    const float now = Now();
    const bool movementInput = std::abs(moveY) > kSprintInputThreshold ||
                               (!forwardSprintOnly && std::abs(moveX) > kSprintInputThreshold);
    if (movementInput) {
        if (sprintHold && !sprintHeld_) {
            sprintHeld_ = true;
            sprintStart = now;
            sprintActive = !sprintActive;
        } else if (!sprintHold && sprintHeld_) {
            sprintHeld_ = false;
            sprintEnd = now;
            // A long press sprints while held; a tap keeps sprinting after the release.
            if (sprintEnd - sprintStart > sprintDelay * world().time().timeScale) sprintActive = false;
        }
    } else if (!sprintHold) {
        sprintHeld_ = false;
        sprintActive = false;
    }
    if (!sprintActive) return;

    const progress::FPSPlayer* player = FPSPlayerComponent.get();
    const weapons::WeaponBehavior* weapon = player != nullptr ? player->WeaponBehaviorComponent.get() : nullptr;
    const bool fire = input != nullptr && input->fireHold;
    const bool aim = input != nullptr && input->zoomHold;
    const bool sideways = std::abs(moveX) > kSprintInputThreshold;
    const bool notForward = forwardSprintOnly &&
                            (moveY <= 0.0f || inputY < 0.0f || (sideways && moveY <= kSprintInputThreshold));
    const bool cancelled = fire || (aim && weapon != nullptr && weapon->canZoom) ||
                           (player != nullptr && player->zoomed && fire) || notForward || swimming ||
                           climbing || (weapon != nullptr && weapon->meleeActive) ||
                           (limitedSprint && staminaForSprintAmt <= 0.0f);
    if (cancelled) CancelSprint();
}

void FPSRigidBodyWalker::UpdateStamina() {
    if (!limitedSprint) return;
    const float dt = world().time().deltaTime;
    if (canRun) {
        staminaForSprintAmt -= dt;
        if (staminaForSprintAmt <= 0.0f && !staminaDepleted) {
            staminaDepleted = true;
            if (catchBreathSound) PlayAtCamera(breathClip, 1.0f);
        }
        return;
    }
    if (!sprintRegenWait || !staminaDepleted) {
        staminaForSprintAmt = std::min(staminaForSprintAmt + dt, staminaForSprint);
        if (staminaForSprintAmt > 0.0f) staminaDepleted = false;
    } else if (Now() - runStopTime_ > sprintRegenTime) {
        staminaForSprintAmt = staminaForSprint;
        staminaDepleted = false;
    }
}

void FPSRigidBodyWalker::UpdateRunning() {
    const bool forward = forwardSprintOnly ? inputY > kMoveThreshold
                                           : std::abs(inputX) > kMoveThreshold || std::abs(inputY) > kMoveThreshold;
    canRun = sprintActive && forward && !crouched && !prone && !cancelSprint && grounded;
    if (canRun && !wasRunning_) {
        if (progress::FPSPlayer* player = FPSPlayerComponent.get()) player->zoomed = false;
    }
    if (!canRun && wasRunning_) runStopTime_ = Now();
    wasRunning_ = canRun;

    const float dt = world().time().deltaTime;
    const float target = canRun ? sprintSpeed : swimming ? swimSpeed : walkSpeed * moveSpeedMult;
    const float rate = canRun ? kRunAcceleration : kWalkAcceleration;
    if (std::abs(speed - target) > kSpeedSettle) speed = engine::math::MoveTowards(speed, target, rate * dt);
}

void FPSRigidBodyWalker::UpdateFactors() {
    const float step = kFactorRate * world().time().deltaTime;
    const bool low = midPos < standingCamHeight;
    zoomSpeedAmt = engine::math::MoveTowards(zoomSpeedAmt, zoomSpeed ? zoomSpeedPercentage : 1.0f, step);
    crouchSpeedAmt =
        engine::math::MoveTowards(crouchSpeedAmt, crouched || low ? crouchSpeedPercentage : 1.0f, step);
    proneSpeedAmt = engine::math::MoveTowards(proneSpeedAmt, prone && low ? proneSpeedPercentage : 1.0f, step);
    speedAmtY = engine::math::MoveTowards(speedAmtY, inputY < 0.0f ? backwardSpeedPercentage : 1.0f, step);
    const bool sidewaysOnly = inputX != 0.0f && inputY == 0.0f;
    speedAmtX = engine::math::MoveTowards(speedAmtX, sidewaysOnly ? strafeSpeedPercentage : 1.0f, step);
}

void FPSRigidBodyWalker::UpdateColliderHeight() {
    if (world().time().timeSinceLevelLoad() <= kHeightSettleTime) return;
    engine::CapsuleCollider& cap = *capsule;
    const float dt = world().time().deltaTime;
    const float f = playerHeightMod / 2.24f + 1.0f;
    const progress::FPSPlayer* player = FPSPlayerComponent.get();
    const bool alive = player == nullptr || player->hitPoints >= 1.0f;
    const float before = cap.height;
    float height = before;
    if (alive && !crouched && !prone) {
        midPos = standingCamHeight;
        height = engine::math::MoveTowards(height, standingCapsuleheight, f * kStandGrowRate * dt);
    } else if (alive && crouched) {
        midPos = crouchingCamHeight;
        height = engine::math::MoveTowards(height, crouchingCapsuleHeight, f * kCrouchShrinkRate * dt);
    } else {
        midPos = proneCamHeight;
        height = crouchingCapsuleHeight / kProneHeightDivisor;
    }
    if (height == before) return;
    cap.height = height;
    // On the ground the feet stay where they are: the body's centre moves by half the change.
    if (grounded && !swimming) {
        const float scaleY = std::abs(transform().lossyScale().y);
        transform().SetPosition(transform().position() + engine::kUp * (0.5f * (height - before) * scaleY));
    }
}

void FPSRigidBodyWalker::Move(const StepInput* input) {
    engine::Rigidbody& body = *body_;
    body.useGravity = !climbing;
    // On a ladder forward input climbs instead of pressing the body into the wall behind it.
    const float forward = climbing ? std::min(inputYSmoothed, 0.0f) : inputYSmoothed;
    const engine::Vec3 local(inputXSmoothed * limitStrafeSpeed, 0.0f, forward * limitStrafeSpeed);
    const engine::Vec3 target = transform().TransformDirection(local) * speed * speedAmtX * speedAmtY *
                                crouchSpeedAmt * proneSpeedAmt * zoomSpeedAmt;
    const engine::Vec3 velocity = body.velocity();
    const auto limit = static_cast<float>(maxVelocityChange);
    engine::Vec3 change(engine::math::Clamp(target.x - velocity.x, -limit, limit), 0.0f,
                        engine::math::Clamp(target.z - velocity.z, -limit, limit));
    const bool jumpHold = input != nullptr && input->jumpHold;
    const bool crouchHold = input != nullptr && input->crouchHold;
    if (climbing) {
        float climb = 0.0f;
        if (inputY > kLadderForwardInput) {
            climb = verticalSpeedAmt;
        } else if (jumpHold) {
            climb = kLadderJumpCrouchFactor * climbSpeed;
        } else if (crouchHold) {
            climb = -kLadderJumpCrouchFactor * climbSpeed;
        }
        change.y = climb - velocity.y;
    } else if (swimming) {
        // Water carries the body's weight; jump swims up and crouch dives.
        const float vertical = (jumpHold ? 1.0f : 0.0f) - (crouchHold ? 1.0f : 0.0f);
        change.y = vertical * kSwimVerticalFactor * swimSpeed - velocity.y;
        body.AddForce(-engine::Physics::gravity() * body.mass, engine::ForceMode::Force);
    }
    if (rayTooSteep && !climbing && !swimming) return;
    body.AddForce(change, engine::ForceMode::VelocityChange);
}

bool FPSRigidBodyWalker::ApplyExtraGravity() {
    if (climbing || swimming) return false;
    if ((crouched || prone) && grounded) return false;
    engine::Rigidbody& body = *body_;
    body.AddForce(engine::Physics::gravity() * body.mass, engine::ForceMode::Force);
    return true;
}

void FPSRigidBodyWalker::LandWithoutSinking(float acceleration) {
    // A fast fall would carry the feet deep into the floor in its last step; the solver then
    // pushes the body out over several steps, during which the ground test (its spheres start
    // just above the feet) begins inside the floor and loses it, and the landing counts again.
    engine::Rigidbody& body = *body_;
    const engine::Vec3 v = body.velocity();
    const float dt = world().time().deltaTime;
    const float descent = -(v.y + acceleration * dt) * dt;  // metres this step, speed after forces
    if (descent <= kLandingSinkTolerance) return;
    const CapsuleShape shape = ShapeOf(*capsule);
    const engine::Vec3 span = engine::kUp * shape.HalfSpan();
    const float castRadius = kGroundCastRadius * shape.radius;
    const float gap = shape.radius - castRadius;  // from the cast's spheres down to the feet
    const std::optional<engine::RaycastHit> ground =
        engine::Physics::CapsuleCast(shape.centre - span, shape.centre + span, castRadius, -engine::kUp,
                                     gap + descent, clipMask, engine::TriggerHits::Ignore);
    if (!ground) return;
    const float room = std::max(ground->distance - gap, 0.0f);  // from the feet to the ground
    if (room >= descent) return;
    body.SetVelocity(engine::Vec3(v.x, -room / dt - acceleration * dt, v.z));
}

void FPSRigidBodyWalker::UpdateDrowning() {
    progress::FPSPlayer* player = FPSPlayerComponent.get();
    if (player == nullptr || player->invulnerable) return;
    const float now = Now();
    if (holdingBreath) {
        const float under = now - diveStartTime;
        if (under > holdBreathDuration / 1.5f) drowning = true;
        if (under > holdBreathDuration && now - lastDrownTime > kDrownInterval) {
            player->ApplyDamage(drownDamage, nullptr, false);
            lastDrownTime = now;
        }
    } else if (drowning) {
        PlayAtCamera(gaspClip, kGaspVolume);
        drowning = false;
    }
}

// --- water and ladders ---------------------------------------------------------------------

void FPSRigidBodyWalker::OnTriggerEnter(engine::Collider& other) { EnterVolume(other); }

void FPSRigidBodyWalker::OnTriggerStay(engine::Collider& other) {
    if (water_.get() != &other && ladder_.get() != &other) EnterVolume(other);
}

void FPSRigidBodyWalker::EnterVolume(engine::Collider& other) {
    const engine::GameObject& volume = other.gameObject();
    const bool water = volume.CompareTag("Water");
    if (!water && !volume.CompareTag("Ladder")) return;
    // The player's other colliders (the lean collider at the head) report the volume too.
    if (!CapsuleTouches(other)) return;
    if (water) {
        water_ = &other;
        inWater = true;
    } else {
        ladder_ = &other;
        climbing = true;
    }
}

void FPSRigidBodyWalker::OnTriggerExit(engine::Collider& other) {
    if (water_.get() != &other && ladder_.get() != &other) return;
    if (CapsuleTouches(other)) return;  // another of the player's colliders left it
    if (water_.get() == &other) {
        water_ = nullptr;
        inWater = belowWater = holdingBreath = swimming = false;
    } else if (ladder_.get() == &other) {
        ladder_ = nullptr;
        climbing = false;
    }
}

// --- checks, sounds, camera ----------------------------------------------------------------

bool FPSRigidBodyWalker::RoomFor(float height) const {
    const engine::CapsuleCollider* cap = capsule.get();
    if (cap == nullptr) return true;
    const CapsuleShape shape = ShapeOf(*cap);
    const float radius = kHeadRoomRadius * capsuleCheckRadius;
    // From the body's centre up to the top a collider of that height would reach.
    const float top = shape.Bottom() + height;
    const float upper = top - radius;
    if (upper <= shape.centre.y) return true;  // not taller than the body is now
    return !engine::Physics::CheckCapsule(shape.centre, engine::Vec3(shape.centre.x, upper, shape.centre.z), radius,
                                          clipMask, engine::TriggerHits::Ignore);
}

bool FPSRigidBodyWalker::CapsuleTouches(const engine::Collider& other) const {
    const engine::CapsuleCollider* cap = capsule.get();
    if (cap == nullptr) return true;
    // The capsule as spheres along its axis, at most a radius apart.
    const CapsuleShape shape = ShapeOf(*cap);
    const float span = shape.HalfSpan();
    const int gaps = std::max(1, static_cast<int>(std::ceil(2.0f * span / std::max(shape.radius, 1e-3f))));
    const engine::LayerMask layer{1u << static_cast<unsigned>(other.gameObject().layer())};
    for (int i = 0; i <= gaps; ++i) {
        const float along = -span + 2.0f * span * static_cast<float>(i) / static_cast<float>(gaps);
        const engine::Vec3 centre = shape.centre + engine::kUp * along;
        const std::vector<engine::Ref<engine::Collider>> touching =
            engine::Physics::OverlapSphere(centre, shape.radius, layer);
        for (const engine::Ref<engine::Collider>& touched : touching) {
            if (touched.get() == &other) return true;
        }
    }
    return false;
}

void FPSRigidBodyWalker::PlayAtCamera(const engine::AudioClip* clip, float volume) const {
    if (clip == nullptr) return;
    weapons::PlayAudioAtPos::PlayClipAt(clip, CameraPosition(), volume, kSoundBlend, 1.0f, kSoundMinDistance,
                                        kSoundMaxDistance);
}

void FPSRigidBodyWalker::PlayCameraClip(const char* name) const {
    const engine::GameObject* camera = mainCamObj.get();
    if (camera == nullptr) return;
    auto* animation = camera->GetComponent<engine::Animation>();
    if (animation == nullptr || !animation->HasClip(name)) return;
    if (animation->IsPlaying(name)) animation->Rewind(name);
    animation->CrossFade(name, kCameraClipFade, engine::PlayMode::StopAll);
}

const engine::AudioClip* FPSRigidBodyWalker::LandingClip() const {
    const Footsteps* footsteps = FootstepsComponent.get();
    return footsteps != nullptr ? footsteps->LandingClip(groundTag_) : nullptr;
}

engine::Vec3 FPSRigidBodyWalker::CameraPosition() const {
    if (const engine::GameObject* camera = mainCamObj.get()) return camera->transform().position();
    return transform().position() + engine::kUp * midPos;
}

float FPSRigidBodyWalker::CameraHeight() const {
    if (const engine::GameObject* camera = mainCamObj.get()) {
        return camera->transform().position().y - transform().position().y;
    }
    return midPos;
}

engine::Transform* FPSRigidBodyWalker::View() const {
    if (SmoothMouseLook* look = MouseLookComponent.get()) return &look->transform();
    if (engine::GameObject* camera = mainCamObj.get()) return &camera->transform();
    return nullptr;
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier <= 0.0f) return;
    if (progress::FPSPlayer* player = FPSPlayerComponent.get()) {
        player->ApplyDamage(fallDamageMultiplier * fallDistance, nullptr, false);
    }
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::FPSRigidBodyWalker>();
namespace { const engine::Registration<player::FPSRigidBodyWalker> registration; }
