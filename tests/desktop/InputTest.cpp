// The desktop's controls: which key, mouse button and pad control feeds which input name, and
// how the feeder turns events into the input module's buttons and axes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/desktop/InputFeeder.h"
#include "app/desktop/KeyMap.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

// Every button name the game acts on (its input component reads more, which nothing uses yet:
// those get no control, so that no key of the window does nothing).
const std::set<std::string, std::less<>> kGameButtons = {
    "Left", "Right", "Forward", "Back", "Fire", "Zoom", "Jump", "Crouch", "Prone",
    "Sprint", "Lean Left", "Lean Right", "Toggle Flashlight", "Use", "Pause",
    "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4", "Select Weapon 5", "Select Weapon 6",
    "Select Weapon 7", "Select Weapon 8", "Select Weapon 9", "Select Previous Weapon", "Select Next Weapon", "Holster Weapon",
    "Drop Weapon", "Select Next Grenade", "Weapon Panel", "Reload", "Fire Mode", "Melee Attack",
    "Throw Grenade", "Night Vision"};

// The check runs both ways. The two binding loops reject a name the game does not act on and
// gather the rest in `bound`, then the last loop looks for a game button missing from that set. A
// misspelt binding therefore fails twice, once as an unknown name and once as the button left
// without a control.
TEST(KeyMapTest, EveryGameButtonHasAControlAndEveryBindingNamesOne) {
    std::set<std::string, std::less<>> bound;
    // Only the keys must be unique. Two keys may share a name, as W and the up arrow both hold
    // "Forward", so names go into a set that ignores repeats, while a key's second insert reports
    // false and fails the test.
    std::set<SDL_Scancode> keys;
    for (const KeyBinding& b : KeyBindings()) {
        EXPECT_TRUE(kGameButtons.count(b.name)) << "key " << SDL_GetScancodeName(b.key) << " holds unknown \"" << b.name << "\"";
        EXPECT_TRUE(keys.insert(b.key).second) << "key " << SDL_GetScancodeName(b.key) << " is bound twice";
        bound.emplace(b.name);
    }
    for (const PadButtonBinding& b : PadButtonBindings()) {
        EXPECT_TRUE(kGameButtons.count(b.name)) << "pad button holds unknown \"" << b.name << "\"";
        bound.emplace(b.name);
    }
    // The dereference needs all three buttons to have a name; the next test pins which ones. Their
    // names are not compared with the game's list here, so a wrong one shows only as a button with
    // no control.
    for (const Uint8 mouse : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) bound.emplace(*ButtonForMouse(mouse));
    // Keys, pad and mouse count together, so a button reachable from just one of them passes.
    for (const std::string& name : kGameButtons) EXPECT_TRUE(bound.count(name)) << "nothing holds \"" << name << "\"";
}

