// game/player/FPSRigidBodyWalker.h: moves the player's body, a rigid body with a capsule, by
// velocity changes every physics step: walking, sprinting on limited stamina, crouching and lying
// prone with matching capsule and camera heights, jumping with a guard against repeated hops,
// landing, falling damage, extra gravity, drowning and leaning. Every movement flag the weapons,
// the NPCs and the player component read is produced here.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "game/common/Layers.h"

namespace engine {
template <class T> class TypeBuilder;
class Collider;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine
namespace progress { class FPSPlayer; }

namespace player {

class InputControl;
class SmoothMouseLook;
class Footsteps;

/// Sprint input style, a scene option 0..2; the sprint rules do not depend on it.
enum class SprintMode : int {};

class FPSRigidBodyWalker : public engine::Behaviour {
public:
    // --- speeds ---------------------------------------------------------------------------------
    /// Target speeds, metres per second.
    float walkSpeed = 4.0f;
    float sprintSpeed = 9.0f;
    float swimSpeed = 4.0f;
    /// Multiplier of walkSpeed.
    float moveSpeedMult = 1.0f;
    /// Jump height parameter (the jump adds sqrt(2 x jumpSpeed x gravity) upwards).
    float jumpSpeed = 4.0f;
    /// Ladder speed, metres per second.
    float climbSpeed = 4.0f;
    /// Smoothing rate of the movement input, per second.
    float InputLerpSpeed = 12.0f;
    /// Input scale when both axes exceed 0.5.
    float diagonalStrafeAmt = 0.7071f;
    /// Speed factors for walking backwards, crouching, prone, pure sideways movement and aiming.
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.55f;
    float proneSpeedPercentage = 0.45f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    /// The factors in use; each moves towards its target at 1 per second.
    float speedAmtX = 1.0f;
    float speedAmtY = 1.0f;
    float crouchSpeedAmt = 1.0f;
    float proneSpeedAmt = 1.0f;
    float zoomSpeedAmt = 1.0f;
    /// Aiming slows movement (set by the sights).
    bool zoomSpeed = false;

    // --- feature switches -----------------------------------------------------------------------
    /// Feature switches: sprint, crouch, prone, jump and lean are available.
    bool allowSprinting = true;
    bool allowCrouch = true;
    bool allowProne = true;
    bool allowJumping = true;
    bool allowLeaning = true;

    // --- sprint and stamina ---------------------------------------------------------------------
    /// Sprint input style (scene option).
    SprintMode sprintMode = SprintMode{2};
    /// A sprint press shorter than this (seconds, scaled by the time scale) keeps sprinting
    /// after release.
    float sprintDelay = 0.4f;
    /// Sprinting uses stamina.
    bool limitedSprint = true;
    /// After running dry, wait sprintRegenTime before refilling.
    bool sprintRegenWait = true;
    /// Seconds of sprint at full stamina.
    float staminaForSprint = 5.0f;
    /// Stamina left, seconds of sprint; full at start.
    float staminaForSprintAmt = 5.0f;
    /// Seconds after the sprint stops before a depleted stamina refills.
    float sprintRegenTime = 3.0f;
    /// Play the breath clip when stamina runs out.
    bool catchBreathSound = true;
    /// Sprint only while moving forward.
    bool forwardSprintOnly = true;
    /// A jump ends the sprint.
    bool jumpCancelsSprint = false;
    /// Reloading is allowed while sprinting.
    bool sprintReload = false;

    // --- leaning --------------------------------------------------------------------------------
    /// Sideways lean offset of the view at a full lean, metres.
    float leanDistance = 0.75f;
    /// Lean scale standing, crouched, and the factor in use (the offset is leanAmt x
    /// leanDistance x leanFactorAmt).
    float standLeanAmt = 1.0f;
    float crouchLeanAmt = 1.0f;
    float leanFactorAmt = 1.0f;

