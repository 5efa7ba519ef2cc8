// The player's input mapping: buttons to one-frame presses and held flags, direction buttons and
// sticks to movement and look values, the game-pad direction pad's presses, and the flags kept
// while a restart fade runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/player/InputControl.h"
#include "game/progress/FPSPlayer.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Feeds buttons and axes to the engine's Input, runs whole frames and reads the fields that
// InputControl has written for the other components. Input changes count from the next frame on,
// so each test sets them first and then calls Frames or HoldStick. Tests that compare frame by
// frame make a new world for each case, so that no held button or half-settled axis carries over.
// The later tests cover when the fields stop following the input: during a restart fade and while
// the component is disabled. All timing rests on this fixed step of a sixtieth of a second.
constexpr float kStep = 1.0f / 60.0f;

// Each test gets a new fixture, so its world, its input and its control start out untouched.
class InputControlTest : public game::test::GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// Feeds a stick and runs frames until the smoothed axes have settled on it.
    void HoldStick(const char* x, const char* y, engine::Vec2 value) {
        input.SetAxis(x, value.x);
        input.SetAxis(y, value.y);
        // Stick axes move towards their target by a limited step per frame, so one frame is not
        // enough; 30 frames are half a second.
        Frames(30);
    }

    // Has to stay first: members are initialised in the order they are declared, and the
    // references below all come out of this world.
    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    InputControl& control = playerObject.AddComponent<InputControl>();
};

