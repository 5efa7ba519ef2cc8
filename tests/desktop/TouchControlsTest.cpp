// The on-screen controls of --touch: where they sit, what a finger on each feeds the game's input
// (the stick's axes, the look drag as mouse motion, a button held while touched and let go once),
// and that hidden controls take no finger.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/TouchControls.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

// Puts numbered fingers on TouchControls and records what reaches the Input. The fixture's feed
// listener appends each value to fed, Feed empties that list before it asks the controls to feed,
// and Of picks one name out of the result. A name that is absent means nothing was fed for it,
// which differs from a fed 0 or false. Feeding uses up drags and releases, so the number and order
// of Feed calls matter in these tests.
struct Fed {
    std::string name;
    // Read for buttons: true while touched, false on the feed after the finger lifts.
    std::optional<bool> held;
    float raw = 0.0f;
    bool operator==(const Fed&) const = default;
};

class TouchControlsTest : public ::testing::Test {
protected:
    TouchControlsTest() {
        touch.LayOut(1280, 720);
        // Hidden controls refuse fingers, so they are shown before a test calls Down.
        touch.Show(true);
        input.SetFeedListener([this](std::string_view name, std::optional<bool> held, float raw) {
            // The name arrives as a view, so it is copied into a string that outlasts the call.
            fed.push_back(Fed{std::string(name), held, raw});
        });
    }
    /// What one feed gave the input, axes and buttons as fed.
    std::vector<Fed> Feed(float sensitivity = 1.0f) {
        fed.clear();
        touch.Feed(input, sensitivity);
        return fed;
    }
    /// The value fed to one name in the last feed, if any.
    std::optional<Fed> Of(const std::vector<Fed>& all, const std::string& name) const {
        for (const Fed& f : all) {
            if (f.name == name) return f;
        }
        return std::nullopt;
    }
    engine::Vec2 Centre(const std::string& button) const {
        for (const TouchButton& b : touch.buttons()) {
            if (b.name == button) return b.centre;
        }
        // An unknown name fails the test but does not stop it; the caller goes on with the point
        // 0, 0.
        ADD_FAILURE() << "no button " << button;
        return engine::Vec2(0.0f);
    }

    TouchControls touch;
    engine::Input input;
    std::vector<Fed> fed;
};

TEST_F(TouchControlsTest, EveryButtonOfThePhoneIsOnTheScreenAndApartFromTheOthers) {
    for (int w : {1280, 960, 2560}) {
        // Heights follow at 16:9: 720, 540 and 1440.
        touch.LayOut(w, w * 9 / 16);
        const auto& buttons = touch.buttons();
        std::vector<std::string> names;
        for (const TouchButton& b : buttons) names.push_back(b.name);
        EXPECT_EQ(names, (std::vector<std::string>{"Fire", "Zoom", "Jump", "Crouch", "Reload", "Weapon Panel", "Pause"}));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_GE(buttons[i].centre.x - buttons[i].half, 0.0f) << buttons[i].name;
            EXPECT_LE(buttons[i].centre.y + buttons[i].half, static_cast<float>(w * 9 / 16)) << buttons[i].name;
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                // Buttons are squares reaching half to each side of the centre. Two are apart when
                // their centres differ on either axis by more than both halves together: with
                // halves 40 and 30, 71 is enough and 70 is not.
                const bool apart = std::abs(buttons[i].centre.x - buttons[j].centre.x) > buttons[i].half + buttons[j].half ||
                                   std::abs(buttons[i].centre.y - buttons[j].centre.y) > buttons[i].half + buttons[j].half;
                EXPECT_TRUE(apart) << buttons[i].name << " and " << buttons[j].name << " overlap at width " << w;
            }
        }
    }
}

TEST_F(TouchControlsTest, TheStickMovesTheLookAreaTurnsAndButtonsHoldWhileTouched) {
    const engine::Vec2 stick = touch.stickCentre();
    ASSERT_TRUE(touch.Down(1, stick));
    // Window y grows downwards, so minus is up. Two radii out still gives 1, not 2.
    touch.Move(1, stick + engine::Vec2(0.0f, -touch.stickRadius() * 2.0f));  // up, beyond the rim
    std::vector<Fed> now = Feed();
    EXPECT_EQ(Of(now, "Joystick Move X")->raw, 0.0f);
    EXPECT_FLOAT_EQ(Of(now, "Joystick Move Y")->raw, 1.0f) << "pushed up to the rim: full forward";

    // Finger 1 is still on the stick, so both controls are in use at once.
    ASSERT_TRUE(touch.Down(2, engine::Vec2(700.0f, 200.0f)));  // the look area
    touch.Move(2, engine::Vec2(750.0f, 190.0f));
    now = Feed(2.0f);
    // 50 pixels × 0.1 × sensitivity 2 = 10. The 10 pixels upwards give +2 on Mouse Y, its sign
    // turned round from window y.
    EXPECT_FLOAT_EQ(Of(now, "Mouse X")->raw, 50.0f * 0.1f * 2.0f);
    EXPECT_FLOAT_EQ(Of(now, "Mouse Y")->raw, 10.0f * 0.1f * 2.0f) << "dragged up: looks up";
    // Finger 2 is still down, but the feed before this one used up its movement.
    EXPECT_FALSE(Of(Feed(), "Mouse X").has_value()) << "no drag since: no look";

    ASSERT_TRUE(touch.Down(3, Centre("Fire")));
    EXPECT_EQ(Of(Feed(), "Fire")->held, true);
    EXPECT_EQ(Of(Feed(), "Fire")->held, true) << "held while the finger stays";
    touch.Up(3);
    EXPECT_EQ(Of(Feed(), "Fire")->held, false);
    EXPECT_FALSE(Of(Feed(), "Fire").has_value()) << "let go once, then a key may hold it";

    touch.Up(1);
    // A released stick feeds a 0 rather than nothing, so the last push does not linger.
    EXPECT_EQ(Of(Feed(), "Joystick Move Y")->raw, 0.0f);
}

TEST_F(TouchControlsTest, HiddenControlsTakeNoFingerAndLetGoOfWhatWasHeld) {
    ASSERT_TRUE(touch.Down(1, Centre("Jump")));
    EXPECT_EQ(Of(Feed(), "Jump")->held, true);
    touch.Show(false);
    // Finger 1 has not lifted; hiding alone feeds the release, so Jump does not stay held.
    EXPECT_EQ(Of(Feed(), "Jump")->held, false);
    EXPECT_FALSE(touch.Down(2, Centre("Fire"))) << "a tap for the UI";
    EXPECT_FALSE(Of(Feed(), "Fire").has_value());
}

}  // namespace
}  // namespace desktop