    // --- weapon lowering, water, slopes, falls --------------------------------------------------
    /// Hide the weapon while climbing, with the head under water, or while carrying an object.
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;
    /// Seconds under water before drowning damage.
    float holdBreathDuration = 15.0f;
    /// Damage points per drowning tick (sent; the player loses half).
    float drownDamage = 7.0f;
    /// Steepest walkable slope, degrees.
    int slopeLimit = 40;
    /// Low friction while moving, high while standing.
    bool lowerMoveFriction = true;
    /// Largest upward speed, metres per second.
    float verticalSpeedLimit = 9.0f;
    /// Fall height that hurts, metres.
    float fallDamageThreshold = 5.5f;
    /// Damage points per metre of fall height.
    float fallDamageMultiplier = 2.0f;
    /// Vertical speed on a ladder when moving up, metres per second.
    float verticalSpeedAmt = 4.0f;
    /// Seconds after landing before the next jump.
    float antiBunnyHopFactor = 0.35f;

    // --- heights --------------------------------------------------------------------------------
    /// Camera height target in use, metres above the body.
    float midPos = 0.9f;
    /// Eye offset below the top of the collider, metres.
    float eyeHeight = -0.4f;
    /// Camera height targets standing, crouched and prone, metres.
    float standingCamHeight = 0.89f;
    float crouchingCamHeight = 0.45f;
    float proneCamHeight = -0.2f;
    /// Collider heights standing and crouched, metres; prone uses crouchingCapsuleHeight / 1.15.
    float standingCapsuleheight = 2.0f;
    float crouchingCapsuleHeight = 1.25f;
    /// Ground-test and head-room geometry, metres (recomputed from the collider every step).
    float capsuleCastHeight = 0.75f;
    float capsuleCastDist = 0.4f;
    float rayCastHeight = 2.6f;
    float capsuleCheckRadius = 0.5f;
    /// Largest horizontal velocity change per step, metres per second.
    int maxVelocityChange = 5;
    /// Height variant of the player model; scales crouch speed and melee reach.
    float playerHeightMod = 0.0f;
    /// Objects shown while crouched and while standing.
    engine::Ref<engine::GameObject> crouchtrue;
    engine::Ref<engine::GameObject> crouchfalse;
    /// Layers the ground test and the head-room checks hit (all but the player's own layers).
    engine::LayerMask clipMask{~layers::kPlayerLayers.value};

    // --- sounds ---------------------------------------------------------------------------------
    /// Played once when a jump starts (until the next landing).
    const engine::AudioClip* jumpClip = nullptr;
    /// Played once when stamina runs out.
    const engine::AudioClip* breathClip = nullptr;
    /// Played at volume 0.75 when surfacing after drowning.
    const engine::AudioClip* gaspClip = nullptr;

    // --- state read by other components ---------------------------------------------------------
    /// Standing on the ground (swimming counts too).
    bool grounded = false;
    /// Movement input above 0.15 on either axis.
    bool moving = false;
    /// Sprint input engaged.
    bool sprintActive = false;
    /// Running at sprint speed: sprinting, moving, grounded, not crouched, prone or cancelled.
    bool canRun = false;
    /// The sprint was cancelled (fire, aim, jump, ...); clears once not sprinting and not aiming.
    bool cancelSprint = false;
    /// Current posture: crouched, or lying prone.
    bool crouched = false;
    bool prone = false;
    /// Moving while prone.
    bool proneMove = false;
    /// The camera has risen back from prone.
    bool proneRisen = false;
    /// The camera has risen back from crouching.
    bool crouchRisen = false;
    /// In a jump until 0.1 s after landing; falling while airborne.
    bool jumping = false;
    bool falling = false;
    /// Height fallen since the fall started, metres.
    float fallingDistance = 0.0f;
    /// In a water volume; swimming in it.
    bool inWater = false;
    bool swimming = false;
    /// The head is under water.
    bool holdingBreath = false;
    /// The body is below the water surface; drowning after holding breath too long.
    bool belowWater = false;
    bool drowning = false;
    /// On a ladder.
    bool climbing = false;
    /// Carrying a physics object.
    bool holdingObject = false;
    /// The weapon is lowered out of sight; the weapons also set it when an unusable weapon is
    /// out of ammunition, and selection is refused while it is set.
    bool hideWeapon = false;
    /// Movement input after the walker's own rules, -1..1.
    float inputX = 0.0f;
    float inputY = 0.0f;
    /// Movement input smoothed towards inputX and inputY.
    float inputXSmoothed = 0.0f;
    float inputYSmoothed = 0.0f;
    /// Game time the body left the ground, seconds.
    float airTime = 0.0f;
    /// Game time of the last landing, seconds.
    float landStartTime = 0.0f;
    /// The body's capsule collider; projectiles and pickups ignore it.
    engine::Ref<engine::CapsuleCollider> capsule;
    /// The object holding the third-person body.
    engine::Ref<engine::GameObject> VisibleBody;
    /// The object that stands where the player's head is when leaning.
    engine::Ref<engine::GameObject> leanObj;
    /// The lean object's collider.
    engine::Ref<engine::Collider> leanCol;
    /// Signed lean amount, -1 (left) .. 1 (right).
    float leanAmt = 0.0f;
    /// Game time the player last dropped a carried object, seconds.
    float dropTime = 0.0f;
    /// The player stands on a moving body.
    bool playerParented = false;
    /// The player may jump out of water.
    bool canWaterJump = true;