TEST_F(InputControlTest, EveryButtonReachesItsFlagForAsLongAsItShould) {
    // Down is true on the first held frame, Held on every held frame, and Up on the first frame
    // after letting go.
    enum class Kind { Down, Held, Up };
    struct Case {
        const char* button;
        // A pointer to a member, so one table can name the flag to read and the same loop can read
        // it from any InputControl.
        bool InputControl::*flag;
        Kind kind;
    };
    // A button may have several rows, one for each flag it drives: Use has a held flag, a press
    // and a release. A new button flag needs a row here to be covered, both for its own timing and
    // as a possible leak of other buttons.
    const Case cases[] = {
        {"Fire", &InputControl::firePress, Kind::Down},
        {"Fire", &InputControl::fireHold, Kind::Held},
        {"Zoom", &InputControl::zoomPress, Kind::Down},
        {"Zoom", &InputControl::zoomHold, Kind::Held},
        {"Reload", &InputControl::reloadPress, Kind::Down},
        {"Fire Mode", &InputControl::fireModePress, Kind::Down},
        {"Jump", &InputControl::jumpHold, Kind::Held},
        {"Jump", &InputControl::jumpPress, Kind::Down},
        {"Crouch", &InputControl::crouchHold, Kind::Held},
        {"Prone", &InputControl::proneHold, Kind::Held},
        {"Sprint", &InputControl::sprintHold, Kind::Held},
        {"Lean Left", &InputControl::leanLeftHold, Kind::Held},
        {"Lean Right", &InputControl::leanRightHold, Kind::Held},
        {"Use", &InputControl::useHold, Kind::Held},
        {"Use", &InputControl::usePress, Kind::Down},
        {"Use", &InputControl::usePressUp, Kind::Up},
        {"Toggle Camera", &InputControl::toggleCameraHold, Kind::Held},
        {"Toggle Camera", &InputControl::toggleCameraDown, Kind::Down},
        {"Throw Grenade", &InputControl::grenadeHold, Kind::Held},
        {"Melee Attack", &InputControl::meleePress, Kind::Down},
        {"Toggle Flashlight", &InputControl::flashlightPress, Kind::Down},
        {"Holster Weapon", &InputControl::holsterPress, Kind::Down},
        {"Drop Weapon", &InputControl::dropPress, Kind::Down},
        {"Bullet Time", &InputControl::bulletTimePress, Kind::Down},
        {"Toggle Deadzone Aiming", &InputControl::deadzonePress, Kind::Down},
        {"Help", &InputControl::helpPress, Kind::Down},
        {"Main Menu", &InputControl::menuPress, Kind::Down},
        {"Pause", &InputControl::pausePress, Kind::Down},
        {"Select Next Weapon", &InputControl::selectNextPress, Kind::Down},
        {"Select Previous Weapon", &InputControl::selectPrevPress, Kind::Down},
        {"Select Next Grenade", &InputControl::selectGrenPress, Kind::Down},
        {"Select Weapon 1", &InputControl::selectWeap1Press, Kind::Down},
        {"Select Weapon 2", &InputControl::selectWeap2Press, Kind::Down},
        {"Select Weapon 3", &InputControl::selectWeap3Press, Kind::Down},
        {"Select Weapon 4", &InputControl::selectWeap4Press, Kind::Down},
        {"Select Weapon 5", &InputControl::selectWeap5Press, Kind::Down},
        {"Select Weapon 6", &InputControl::selectWeap6Press, Kind::Down},
        {"Select Weapon 7", &InputControl::selectWeap7Press, Kind::Down},
        {"Select Weapon 8", &InputControl::selectWeap8Press, Kind::Down},
        {"Select Weapon 9", &InputControl::selectWeap9Press, Kind::Down},
        {"Select Weapon 0", &InputControl::selectWeap0Press, Kind::Down},
        {"Left", &InputControl::leftHold, Kind::Held},
        {"Right", &InputControl::rightHold, Kind::Held},
        {"Forward", &InputControl::forwardHold, Kind::Held},
        {"Back", &InputControl::backHold, Kind::Held},
    };
    // Held on frames 1..4, released on frame 5. The first press lands on the level's first frame:
    // the flags carry no level-start wait (the weapons apply their own).
    const std::vector<bool> held = {true, true, true, true, false, false};
    // One entry for each of the six frames. The press shows on frame 1 alone, although the button
    // stays down until frame 4.
    const std::vector<bool> expectDown = {true, false, false, false, false, false};
    const std::vector<bool> expectHeld = {true, true, true, true, false, false};
    // Frame 5 is the first one with the button up; on frame 6 the release is over.
    const std::vector<bool> expectUp = {false, false, false, false, true, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new world for each row, so that a button left over from the row before cannot show up
        // as a leak.
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& ic = w.CreateObject("Player").AddComponent<InputControl>();
        std::vector<bool> seen;
        std::string leaks;  // flags of other buttons (or never-written ones) that came on
        for (bool h : held) {
            in.SetButton(c.button, h);
            w.RunFrame(kStep);
            // Reads as ic.*(c.flag): the member pointer is taken from the row and applied to this
            // control.
            seen.push_back(ic.*c.flag);
            for (const Case& other : cases) {
                // Compares button names and not rows, because the other flags of the same button
                // are expected to come on. std::string makes it a comparison of text, where two
                // const char pointers would compare addresses.
                if (std::string(other.button) != c.button && ic.*other.flag) {
                    leaks += std::string(other.button) + "; ";
                }
            }
            // No button in the table sets these three, so they are looked at apart from the rows.
            if (ic.moveHold || ic.movePress || ic.throwHold) leaks += "never-written flag; ";
        }
        const std::vector<bool>& expected =
            c.kind == Kind::Down ? expectDown : (c.kind == Kind::Held ? expectHeld : expectUp);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(leaks, "");
        // Six frames take 0.1 seconds, which shows that the presses were seen right at the start
        // of the level.
        ASSERT_LT(w.time().timeSinceLevelLoad(), 2.0f);
    }
}

TEST_F(InputControlTest, DirectionButtonsGiveMinusOneZeroOrOne) {
    struct Case {
        bool negative, positive;
        float expected;
    };
    // The last case holds both directions at once: -1 and 1 cancel to 0.
    const Case cases[] = {
        {false, false, 0.0f}, {true, false, -1.0f}, {false, true, 1.0f}, {true, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.negative << c.positive);
        // Left and Back are the negative sides, Right and Forward the positive ones, so both axes
        // share one expected value.
        input.SetButton("Left", c.negative);
        input.SetButton("Right", c.positive);
        input.SetButton("Back", c.negative);
        input.SetButton("Forward", c.positive);
        Frames(1);
        EXPECT_EQ(control.moveXButton, c.expected);
        EXPECT_EQ(control.moveYButton, c.expected);
        // The sticks are centred, so the combined movement equals the part from the buttons.
        EXPECT_EQ(control.moveX, c.expected);
        EXPECT_EQ(control.moveY, c.expected);
    }
}

