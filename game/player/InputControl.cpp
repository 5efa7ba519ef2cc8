// game/player/InputControl.cpp
#include "game/player/InputControl.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"

namespace player {

// Turns keys, buttons, mouse and game pad into plain flags and axis values on one component.
// Update reads them in a single pass: movement keys, sticks, triggers, direction pad, wheel, and
// last the named buttons through the kButtons table. Each full pass works its values out afresh,
// except the pad latches, which carry over between frames to tell a new push from a held one.
// Start finds the player component whose restarting flag makes Update stop early, and ReleaseAll
// puts the values and latches back to rest.
void InputControl::Describe(engine::TypeBuilder<InputControl>& t) {
    t.Name("InputControl")
        .Field("FPSPlayerComponent", &InputControl::FPSPlayerComponent)
        .State("fireHold", &InputControl::fireHold)
        .State("zoomHold", &InputControl::zoomHold)
        .State("firePress", &InputControl::firePress)
        .State("zoomPress", &InputControl::zoomPress)
        .State("reloadPress", &InputControl::reloadPress)
        .State("fireModePress", &InputControl::fireModePress)
        .State("jumpHold", &InputControl::jumpHold)
        .State("jumpPress", &InputControl::jumpPress)
        .State("crouchHold", &InputControl::crouchHold)
        .State("proneHold", &InputControl::proneHold)
        .State("sprintHold", &InputControl::sprintHold)
        .State("leanLeftHold", &InputControl::leanLeftHold)
        .State("leanRightHold", &InputControl::leanRightHold)
        .State("useHold", &InputControl::useHold)
        .State("usePress", &InputControl::usePress)
        .State("usePressUp", &InputControl::usePressUp)
        .State("toggleCameraHold", &InputControl::toggleCameraHold)
        .State("toggleCameraDown", &InputControl::toggleCameraDown)
        .State("grenadeHold", &InputControl::grenadeHold)
        .State("deadzonePress", &InputControl::deadzonePress)
        .State("meleePress", &InputControl::meleePress)
        .State("flashlightPress", &InputControl::flashlightPress)
        .State("holsterPress", &InputControl::holsterPress)
        .State("dropPress", &InputControl::dropPress)
        .State("bulletTimePress", &InputControl::bulletTimePress)
        .State("helpPress", &InputControl::helpPress)
        .State("menuPress", &InputControl::menuPress)
        .State("pausePress", &InputControl::pausePress)
        .State("selectNextPress", &InputControl::selectNextPress)
        .State("selectPrevPress", &InputControl::selectPrevPress)
        .State("selectGrenPress", &InputControl::selectGrenPress)
        .State("selectWeap1Press", &InputControl::selectWeap1Press)
        .State("selectWeap2Press", &InputControl::selectWeap2Press)
        .State("selectWeap3Press", &InputControl::selectWeap3Press)
        .State("selectWeap4Press", &InputControl::selectWeap4Press)
        .State("selectWeap5Press", &InputControl::selectWeap5Press)
        .State("selectWeap6Press", &InputControl::selectWeap6Press)
        .State("selectWeap7Press", &InputControl::selectWeap7Press)
        .State("selectWeap8Press", &InputControl::selectWeap8Press)
        .State("selectWeap9Press", &InputControl::selectWeap9Press)
        .State("selectWeap0Press", &InputControl::selectWeap0Press)
        .State("moveHold", &InputControl::moveHold)
        .State("movePress", &InputControl::movePress)
        .State("throwHold", &InputControl::throwHold)
        .State("mouseWheel", &InputControl::mouseWheel)
        .State("leftHold", &InputControl::leftHold)
        .State("rightHold", &InputControl::rightHold)
        .State("forwardHold", &InputControl::forwardHold)
        .State("backHold", &InputControl::backHold)
        .State("moveXButton", &InputControl::moveXButton)
        .State("moveYButton", &InputControl::moveYButton)
        .Field("deadzone", &InputControl::deadzone)
        .State("moveInput", &InputControl::moveInput)
        .State("lookInput", &InputControl::lookInput)
        .State("moveX", &InputControl::moveX)
        .State("moveY", &InputControl::moveY)
        .State("lookX", &InputControl::lookX)
        .State("lookY", &InputControl::lookY)
        .State("xboxDpadLeftHold", &InputControl::xboxDpadLeftHold)
        .State("xboxDpadRightHold", &InputControl::xboxDpadRightHold)
        .State("xboxDpadUpHold", &InputControl::xboxDpadUpHold)
        .State("xboxDpadDownHold", &InputControl::xboxDpadDownHold)
        .State("xboxDpadLeftPress", &InputControl::xboxDpadLeftPress)
        .State("xboxDpadRightPress", &InputControl::xboxDpadRightPress)
        .State("xboxDpadUpPress", &InputControl::xboxDpadUpPress)
        .State("xboxDpadDownPress", &InputControl::xboxDpadDownPress)
        .State("xbdpLstate", &InputControl::xbdpLstate)
        .State("xbdpRstate", &InputControl::xbdpRstate)
        .State("xbdpUstate", &InputControl::xbdpUstate)
        .State("xbdpDstate", &InputControl::xbdpDstate);
}

namespace {

/// One direction of the game-pad direction pad: held, pressed this frame, and the latch that
/// keeps a held direction from pressing again.
struct PadDirection {
    // The members are references, so a PadDirection passed by value still writes the flags of the
    // component it was built from.
    bool& hold;
    bool& press;
    bool& latch;
};

/// The pad is pushed this way: held, and pressed on the first frame only.
void Take(PadDirection d) {
    d.hold = true;
    // press must be taken from the latch before the latch is set; in the other order it would
    // never be true. With the pad held for three frames, press reads true, false, false while hold
    // stays true.
    d.press = !d.latch;
    d.latch = true;
}

/// The pad is not pushed this way: not held, not pressed, ready to press again.
void Release(PadDirection d) {
    d.hold = false;
    d.press = false;
    d.latch = false;
}

/// One axis of the pad. Flipping straight from one side to the other releases the side left
/// behind, so its press never lasts beyond the frame it was made on.
void ReadPadAxis(float value, PadDirection positive, PadDirection negative) {
    // The sign alone decides, with no threshold: 0.01 already counts as a push, and only a value
    // of 0 releases both sides.
    if (value > 0.0f) {
        Release(negative);
        Take(positive);
    } else if (value < 0.0f) {
        Release(positive);
        Take(negative);
    } else {
        Release(positive);
        Release(negative);
    }
}

/// A stick past the radial dead zone, rescaled so that the edge of the zone reads 0 and full
/// deflection reads length 1. A dead zone of 1 or more leaves the stick with no effect.
engine::Vec2 ApplyDeadzone(engine::Vec2 stick, float deadzone) {
    const float length = glm::length(stick);
    // The zero-length test prevents a division by zero when the dead zone is 0 and the stick is
    // centred. The last test keeps the divisor 1 - deadzone above zero.
    if (length < deadzone || length <= 0.0f || deadzone >= 1.0f) return {0.0f, 0.0f};
    // The direction is kept and only the length is rescaled. With a dead zone of 0.2, a stick at
    // (0.6, 0) becomes (1, 0) * (0.4 / 0.8) = (0.5, 0).
    return stick / length * ((length - deadzone) / (1.0f - deadzone));
}

/// How a button's flag follows its input.
enum class Read { Held, Down, Up };

/// A flag and the button it reads.
struct ButtonFlag {
    const char* name;
    bool InputControl::*field;
    Read read;
};

// One button may fill several flags: "Use" has a held, a down and an up row. Each row writes a
// different field, so their order does not matter. fireHold and zoomHold are not listed because
// they also follow the triggers; a row here would overwrite that result, since the table is read
// last.
constexpr ButtonFlag kButtons[] = {
    {"Fire", &InputControl::firePress, Read::Down},
    {"Zoom", &InputControl::zoomPress, Read::Down},
    {"Reload", &InputControl::reloadPress, Read::Down},
    {"Fire Mode", &InputControl::fireModePress, Read::Down},
    {"Jump", &InputControl::jumpHold, Read::Held},
    {"Jump", &InputControl::jumpPress, Read::Down},
    {"Crouch", &InputControl::crouchHold, Read::Held},
    {"Prone", &InputControl::proneHold, Read::Held},
    {"Sprint", &InputControl::sprintHold, Read::Held},
    {"Lean Left", &InputControl::leanLeftHold, Read::Held},
    {"Lean Right", &InputControl::leanRightHold, Read::Held},
    {"Use", &InputControl::useHold, Read::Held},
    {"Use", &InputControl::usePress, Read::Down},
    {"Use", &InputControl::usePressUp, Read::Up},
    {"Toggle Camera", &InputControl::toggleCameraHold, Read::Held},
    {"Toggle Camera", &InputControl::toggleCameraDown, Read::Down},
    {"Throw Grenade", &InputControl::grenadeHold, Read::Held},
    {"Melee Attack", &InputControl::meleePress, Read::Down},
    {"Toggle Flashlight", &InputControl::flashlightPress, Read::Down},
    {"Holster Weapon", &InputControl::holsterPress, Read::Down},
    {"Drop Weapon", &InputControl::dropPress, Read::Down},
    {"Bullet Time", &InputControl::bulletTimePress, Read::Down},
    {"Toggle Deadzone Aiming", &InputControl::deadzonePress, Read::Down},
    {"Help", &InputControl::helpPress, Read::Down},
    {"Main Menu", &InputControl::menuPress, Read::Down},
    {"Pause", &InputControl::pausePress, Read::Down},
    {"Select Next Weapon", &InputControl::selectNextPress, Read::Down},
    {"Select Previous Weapon", &InputControl::selectPrevPress, Read::Down},
    {"Select Next Grenade", &InputControl::selectGrenPress, Read::Down},
    {"Select Weapon 1", &InputControl::selectWeap1Press, Read::Down},
    {"Select Weapon 2", &InputControl::selectWeap2Press, Read::Down},
    {"Select Weapon 3", &InputControl::selectWeap3Press, Read::Down},
    {"Select Weapon 4", &InputControl::selectWeap4Press, Read::Down},
    {"Select Weapon 5", &InputControl::selectWeap5Press, Read::Down},
    {"Select Weapon 6", &InputControl::selectWeap6Press, Read::Down},
    {"Select Weapon 7", &InputControl::selectWeap7Press, Read::Down},
    {"Select Weapon 8", &InputControl::selectWeap8Press, Read::Down},
    {"Select Weapon 9", &InputControl::selectWeap9Press, Read::Down},
    {"Select Weapon 0", &InputControl::selectWeap0Press, Read::Down},
};

/// -1 when only the negative button is held, 1 when only the positive one is, else 0.
float ButtonAxis(bool negative, bool positive) {
    // Both held or both free cancel out, so Left and Right together give 0 rather than favouring
    // one side.
    if (negative == positive) return 0.0f;
    return positive ? 1.0f : -1.0f;
}

}  // namespace

void InputControl::Start() {
    // This replaces any reference the field held before. Update checks it for null, so input is
    // still read without a player component.
    FPSPlayerComponent = PlayerParts::OfRoot(gameObject()).health;
}

// Leaves deadzone and FPSPlayerComponent as they are. It does not block reading: the next full
// Update sets the flags again from whatever is still held down. A new input flag on the class
// needs a line here too, or it survives the reset.
void InputControl::ReleaseAll() {
    fireHold = false;
    zoomHold = false;
    firePress = false;
    zoomPress = false;
    reloadPress = false;
    fireModePress = false;
    jumpHold = false;
    jumpPress = false;
    crouchHold = false;
    proneHold = false;
    sprintHold = false;
    leanLeftHold = false;
    leanRightHold = false;
    useHold = false;
    usePress = false;
    usePressUp = false;
    toggleCameraHold = false;
    toggleCameraDown = false;
    grenadeHold = false;
    deadzonePress = false;
    meleePress = false;
    flashlightPress = false;
    holsterPress = false;
    dropPress = false;
    bulletTimePress = false;
    helpPress = false;
    menuPress = false;
    pausePress = false;
    selectNextPress = false;
    selectPrevPress = false;
    selectGrenPress = false;
    selectWeap1Press = false;
    selectWeap2Press = false;
    selectWeap3Press = false;
    selectWeap4Press = false;
    selectWeap5Press = false;
    selectWeap6Press = false;
    selectWeap7Press = false;
    selectWeap8Press = false;
    selectWeap9Press = false;
    selectWeap0Press = false;
    moveHold = false;
    movePress = false;
    throwHold = false;
    mouseWheel = 0.0f;
    leftHold = false;
    rightHold = false;
    forwardHold = false;
    backHold = false;
    moveXButton = 0.0f;
    moveYButton = 0.0f;
    moveInput = engine::Vec2{0.0f, 0.0f};
    lookInput = engine::Vec2{0.0f, 0.0f};
    moveX = 0.0f;
    moveY = 0.0f;
    lookX = 0.0f;
    lookY = 0.0f;
    xboxDpadLeftHold = false;
    xboxDpadRightHold = false;
    xboxDpadUpHold = false;
    xboxDpadDownHold = false;
    xboxDpadLeftPress = false;
    xboxDpadRightPress = false;
    xboxDpadUpPress = false;
    xboxDpadDownPress = false;
    // With the latches cleared as well, a pad direction still held counts as a new push at the
    // next full Update and sets its press flag once more.
    xbdpLstate = false;
    xbdpRstate = false;
    xbdpUstate = false;
    xbdpDstate = false;
}

void InputControl::Update() {
    const engine::Input* input = engine::Input::Current();
    // Without an input source nothing is released; the flags keep the values of the last pass.
    if (input == nullptr) return;

    // A restart fade is running: only stop firing, every other flag keeps its value.
    if (const progress::FPSPlayer* player = FPSPlayerComponent.get();
        player != nullptr && player->restarting) {
        fireHold = false;
        return;
    }

    leftHold = input->GetButton("Left");
    rightHold = input->GetButton("Right");
    forwardHold = input->GetButton("Forward");
    backHold = input->GetButton("Back");
    moveXButton = ButtonAxis(leftHold, rightHold);
    moveYButton = ButtonAxis(backHold, forwardHold);

    // Both axes go in together because the dead zone is measured on the length of the stick
    // vector. With a zone of 0.2, (0.15, 0.15) has length about 0.21 and passes, though each axis
    // alone is below it.
    moveInput = ApplyDeadzone({input->GetAxis("Joystick Move X"), input->GetAxis("Joystick Move Y")},
                              deadzone);
    lookInput = ApplyDeadzone({input->GetAxis("Joystick Look X"), input->GetAxis("Joystick Look Y")},
                              deadzone);

    // Keys and stick add up with no limit applied here: Right held with moveInput.x at 0.5 gives
    // 1.5.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
    // Mouse movement is added raw; only the stick goes through the response curve and frame-time
    // scaling.
    lookX = input->GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = input->GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);