    // --- movement state -------------------------------------------------------------------------
    /// Current target speed, metres per second.
    float speed = 4.0f;
    /// Smoothing rates of the two input axes in use, per second.
    float InputXLerpSpeed = 12.0f;
    float InputYLerpSpeed = 12.0f;
    /// Diagonal input scale in use.
    float limitStrafeSpeed = 1.0f;
    /// Speed of the camera height change towards its target (0.1 entering a posture, 0.2 rising).
    float camDampSpeed = 0.1f;
    /// The landing sound of this landing has played.
    bool landState = false;
    /// The ground is steeper than slopeLimit.
    bool rayTooSteep = false;
    /// Game time of the last jump, seconds.
    float jumpTimer = 0.0f;
    /// The jump button is re-armed (released since the last jump).
    bool jumpBtn = true;
    /// Game times of the last sprint press and release, seconds.
    float sprintStart = 0.0f;
    float sprintEnd = 0.0f;
    /// Stamina ran out and has not refilled yet.
    bool staminaDepleted = false;
    /// Game time the head went under water, seconds.
    float diveStartTime = 0.0f;
    /// Game time of the last drowning damage, seconds.
    float lastDrownTime = 0.0f;
    /// Height where the current fall started, metres.
    float fallStartLevel = 0.0f;

    // --- components found at start --------------------------------------------------------------
    /// The input flags, the player component, the view and the footsteps of the player.
    engine::Ref<InputControl> InputComponent;
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    /// The main camera object (camera height, landing and jump camera clips).
    engine::Ref<engine::GameObject> mainCamObj;

    /// Finds the capsule, the body, the input, the player, the view, the footsteps and the main
    /// camera, and fills the stamina.
    void Start() override;
    /// Per frame: the body takes the view's yaw; crouch, prone and jump presses; the camera
    /// height and lean; the moving flag and the friction; landing and jumping.
    void Update() override;
    /// Per physics step: ground test, input rules, falls, sprint and stamina, speed, collider
    /// height, movement, extra gravity, the upward speed cap and drowning.
    void FixedUpdate() override;
    /// Notes entering a water volume (a trigger tagged "Water") or a ladder (tagged "Ladder")
    /// with the body's capsule; the lean collider at the head does not count.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Takes a water volume or ladder the capsule has come to touch while another of the
    /// player's colliders was already in it.
    void OnTriggerStay(engine::Collider& other) override;
    /// Notes leaving a water volume or a ladder, once the capsule no longer touches it.
    void OnTriggerExit(engine::Collider& other) override;

    /// Sends fallDamageMultiplier x fallDistance (metres) to the player as damage with no
    /// attacker, when fallDamageMultiplier > 0.
    void CalculateFallingDamage(float fallDistance);

    static void Describe(engine::TypeBuilder<FPSRigidBodyWalker>& t);

private:
    /// What a physics step reads of the input. A held flag counts when it was seen on any frame
    /// since the last step, so that a one-frame tap on a frame without a step (one frame in six
    /// at 60 frames per second) still reaches the next step; the movement values are the latest.
    struct StepInput {
        float moveX = 0.0f;
        float moveY = 0.0f;
        bool sprintHold = false;
        bool fireHold = false;
        bool zoomHold = false;
        bool jumpHold = false;
        bool crouchHold = false;
    };