TEST_F(InputControlTest, SticksPassTheRadialDeadzoneRescaled) {
    // A unit vector, since 0.36 + 0.64 = 1, so multiplying it by a magnitude gives a stick of
    // exactly that length.
    const engine::Vec2 direction{0.6f, 0.8f};
    struct Case {
        float magnitude, expectedLength;
    };
    // Past the edge the length is (magnitude - 0.25) / (1 - 0.25). For 0.625 that is 0.375 / 0.75
    // = 0.5, so movement starts from zero at the edge without a jump.
    const Case cases[] = {
        {0.2f, 0.0f},   // inside the dead zone
        {0.25f, 0.0f},  // its edge
        {0.625f, 0.5f}, // half way from the edge to full deflection
        {1.0f, 1.0f},   // full deflection stays a unit vector
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        HoldStick("Joystick Move X", "Joystick Move Y", direction * c.magnitude);
        HoldStick("Joystick Look X", "Joystick Look Y", direction * c.magnitude);
        for (engine::Vec2 v : {control.moveInput, control.lookInput}) {
            EXPECT_NEAR(glm::length(v), c.expectedLength, 1e-5f);
            // Inside the dead zone the length is 0, and dividing by it would give no direction to
            // compare.
            if (c.expectedLength > 0.0f) {  // the direction is kept
                EXPECT_NEAR(v.x / glm::length(v), direction.x, 1e-5f);
                EXPECT_NEAR(v.y / glm::length(v), direction.y, 1e-5f);
            }
        }
        // No direction button is held, so the movement values are the stick's alone.
        EXPECT_NEAR(control.moveX, control.moveInput.x, 1e-6f);
        EXPECT_NEAR(control.moveY, control.moveInput.y, 1e-6f);
    }
}