    // A trigger is an analogue axis and counts as held only above 0.1, so a reading of 0.05 is
    // ignored. The triggers set just the hold flags; firePress and zoomPress come from the buttons
    // in kButtons.
    fireHold = input->GetAxisRaw("Xbox R Trigger") > 0.1f || input->GetButton("Fire");
    zoomHold = input->GetAxisRaw("Xbox L Trigger") > 0.1f || input->GetButton("Zoom");

    // The positive side is passed first, so a value above 0 means right on this axis and up on the
    // next.
    ReadPadAxis(input->GetAxis("Xbox Dpad X"),
                {xboxDpadRightHold, xboxDpadRightPress, xbdpRstate},
                {xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate});
    ReadPadAxis(input->GetAxis("Xbox Dpad Y"),
                {xboxDpadUpHold, xboxDpadUpPress, xbdpUstate},
                {xboxDpadDownHold, xboxDpadDownPress, xbdpDstate});

    mouseWheel = input->GetAxis("Mouse Scroll Wheel");

    for (const ButtonFlag& b : kButtons) {
        bool value = false;
        switch (b.read) {
            case Read::Held: value = input->GetButton(b.name); break;
            case Read::Down: value = input->GetButtonDown(b.name); break;
            case Read::Up: value = input->GetButtonUp(b.name); break;
        }
        // False is written as well as true, so a press flag is cleared by the next full pass
        // without separate code.
        this->*b.field = value;
    }
}

float InputControl::AccelerateInput(float input) const {
    return input * std::abs(input) * world().time().smoothDeltaTime * 60.0f;
}

}  // namespace player

// Instantiates TypeOf here, where TypeBuilder is a complete type. The registration object after it
// is a namespace-scope constant, so it is built during static initialization and no code has to
// call it.
template const engine::TypeInfo& engine::TypeOf<player::InputControl>();
namespace { const engine::Registration<player::InputControl> registration; }