TEST(KeyMapTest, KeysMouseAndPadMapToTheirNames) {
    const std::map<SDL_Scancode, std::string_view> keys = {
        {SDL_SCANCODE_W, "Forward"}, {SDL_SCANCODE_UP, "Forward"}, {SDL_SCANCODE_A, "Left"},
        {SDL_SCANCODE_S, "Back"},     {SDL_SCANCODE_D, "Right"},    {SDL_SCANCODE_Q, "Lean Left"},
        {SDL_SCANCODE_SPACE, "Jump"}, {SDL_SCANCODE_C, "Crouch"},   {SDL_SCANCODE_Z, "Prone"},
        {SDL_SCANCODE_LSHIFT, "Sprint"}, {SDL_SCANCODE_X, "Lean Right"}, {SDL_SCANCODE_ESCAPE, "Pause"},
        {SDL_SCANCODE_P, "Pause"}, {SDL_SCANCODE_F, "Toggle Flashlight"}, {SDL_SCANCODE_E, "Use"},
        {SDL_SCANCODE_1, "Select Weapon 1"}, {SDL_SCANCODE_9, "Select Weapon 9"}, {SDL_SCANCODE_LEFTBRACKET, "Select Previous Weapon"},
        {SDL_SCANCODE_RIGHTBRACKET, "Select Next Weapon"}, {SDL_SCANCODE_H, "Holster Weapon"}, {SDL_SCANCODE_T, "Drop Weapon"},
        {SDL_SCANCODE_N, "Select Next Grenade"}, {SDL_SCANCODE_TAB, "Weapon Panel"}, {SDL_SCANCODE_R, "Reload"},
        {SDL_SCANCODE_B, "Fire Mode"}, {SDL_SCANCODE_V, "Melee Attack"}, {SDL_SCANCODE_G, "Throw Grenade"}};
    // An empty optional never equals a name, so a key that lost its binding fails here without
    // being dereferenced.
    for (const auto& [key, name] : keys) EXPECT_EQ(ButtonForKey(key), name) << SDL_GetScancodeName(key);
    EXPECT_EQ(ButtonForKey(SDL_SCANCODE_F12), std::nullopt) << "F12 is the front end's screenshot key";
    EXPECT_EQ(ButtonForKey(SDL_SCANCODE_F3), std::nullopt) << "F3 is the front end's frame-time overlay";
    // Inputs the game does not act on have no key.
    for (const SDL_Scancode idle : {SDL_SCANCODE_F1}) {
        EXPECT_EQ(ButtonForKey(idle), std::nullopt) << SDL_GetScancodeName(idle);
    }
    EXPECT_EQ(ButtonForMouse(SDL_BUTTON_MIDDLE), "Melee Attack");
    EXPECT_EQ(ButtonForMouse(SDL_BUTTON_LEFT), "Fire");
    EXPECT_EQ(ButtonForMouse(SDL_BUTTON_RIGHT), "Zoom");
    EXPECT_EQ(ButtonForMouse(SDL_BUTTON_X1), std::nullopt);
    EXPECT_EQ(ButtonForPad(SDL_CONTROLLER_BUTTON_A), "Jump");
    EXPECT_EQ(ButtonForPad(SDL_CONTROLLER_BUTTON_DPAD_UP), std::nullopt) << "the pad's arrows are axes";
    // The arrows pair up as the two ends of one axis: left counts -1 on "Xbox Dpad X", and right
    // +1, as the feeder's pad test below shows.
    EXPECT_EQ(PadDpadAxis(SDL_CONTROLLER_BUTTON_DPAD_LEFT)->axis, "Xbox Dpad X");
    EXPECT_EQ(PadDpadAxis(SDL_CONTROLLER_BUTTON_DPAD_LEFT)->sign, -1);
    EXPECT_EQ(PadDpadAxis(SDL_CONTROLLER_BUTTON_DPAD_UP)->sign, 1);
}