    // --- per frame ---
    /// Notes this frame's held flags for the next physics step.
    void GatherStepInput(const InputControl& input);
    void FollowViewYaw();
    void UpdateCrouch(const InputControl& input);
    void UpdateProne(const InputControl& input);
    void UpdateRisen();
    void UpdateMoving();
    void UpdateCameraHeight();
    /// Leans the view sideways and rolls it by the lean inputs, as far as the lean collider
    /// clears the walls; moves the lean object to the head.
    void UpdateLean(const InputControl& input);
    void UpdateJump(const InputControl& input, bool jumpPressUsed);
    // --- per physics step, in this order ---
    /// The input for this step (null without an input component); forgets the flags gathered.
    const StepInput* TakeStepInput();
    void UpdateWater();
    void TestGround();
    void ApplyInputRules(const StepInput* input);
    void UpdateFall();
    void UpdateSprint(const StepInput* input);
    void UpdateStamina();
    void UpdateRunning();
    void UpdateFactors();
    void UpdateColliderHeight();
    void Move(const StepInput* input);
    /// Adds the extra gravity when it applies; true when it did.
    bool ApplyExtraGravity();
    /// Slows a fall so that this step ends with the feet on the ground below rather than in it;
    /// `acceleration` is the vertical acceleration the step adds, metres per second squared.
    void LandWithoutSinking(float acceleration);
    void UpdateDrowning();
    // --- postures and checks ---
    /// True when the space above the body up to a collider of `height` metres (feet kept where
    /// they are) is free of solid level geometry.
    bool RoomFor(float height) const;
    /// True when a solid, static obstacle steeper than slopeLimit lies just ahead of the body.
    bool WallAhead() const;
    /// True when the body's capsule touches the collider (a trigger the player is in).
    bool CapsuleTouches(const engine::Collider& other) const;
    /// Takes a water volume or a ladder the capsule is in.
    void EnterVolume(engine::Collider& other);
    void EnterCrouch(bool fromProne);
    void EnterProne();
    void StandUp();
    /// Ends the sprint because something interrupted it.
    void CancelSprint();
    // --- sounds and camera clips ---
    /// Plays a clip once at the camera (volume 0..1, pitch 1, distances 1 and 500 metres).
    void PlayAtCamera(const engine::AudioClip* clip, float volume) const;
    /// Rewinds a camera clip when it plays and cross-fades to it over 0.35 s, stopping the others.
    void PlayCameraClip(const char* name) const;
    /// The landing sound for the ground last stood on.
    const engine::AudioClip* LandingClip() const;
    /// The camera's world position (the body's, raised by midPos, without a camera).
    engine::Vec3 CameraPosition() const;
    /// The camera's height above the body, metres.
    float CameraHeight() const;
    /// The lean collider's radius (a sphere's), or a head's, metres.
    float LeanRadius() const;
    /// The view that sets the body's yaw, or null.
    engine::Transform* View() const;
    /// Scaled game time, seconds.
    float Now() const;

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::Collider> water_;   // the water volume the body is in
    engine::Ref<engine::Collider> ladder_;  // the ladder the body is on
    std::string groundTag_;                 // tag of the ground last stood on
    float landingHeight_ = 0.0f;            // body height where the feet touch the ground below
    float cameraVelocity_ = 0.0f;           // camera height smoothing, metres per second
    float runStopTime_ = 0.0f;              // game time running last stopped, seconds
    bool crouchHeld_ = false;               // crouch input held last frame
    bool proneHeld_ = false;                // prone input held last frame
    bool sprintHeld_ = false;               // sprint input seen held by the sprint rules
    bool jumpSoundArmed_ = true;            // the jump sound may play (re-armed on landing)
    bool wasMoving_ = false;                // moving last frame (friction switch)
    bool wasRunning_ = false;               // canRun in the last physics step
    StepInput heldSinceStep_;               // held flags seen by the frames since the last step
    StepInput stepInput_;                   // what the current step reads
};

}  // namespace player