TEST_F(InputControlTest, StickCentredWithNoDeadzoneReadsZero) {
    // With no dead zone a centred stick is not cut off by the threshold, yet its length is still
    // 0. Normalising it would divide by zero and give NaN, which equals nothing and would fail the
    // checks below.
    control.deadzone = 0.0f;
    Frames(2);
    EXPECT_EQ(control.moveInput, engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(control.lookInput, engine::Vec2(0.0f, 0.0f));
}

TEST_F(InputControlTest, ButtonAndFullStickInTheSameDirectionAddUp) {
    input.SetButton("Right", true);
    input.SetButton("Back", true);
    HoldStick("Joystick Move X", "Joystick Move Y", {1.0f, 0.0f});
    // The sum is not limited to 1: the button gives 1 and the stick gives another 1. Code that
    // reads moveX has to cope with values up to 2.
    EXPECT_NEAR(control.moveX, 2.0f, 1e-5f);
    EXPECT_NEAR(control.moveY, -1.0f, 1e-5f);
    HoldStick("Joystick Move X", "Joystick Move Y", {0.0f, -1.0f});
    // The stick has moved from right to down, so X is left with the button's 1 while Y gets -1
    // from each source.
    EXPECT_NEAR(control.moveX, 1.0f, 1e-5f);
    EXPECT_NEAR(control.moveY, -2.0f, 1e-5f);
}

TEST_F(InputControlTest, LookAddsTheAcceleratedStickToTheRawLookAxis) {
    // A stick of 0.625 leaves the dead zone as 0.5; at 60 frames per second that adds 0.25.
    input.SetAxis("Mouse X", 1.0f);
    // The look axis gets a different value on Y, so that mixed-up axes would show.
    input.SetAxis("Mouse Y", -0.5f);
    HoldStick("Joystick Look X", "Joystick Look Y", {0.625f, 0.0f});
    // The mouse's 1.0 plus the squared stick, 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(control.lookX, 1.25f, 1e-4f);
    EXPECT_NEAR(control.lookY, -0.5f, 1e-6f);
    HoldStick("Joystick Look X", "Joystick Look Y", {0.0f, -0.625f});
    EXPECT_NEAR(control.lookX, 1.0f, 1e-6f);
    // Squaring keeps the stick's sign: -0.5 from the mouse and -0.25 from the stick.
    EXPECT_NEAR(control.lookY, -0.75f, 1e-4f);
}

TEST_F(InputControlTest, TriggersCountAsFireAndSightsAbovePointOne) {
    struct Case {
        float pull;
        bool held;
    };
    // The limit itself does not count: a pull of exactly 0.1 is still released, 0.11 is held.
    for (const Case& c : {Case{0.0f, false}, Case{0.1f, false}, Case{0.11f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.pull);
        input.SetAxis("Xbox R Trigger", c.pull);
        input.SetAxis("Xbox L Trigger", c.pull);
        Frames(1);
        EXPECT_EQ(control.fireHold, c.held);
        EXPECT_EQ(control.zoomHold, c.held);
        EXPECT_FALSE(control.firePress);  // a trigger holds, it never presses
    }
}

TEST_F(InputControlTest, MouseWheelIsTheSmoothedScrollAxis) {
    input.SetAxis("Mouse Scroll Wheel", 1.0f);
    Frames(1);
    // After one frame the axis has moved by a single step, its speed times the frame time.
    EXPECT_NEAR(control.mouseWheel, engine::Input::kAxisSpeed * kStep, 1e-5f);
    Frames(30);
    // Then it stops exactly at the target and does not run past it.
    EXPECT_FLOAT_EQ(control.mouseWheel, 1.0f);
}

/// One frame of the pad as the weapons see it: "<" left press, ">" right press, lower case for
/// held without a press, "." centred. The vertical pad reads "^"/"v" the same way.
std::string PadX(const InputControl& c) {
    // "?" for both sides held and "!" for a press without its hold stand for states that must not
    // occur. No expected string contains them, so either one fails the comparison.
    if (c.xboxDpadLeftHold && c.xboxDpadRightHold) return "?";
    if (c.xboxDpadLeftPress) return c.xboxDpadLeftHold ? "<" : "!";
    if (c.xboxDpadRightPress) return c.xboxDpadRightHold ? ">" : "!";
    // Reached only when neither side was pressed this frame, so a lower case letter means held
    // from before.
    if (c.xboxDpadLeftHold) return "l";
    if (c.xboxDpadRightHold) return "r";
    return ".";
}
// Negative values of the vertical axis are down and positive ones up, so "v" matches "<" and "^"
// matches ">".
std::string PadY(const InputControl& c) {
    if (c.xboxDpadDownHold && c.xboxDpadUpHold) return "?";
    if (c.xboxDpadDownPress) return c.xboxDpadDownHold ? "v" : "!";
    if (c.xboxDpadUpPress) return c.xboxDpadUpHold ? "^" : "!";
    if (c.xboxDpadDownHold) return "d";
    if (c.xboxDpadUpHold) return "u";
    return ".";
}

TEST_F(InputControlTest, PadFlippedStraightAcrossPressesEachSideOnItsFirstFrameOnly) {
    // Pad at -1 on frame 1, then +1 on frames 2..120 with no centre frame in between.
    for (const char* axis : {"Xbox Dpad X", "Xbox Dpad Y"}) {
        SCOPED_TRACE(axis);
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& ic = w.CreateObject("Player").AddComponent<InputControl>();
        const bool horizontal = std::string(axis) == "Xbox Dpad X";
        std::string seen;
        for (int frame = 1; frame <= 120; ++frame) {
            // The axis jumps from one end to the other between two frames, so the press on the new
            // side cannot depend on seeing a centred frame first.
            in.SetAxis(axis, frame == 1 ? -1.0f : 1.0f);
            w.RunFrame(kStep);
            seen += horizontal ? PadX(ic) : PadY(ic);
        }
        // One character per frame: two presses and 118 held frames make the 120 that were run.
        const std::string expected = horizontal ? "<>" + std::string(118, 'r')
                                                : "v^" + std::string(118, 'u');
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(InputControlTest, PadPressesAgainOnlyAfterCentreOrTheOtherSide) {
    struct Case {
        const char* label;
        std::vector<float> pad;  // fed before each frame
        std::string seen;
    };
    // A return to centre is eased, so in the second case the third frame still reads as held
    // although the pad is already fed 0. A straight change of side is seen on the same frame.
    const Case cases[] = {
        {"held right", {1, 1, 1, 1}, ">rrr"},
        {"right, centre, right", {1, 1, 0, 0, 0, 1}, ">rr..>"},  // the pad eases back to centre
        {"right then straight left and back", {1, 1, -1, -1, 1}, ">r<l>"},
        {"left, centre", {-1, 0, 0}, "<.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& ic = w.CreateObject("Player").AddComponent<InputControl>();
        std::string seenX, seenY;
        for (float v : c.pad) {
            in.SetAxis("Xbox Dpad X", v);
            // Fed with the opposite sign, so one run also covers the vertical pad in the other
            // direction.
            in.SetAxis("Xbox Dpad Y", -v);
            w.RunFrame(kStep);
            seenX += PadX(ic);
            seenY += PadY(ic);
        }
        EXPECT_EQ(seenX, c.seen);
        std::string mirrored = c.seen;  // the vertical pad fed the other way round
        for (char& ch : mirrored) {
            // Right at +1 matches down at -1, so ">rr..>" turns into "vdd..v"; the dots stay as
            // they are.
            ch = ch == '>' ? 'v' : ch == 'r' ? 'd' : ch == '<' ? '^' : ch == 'l' ? 'u' : ch;
        }
        EXPECT_EQ(seenY, mirrored);
    }
}

TEST_F(InputControlTest, RestartFadeDropsOnlyTheFireHold) {
    // Added after the control, yet the control has its reference by the end of the first frame, as
    // checked below.
    auto& fpsPlayer = playerObject.AddComponent<progress::FPSPlayer>();
    input.SetButton("Fire", true);
    input.SetButton("Jump", true);
    input.SetButton("Forward", true);
    Frames(1);
    ASSERT_EQ(control.FPSPlayerComponent.get(), &fpsPlayer);
    ASSERT_TRUE(control.fireHold);
    ASSERT_TRUE(control.firePress);

    // From here on the buttons change but the control must not take the changes over: two are let
    // go and one is newly pressed.
    fpsPlayer.restarting = true;
    input.SetButton("Jump", false);
    input.SetButton("Forward", false);
    input.SetButton("Reload", true);
    Frames(3);
    // Fire is still held down, so this is a forced release and not a reading of the button.
    EXPECT_FALSE(control.fireHold);
    EXPECT_TRUE(control.firePress);  // kept, like every other flag
    // Jump was let go three frames ago; its flags still show the last frame before the fade. Code
    // that reads a press during the fade sees it as true on every frame.
    EXPECT_TRUE(control.jumpHold);
    EXPECT_TRUE(control.jumpPress);
    EXPECT_FALSE(control.reloadPress);
    EXPECT_EQ(control.moveY, 1.0f);
}

TEST_F(InputControlTest, DisabledControlFreezesEveryFlag) {
    input.SetButton("Sprint", true);
    input.SetButton("Melee Attack", true);
    input.SetAxis("Mouse X", 0.5f);
    Frames(1);
    // Disabling clears nothing: the flags keep their last values. Whoever wants them released has
    // to call ReleaseAll as well.
    control.SetEnabled(false);
    input.SetButton("Sprint", false);
    input.SetAxis("Mouse X", 0.0f);
    Frames(3);
    EXPECT_TRUE(control.sprintHold);
    // A press normally lasts one frame; here it stays true for as long as the control is off.
    EXPECT_TRUE(control.meleePress);
    EXPECT_EQ(control.lookX, 0.5f);
    control.SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(control.sprintHold);
    // The button is still down, but its press belongs to a frame long past, so switching the
    // control back on does not report a second one.
    EXPECT_FALSE(control.meleePress);
    EXPECT_EQ(control.lookX, 0.0f);
}

}  // namespace
}  // namespace player