TEST(KeyMapTest, PadAxesReadAsTheGameWantsThem) {
    // The last field flips the sign, because SDL reports a stick pushed up as negative while the
    // game wants up as positive.
    const PadAxisBinding leftY{SDL_CONTROLLER_AXIS_LEFTY, "Joystick Move Y", true};
    const PadAxisBinding trigger{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Xbox R Trigger", false};
    // A 16-bit axis has one step more on its negative side: -32768 / 32767 is about -1.00003,
    // which flipped would pass 1 without the clamp.
    EXPECT_FLOAT_EQ(PadAxisValue(leftY, -32768), 1.0f) << "stick pushed up is +1, and the asymmetric end is clamped";
    EXPECT_FLOAT_EQ(PadAxisValue(leftY, 32767), -1.0f);
    EXPECT_FLOAT_EQ(PadAxisValue(trigger, 32767), 1.0f);
    EXPECT_FLOAT_EQ(PadAxisValue(trigger, -100), 0.0f) << "a trigger never reads below 0";
}

// Fills in the scancode but no key symbol, so these tests hold only while the feeder goes by a
// key's position and not by its letter.
SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL counts y downwards, so a negative `dy` is the mouse moving up and should come out as a
// positive "Mouse Y".
SDL_Event Motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// Events collect in the feeder and reach the input module only in Frame(), so a test sends its
// events first, then runs a frame, then reads buttons and axes. Several events before one Frame()
// count as the same frame.
class FeederTest : public ::testing::Test {
protected:
    // In play: the cursor is locked and the mouse looks and fires.
    FeederTest() { input.SetCursorLocked(true); }
    // Feeds and runs a frame, so the input module shows what was fed.
    void Frame() {
        // Feeding must come before the frame runs, or the checks would see the state of one frame
        // earlier.
        feeder.Feed(input);
        world.RunFrame(1.0f / 60.0f);
    }
    // Members are built in this order: `input` refers to a subsystem that the world owns, so the
    // world has to come first. The constructor's body runs after both, which lets it lock the
    // cursor.
    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    InputFeeder feeder;
};

TEST_F(FeederTest, AButtonHeldByTwoKeysStaysHeldUntilBothLetGo) {
    feeder.OnEvent(Key(SDL_SCANCODE_W, true));
    feeder.OnEvent(Key(SDL_SCANCODE_UP, true));
    // If the repeat counted as another press, "Forward" would have three holders and only two
    // releases, and the last check would find it still down.
    feeder.OnEvent(Key(SDL_SCANCODE_W, true, true));  // auto-repeat changes nothing
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Forward"));
    feeder.OnEvent(Key(SDL_SCANCODE_W, false));
    Frame();
    EXPECT_TRUE(input.GetButton("Forward")) << "the up arrow still holds it";
    // The first key's release must not show even as a one-frame edge, which would break off
    // whatever the game does while the button is held.
    EXPECT_FALSE(input.GetButtonUp("Forward"));
    feeder.OnEvent(Key(SDL_SCANCODE_UP, false));
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Forward"));
}

TEST_F(FeederTest, MouseButtonsAndReleaseAll) {
    feeder.MouseButton(SDL_BUTTON_RIGHT, false);  // a release whose press went to the UI
    Frame();
    EXPECT_FALSE(input.GetButton("Zoom"));
    feeder.MouseButton(SDL_BUTTON_LEFT, true);
    feeder.OnEvent(Key(SDL_SCANCODE_LSHIFT, true));
    Frame();
    EXPECT_TRUE(input.GetButton("Fire"));
    EXPECT_TRUE(input.GetButton("Sprint"));
    // No key-up or mouse-up event follows, so this call alone has to clear both kinds of button.
    feeder.ReleaseAll();  // the window lost focus
    Frame();
    EXPECT_FALSE(input.GetButton("Fire"));
    EXPECT_FALSE(input.GetButton("Sprint"));
}

TEST_F(FeederTest, MouseMotionAndWheelArePerFrameAmounts) {
    // Motion within a frame adds up: 10 + 5 = 15 across, and 4 - 24 = -20 down, which reads as +20
    // up.
    feeder.OnEvent(Motion(10, 4));
    feeder.OnEvent(Motion(5, -24));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    feeder.OnEvent(wheel);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 15 * kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), 20 * kMouseAxisPerPixel) << "moving up is positive";
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Scroll Wheel"), 2 * kWheelAxisPerNotch);
    // A frame without events must bring the axes back to 0; a kept value would go on turning the
    // view with the mouse at rest.
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0.0f) << "no motion in this frame";
    EXPECT_EQ(input.GetAxisRaw("Mouse Scroll Wheel"), 0.0f);
}

TEST_F(FeederTest, AFreeCursorIsOnlyThePointer) {
    input.SetCursorLocked(false);  // a screen's buttons want the mouse
    // The press is remembered though it does not reach the game yet, while motion and wheel are
    // dropped for good. The second half of the test depends on that difference.
    feeder.MouseButton(SDL_BUTTON_LEFT, true);  // a press beside the buttons
    feeder.OnEvent(Motion(30, 12));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    feeder.OnEvent(wheel);
    feeder.OnEvent(Key(SDL_SCANCODE_ESCAPE, true));
    Frame();
    EXPECT_FALSE(input.GetButton("Fire"));
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Mouse Y"), 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Mouse Scroll Wheel"), 0.0f);
    EXPECT_TRUE(input.GetButton("Pause")) << "the keyboard still plays";

    input.SetCursorLocked(true);  // back in play with the button still held
    feeder.OnEvent(Motion(8, 0));
    Frame();
    // The press counts as new in the first locked frame, without another mouse event. The motion
    // is 8 and not 38, since the 30 pixels made with the free cursor are gone.
    EXPECT_TRUE(input.GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 8 * kMouseAxisPerPixel) << "only motion made while locked";
}

