// game/player/SmoothMouseLook.h: the first-person view look. Accumulates yaw and pitch from the
// look input, adds the weapons' pending view climb, clamps the pitch and sets the view's
// rotation every frame, smoothed except just after the player was moved. Releases the cursor
// while the game is paused; in third person it only accumulates the angles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class InputControl;

class SmoothMouseLook : public engine::Behaviour {
public:
    /// Runs after the input (so it reads this frame's look values) and before the walker (so the
    /// body takes this frame's yaw, and the next physics step walks along the view).
    static constexpr int kExecutionOrder = -20;

    /// Source of lookX and lookY; found at start on the player object.
    engine::Ref<InputControl> InputComponent;
    /// The player object, taken at start from the main camera's camera control.
    engine::Ref<engine::GameObject> playerObj;
    /// Look sensitivity as set in the scene, degrees per look unit.
    float sensitivity = 4.0f;
    /// Sensitivity in use; copied from sensitivity at start (the sights change it while zoomed).
    float sensitivityAmt = 4.0f;
    /// Yaw limits, degrees.
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    /// Pitch limits, degrees.
    float minimumY = -85.0f;
    float maximumY = 85.0f;
    /// Accumulated yaw, degrees.
    float rotationX = 0.0f;
    /// Accumulated pitch, degrees (positive looks up).
    float rotationY = 0.0f;
    /// Yaw about world up from the angle plus recoil.
    engine::Quat xQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    /// Pitch about world left from the angle plus recoil.
    engine::Quat yQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    /// Effective pitch rotationY + recoilY, degrees (negative looking down); read by the weapons.
    float inputY = 0.0f;
    /// Yaw change of this frame, degrees, shortest signed difference.
    float horizontalDelta = 0.0f;
    /// Smoothing factor per 1/60 s, 0..1.
    float smoothSpeed = 0.35f;
    /// Game time of the last abrupt move of the player, seconds; for 0.1 s after it the view is
    /// set without smoothing.
    float playerMovedTime = 0.0f;
    /// The parent's yaw and pitch at start, without roll.
    engine::Quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The view object's transform; set at start.
    engine::Ref<engine::Transform> myTransform;
    /// Pending view climb, degrees; the weapons add to it.
    float recoilX = 0.0f;
    float recoilY = 0.0f;
    /// Dead-zone aiming: the look input moves the weapon instead of the view.
    bool dzAiming = false;
    /// Inverts the vertical look input.
    bool invertVerticalLook = false;
    /// Third-person camera active: the camera sets the rotation, not this component.
    bool thirdPerson = false;
    /// Scene option read by the third-person camera.
    bool tpIdleCamRotate = false;

    /// Finds the player and its input, freezes the view body's rotation, keeps the parent's
    /// orientation and takes the scene sensitivity.
    void Start() override;
    /// Turns the angles by the look input, clamps the pitch and sets the view's rotation; while
    /// paused only frees the cursor.
    void Update() override;

    /// The remainder of angle / 360 (sign of angle), clamped to [min, max]; degrees.
    static float ClampAngle(float angle, float min, float max);

    static void Describe(engine::TypeBuilder<SmoothMouseLook>& t);
};

}  // namespace player
