// game/player/InputControl.h: turns the touch controls' named buttons and axes into one set of
// per-frame flags and values that every other player component polls (weapons, walker, view,
// the player component). Disabling it freezes every flag at its last value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace player {

class InputControl : public engine::Behaviour {
public:
    /// Runs before the other player components so that they all read this frame's flags.
    static constexpr int kExecutionOrder = -50;

    /// The player component on the same object; found at start.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;

    // --- fire and sights ------------------------------------------------------------------------
    /// Fire button held, or the right trigger pulled.
    bool fireHold = false;
    /// Sights button held, or the left trigger pulled.
    bool zoomHold = false;
    /// Fire pressed this frame.
    bool firePress = false;
    /// Sights pressed this frame.
    bool zoomPress = false;
    /// Reload pressed this frame.
    bool reloadPress = false;
    /// Fire-mode switch pressed this frame.
    bool fireModePress = false;

    // --- body -----------------------------------------------------------------------------------
    /// Jump held.
    bool jumpHold = false;
    /// Jump pressed this frame.
    bool jumpPress = false;
    /// Crouch held.
    bool crouchHold = false;
    /// Prone held.
    bool proneHold = false;
    /// Sprint held.
    bool sprintHold = false;
    /// Lean left held.
    bool leanLeftHold = false;
    /// Lean right held.
    bool leanRightHold = false;
    /// Use held.
    bool useHold = false;
    /// Use pressed this frame.
    bool usePress = false;
    /// Use released this frame.
    bool usePressUp = false;
    /// Camera-mode button held.
    bool toggleCameraHold = false;
    /// Camera-mode button pressed this frame.
    bool toggleCameraDown = false;
    /// Grenade button held (offhand throw).
    bool grenadeHold = false;

    // --- one-frame presses ----------------------------------------------------------------------
    /// Dead-zone aiming toggle pressed this frame.
    bool deadzonePress = false;
    /// Melee attack pressed this frame.
    bool meleePress = false;
    /// Flashlight toggle pressed this frame.
    bool flashlightPress = false;
    /// Holster pressed this frame.
    bool holsterPress = false;
    /// Drop weapon pressed this frame.
    bool dropPress = false;
    /// Bullet time pressed this frame.
    bool bulletTimePress = false;
    /// Help pressed this frame.
    bool helpPress = false;
    /// Main menu pressed this frame.
    bool menuPress = false;
    /// Pause pressed this frame.
    bool pausePress = false;
    /// Next weapon pressed this frame.
    bool selectNextPress = false;
    /// Previous weapon pressed this frame.
    bool selectPrevPress = false;
    /// Next grenade pressed this frame.
    bool selectGrenPress = false;
    /// Number keys 1..9 and 0 pressed this frame.
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;
    /// Never written; always false.
    bool moveHold = false;
    bool movePress = false;
    bool throwHold = false;
    /// Scroll axis value this frame.
    float mouseWheel = 0.0f;

    // --- movement and look ----------------------------------------------------------------------
    /// Direction buttons held.
    bool leftHold = false;
    bool rightHold = false;
    bool forwardHold = false;
    bool backHold = false;
    /// -1, 0 or 1 from the left and right buttons.
    float moveXButton = 0.0f;
    /// -1, 0 or 1 from the back and forward buttons.
    float moveYButton = 0.0f;
    /// Radial dead zone of both sticks, 0..1 of full deflection.
    float deadzone = 0.25f;
    /// Move stick after the dead zone, length 0..1.
    engine::Vec2 moveInput{0.0f, 0.0f};
    /// Look stick after the dead zone, length 0..1.
    engine::Vec2 lookInput{0.0f, 0.0f};
    /// Sideways movement read by the walker: buttons plus stick, -2..2.
    float moveX = 0.0f;
    /// Forward movement read by the walker: buttons plus stick, -2..2.
    float moveY = 0.0f;
    /// Horizontal look read by the view: look axis plus the accelerated stick.
    float lookX = 0.0f;
    /// Vertical look read by the view: look axis plus the accelerated stick.
    float lookY = 0.0f;

    // --- game-pad direction pad -----------------------------------------------------------------
    /// Direction held.
    bool xboxDpadLeftHold = false;
    bool xboxDpadRightHold = false;
    bool xboxDpadUpHold = false;
    bool xboxDpadDownHold = false;
    /// Direction taken this frame (rising edge).
    bool xboxDpadLeftPress = false;
    bool xboxDpadRightPress = false;
    bool xboxDpadUpPress = false;
    bool xboxDpadDownPress = false;
    /// Latches: the direction has already produced its press.
    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;

    /// Finds the player component on the same object.
    void Start() override;
    /// Reads the touch controls into the flags; while a restart fade runs only drops fireHold.
    void Update() override;
    /// Lets every button and axis go at once: a script that takes the player's control away
    /// (a cinematic) calls it before switching this off, so that no key held at that moment is
    /// left behind for the walker and the weapons to keep reading. A disabled control keeps its
    /// flags as they are; the next frame it runs reads the keys again.
    void ReleaseAll();

    /// Stick acceleration: input x |input| x smoothed frame time x 60 (a full stick turns one
    /// look unit per 1/60 s).
    float AccelerateInput(float input) const;

    static void Describe(engine::TypeBuilder<InputControl>& t);
};

}  // namespace player