TEST_F(FeederTest, PadSticksHoldAndTheArrowsMakeAnAxis) {
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    stick.caxis.value = -32768;
    feeder.OnEvent(stick);
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    feeder.OnEvent(pad);
    Frame();
    // The second frame gets no pad event, which separates a stick, whose value stays, from the
    // mouse, whose motion lasts one frame.
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Joystick Move Y"), 1.0f) << "a stick value holds until the pad reports another";
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Xbox Dpad X"), 1.0f);
    // The event is still a button press and right was never released, so both arrows are down: +1
    // and -1 make 0.
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    feeder.OnEvent(pad);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Xbox Dpad X"), 0.0f) << "left and right together cancel";
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    feeder.OnEvent(removed);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Joystick Move Y"), 0.0f) << "a pad pulled out leaves nothing pushed";
}

// Each case gives factors on the plain reading. With speed 0.5 and inverted look, 10 pixels right
// read as 0.5 * 10, 10 pixels up as -0.5 * 10, and the stick pushed up as -1, untouched by the
// speed.
TEST_F(FeederTest, ThePlayersLookSpeedAndInvertedLookTurnTheLookAxes) {
    struct Case {
        float sensitivity;
        bool invert;
        float x;  // "Mouse X" for 10 pixels right
        float y;  // "Mouse Y" for 10 pixels up
        float stickY;  // "Joystick Look Y" for the stick pushed fully up
    };
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTY;
    stick.caxis.value = -32768;
    for (const Case c : {Case{1.0f, false, 1.0f, 1.0f, 1.0f}, Case{2.5f, false, 2.5f, 2.5f, 1.0f},
                         Case{0.5f, true, 0.5f, -0.5f, -1.0f}}) {
        SCOPED_TRACE(std::to_string(c.sensitivity) + (c.invert ? " inverted" : ""));
        // All cases share one feeder, so a new setting has to replace the last one: 0.5 after 2.5
        // must give 0.5, not 1.25.
        feeder.SetLook(c.sensitivity, c.invert);
        feeder.OnEvent(Motion(10, -10));
        // Sent again in each pass, so the stick's value always arrives after the setting under
        // test.
        feeder.OnEvent(stick);
        Frame();
        EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), c.x * 10 * kMouseAxisPerPixel);
        EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), c.y * 10 * kMouseAxisPerPixel);
        EXPECT_FLOAT_EQ(input.GetAxisRaw("Joystick Look Y"), c.stickY) << "the look speed is the mouse's only";
    }
}

TEST_F(FeederTest, AxesAScriptFeedsAreLeftToIt) {
    feeder.LeaveAxes({"Mouse X"});
    // Set before the frame on purpose: if the feeder still wrote this axis, its 50 pixels, or a 0,
    // would overwrite the 3.
    input.SetAxis("Mouse X", 3.0f);  // as the script's axis action does
    feeder.OnEvent(Motion(50, 20));
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 3.0f) << "the mouse moved, the script's value holds";
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), -20 * kMouseAxisPerPixel) << "an axis the script leaves is the mouse's";
    // An empty list hands every axis back to the feeder. The next reading is 50 pixels and not
    // 100, so motion made while the script held the axis is not saved up.
    feeder.LeaveAxes({});
    feeder.OnEvent(Motion(50, 0));
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 50 * kMouseAxisPerPixel) << "the script is over";
}

TEST_F(FeederTest, ThePlayersKeysReplaceKeyMapsAndLetGoOfTheOldOnes) {
    feeder.OnEvent(Key(SDL_SCANCODE_SPACE, true));
    Frame();
    // Stops the test here on failure, since letting go of a button means nothing unless it was
    // held.
    ASSERT_TRUE(input.GetButton("Jump"));
    PlayerKeys keys;
    keys.Bind("Jump", SDL_SCANCODE_J);
    // Space is still down at this point and no key-up has come, so the change of keys itself has
    // to release "Jump".
    feeder.UseKeys(keys);
    Frame();
    EXPECT_FALSE(input.GetButton("Jump")) << "a key held on its old button lets go";
    // Letting go and pressing afresh makes this a check of the new keys, not of what remained from
    // the press before the change.
    feeder.OnEvent(Key(SDL_SCANCODE_SPACE, false));
    feeder.OnEvent(Key(SDL_SCANCODE_SPACE, true));
    Frame();
    EXPECT_FALSE(input.GetButton("Jump"));
    feeder.OnEvent(Key(SDL_SCANCODE_J, true));
    Frame();
    EXPECT_TRUE(input.GetButton("Jump"));
}

}  // namespace
}  // namespace desktop
