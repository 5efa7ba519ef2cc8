// Letting the player's input go at once (a cinematic takes the control away): every held key,
// press and axis reads as released, the tuning stays, and the next frame the control runs it
// reads the keys again.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/player/InputControl.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class InputControlReleaseTest : public game::test::GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    bool AnyHeld() const {
        return control.forwardHold || control.leftHold || control.fireHold || control.zoomHold ||
               control.sprintHold || control.crouchHold || control.jumpHold || control.jumpPress ||
               control.moveY != 0.0f || control.moveX != 0.0f || control.lookX != 0.0f ||
               control.moveInput.y != 0.0f;
    }

    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    InputControl& control = playerObject.AddComponent<InputControl>();
};

TEST_F(InputControlReleaseTest, ReleasingLetsEveryKeyGoUntilTheControlReadsThemAgain) {
    for (const char* button : {"Forward", "Left", "Fire", "Zoom", "Sprint", "Crouch", "Jump"}) {
        input.SetButton(button, true);
    }
    input.SetAxis("Mouse X", 3.0f);
    input.SetAxis("Joystick Move Y", 1.0f);
    Frames(30);
    ASSERT_TRUE(control.forwardHold);
    ASSERT_GT(control.moveY, 0.0f);

    control.ReleaseAll();
    control.SetEnabled(false);
    EXPECT_FALSE(AnyHeld());
    Frames(30);
    EXPECT_FALSE(AnyHeld()) << "switched off, it reads nothing";
    EXPECT_EQ(control.deadzone, 0.25f) << "its tuning stays";
    control.SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(control.forwardHold) << "back on, the held keys count again";
}

}  // namespace
}  // namespace player
