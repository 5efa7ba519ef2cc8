// The television keypad: digits typed into the shared display up to its length, backspace, the
// confirm that opens what the keypad guards on the right code and clears a wrong one, each
// button busy for its press, the exit that always swings the camera away; and the television
// view taking the player's cameras.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "game/level/CameraMovement.h"
#include "game/level/CameraRender.h"
#include "game/level/HRK_NumPad_Interactor.h"

namespace level::test {
namespace {

// The numbers are the button types the scenes store, in the order of the keypad's own list of type
// names. The enum is unscoped so that its values pass straight to an int parameter.
enum Kind { kDigit = 0, kBackspace = 1, kConfirm = 2, kExit = 3 };

// Sets up one display, one keypad with the code 1234 guarding a hidden safe door, and one camera.
// Buttons are made on demand and share these, so digits from different buttons end up in the same
// text.
class KeypadTest : public LevelFixture {
protected:
    KeypadTest() {
        display = &world.CreateObject("Display").AddComponent<engine::TextMesh>();
        keypad = &world.CreateObject("Keypad").AddComponent<HRK_NumPad_Interactor>();
        keypad->codeToCheck = "1234";
        keypad->guardedObject = safe;
        camera = &world.CreateObject("TVCamera").AddComponent<engine::Camera>();
        cameraAnimation = &camera->gameObject().AddComponent<engine::Animation>();
        // Nothing plays by itself, so a running leftcamera clip can only mean that something has
        // started it.
        cameraAnimation->playAutomatically = false;
        cameraAnimation->AddClip(Clip("leftcamera"), "leftcamera");
    }
    static const engine::AnimationClip& Clip(const std::string& name) {
        // The clip lasts 5 s, long enough to be found still playing when a test looks. A press
        // nevertheless takes about 0.5 s in the tests, so its length does not come from the clip.
        return engine::AnimationClips::Add(engine::AnimationClip{name, 5.0f, engine::WrapMode::Once, {}});
    }
    // Makes a new button object on each call and runs one frame so that it has started before its
    // first press. That frame moves the clock, so tests that time a press read the time after
    // making the button.
    CameraMovement& Button(int kind, int value = 0) {
        engine::GameObject& go = world.CreateObject("Button" + std::to_string(kind) + std::to_string(value));
        go.AddComponent<engine::AudioSource>();
        auto& press = go.AddComponent<engine::Animation>();
        press.playAutomatically = false;
        press.AddClip(Clip("HRK_NumPad_Press0"), "HRK_NumPad_Press0");
        CameraMovement& b = go.AddComponent<CameraMovement>();
        b.buttonType = kind;
        b.buttonValue = value;
        b.animationComp = press;
        b.numPadTextMesh = display;
        b.numPadInteractComp = keypad;
        b.CameraMove = camera;
        Frames(1);
        return b;
    }
    /// Presses a button and waits until it takes presses again (at most 3 s).
    double PressAndWait(CameraMovement& b) {
        const double pressed = Now();
        b.HandleButtonUp();
        // A button that never becomes ready ends the wait at 3 s, and the returned time then
        // misses the expected one.
        RunUntil([&] { return b.canPress; }, 3.0f);
        return Now() - pressed;
    }
    void Type(const std::string& code) {
        // Subtracting '0' turns the character '7' into the number 7, so the code may hold digits
        // only. Waiting for each press before the next keeps the digits in order, and an empty
        // code types nothing.
        for (char c : code) PressAndWait(Button(kDigit, c - '0'));
    }

    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::GameObject& safe = Inactive("SafeDoorOpen");
    engine::TextMesh* display = nullptr;
    HRK_NumPad_Interactor* keypad = nullptr;
    engine::Camera* camera = nullptr;
    engine::Animation* cameraAnimation = nullptr;
};

TEST_F(KeypadTest, TheRightCodeOpensWhatTheKeypadGuardsRightAfterThePress) {
    Type("1234");
    EXPECT_EQ(display->text, "1234");
    CameraMovement& confirm = Button(kConfirm);
    const double pressed = Now();
    confirm.HandleButtonUp();
    // The button is busy from the call itself, before a frame has run, so a second press in the
    // same frame is already refused.
    EXPECT_FALSE(confirm.canPress);
    RunUntil([&] { return safe.activeSelf(); }, 2.0f);
    EXPECT_NEAR(Now() - pressed, 0.5, 2 * kStep) << "no right-code sound: no wait beyond the press";
    EXPECT_EQ(keypad->timesOpened, 1);
    EXPECT_TRUE(confirm.canPress);
    EXPECT_EQ(display->text, "1234") << "the display keeps the code";
}

TEST_F(KeypadTest, AWrongCodeClearsTheDisplayAndOpensNothing) {
    // The wrong codes include the right digits in another order and a correct beginning that is
    // too short, so neither a matching set of digits nor a matching prefix may pass.
    const char* wrong[] = {"1243", "123", "", "4321"};
    // One confirm button serves all four rounds, which also shows that it works again after a
    // refusal. Each round needs the display emptied by the one before, or its digits would be
    // added to old ones.
    CameraMovement& confirm = Button(kConfirm);
    for (const char* code : wrong) {
        SCOPED_TRACE(code);
        Type(code);
        const double took = PressAndWait(confirm);
        EXPECT_NEAR(took, 0.5, 2 * kStep);
        EXPECT_EQ(display->text, "");
        EXPECT_FALSE(safe.activeSelf());
        EXPECT_EQ(keypad->timesOpened, 0);
    }
}

TEST_F(KeypadTest, TheConfirmWaitsForItsSound) {
    const engine::AudioClip& right = engine::AudioClips::Add(engine::AudioClip{"rightCode", 0.8f, 44100, {}});
    const engine::AudioClip& wrongSound = engine::AudioClips::Add(engine::AudioClip{"wrongCode", 0.4f, 44100, {}});
    CameraMovement& confirm = Button(kConfirm);
    confirm.rightCodeSound = &right;
    confirm.wrongCodeSound = &wrongSound;
    Type("9");
    // The press takes 0.5 s and the wrong-code sound 0.4 s, which makes 0.9 s before the button is
    // ready again.
    EXPECT_NEAR(PressAndWait(confirm), 0.9, 2 * kStep);
    EXPECT_EQ(display->text, "");
    Type("1234");
    const double pressed = Now();
    confirm.HandleButtonUp();
    RunUntil([&] { return safe.activeSelf(); }, 3.0f);
    // The same sum with the right-code sound, 0.5 s and 0.8 s, so the safe opens after the sound
    // has ended and not when it starts.
    EXPECT_NEAR(Now() - pressed, 1.3, 2 * kStep);
}

TEST_F(KeypadTest, AFullDisplayIgnoresAFifthDigitAndTheButtonWorksOn) {
    Type("1234");
    CameraMovement& five = Button(kDigit, 5);
    const double took = PressAndWait(five);
    EXPECT_EQ(display->text, "1234");
    EXPECT_NEAR(took, 0.5, 2 * kStep) << "no rearm wait when nothing was typed";
    CameraMovement& back = Button(kBackspace);
    PressAndWait(back);
    EXPECT_EQ(display->text, "123");
    // The button that was refused is used again: after the backspace there is room for one more
    // digit, and 123 becomes 1235.
    PressAndWait(five);
    EXPECT_EQ(display->text, "1235");
}

TEST_F(KeypadTest, BackspaceOnAnEmptyDisplayChangesNothingAndRearmsAfterItsPress) {
    CameraMovement& back = Button(kBackspace);
    // The press takes 0.5 s and the rearm wait adds 0.1 s. Backspace has that wait even when there
    // was nothing to delete, unlike a digit refused by a full display.
    EXPECT_NEAR(PressAndWait(back), 0.6, 2 * kStep);
    EXPECT_EQ(display->text, "");
}

TEST_F(KeypadTest, ABusyButtonIgnoresPressesButAnotherButtonRunsBesideIt) {
    CameraMovement& one = Button(kDigit, 1);
    CameraMovement& two = Button(kDigit, 2);
    one.HandleButtonUp();
    Frames(3);
    // Had this press been kept for later instead of dropped, a second 1 would show up in the
    // display.
    one.HandleButtonUp();  // still busy: ignored
    two.HandleButtonUp();  // its own press: runs at the same time
    // One second covers both presses with their rearm waits, even though the second began three
    // frames after the first.
    Seconds(1.0f);
    EXPECT_EQ(display->text, "12");
    EXPECT_TRUE(one.canPress);
    EXPECT_TRUE(two.canPress);
}

TEST_F(KeypadTest, TheExitSwingsTheCameraAwayEvenWhileBusy) {
    CameraMovement& exit = Button(kExit);
    // Marks the button busy by hand, a state that would stop any other kind of button.
    exit.canPress = false;
    exit.HandleButtonUp();
    EXPECT_TRUE(cameraAnimation->IsPlaying("leftcamera"));
    // Still false because the exit skips the press whose end would have set it true again.
    EXPECT_FALSE(exit.canPress) << "the exit starts no press of its own";
    Seconds(1.0f);
    EXPECT_EQ(display->text, "");
}

TEST_F(KeypadTest, TheKitsTouchMessagesPressTheButton) {
    CameraMovement& seven = Button(kDigit, 7);
    const struct {
        const char* message;
        // The expected text builds up from row to row, because the display is never cleared: the
        // two Down messages leave it empty, then each Up message adds a 7.
        const char* after;
    } cases[] = {{"OnTouchDown", ""}, {"OnCustomMouseDown", ""}, {"OnTouchUp", "7"}, {"OnCustomMouseUp", "77"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        seven.gameObject().SendMessage(c.message);
        // Long enough for a press to finish, so the next message does not meet a busy button and
        // get ignored.
        Seconds(1.0f);
        EXPECT_EQ(display->text, c.after);
    }
}

TEST_F(KeypadTest, TheRightCodeCallsTheGuardedOperation) {
    engine::GameObject& tv = world.CreateObject("TV");
    engine::Light& lamp = tv.AddComponent<engine::Light>();
    lamp.SetEnabled(false);
    keypad->guardedObject = nullptr;
    keypad->guardedReceiver = tv;
    keypad->guardedMessage = "NoSuchOperation";  // a receiver without it: nothing happens
    Type("1234");
    PressAndWait(Button(kConfirm));
    // The count goes up for the right code itself, whether or not anything guarded responds to it.
    EXPECT_EQ(keypad->timesOpened, 1);
    EXPECT_FALSE(lamp.enabled());
}

TEST_F(LevelFixture, TheTelevisionTakesThePlayersViewAfterATenthOfASecond) {
    engine::Camera& one = world.CreateObject("Camera1").AddComponent<engine::Camera>();
    engine::AudioListener& listener = one.gameObject().AddComponent<engine::AudioListener>();
    engine::Camera& two = world.CreateObject("Camera2").AddComponent<engine::Camera>();
    engine::GameObject& fpsCamera = world.CreateObject("FpsCamera");
    engine::GameObject& weapons = world.CreateObject("Weapons");
    engine::GameObject& body = world.CreateObject("Player");
    engine::GameObject& panel = world.CreateObject("Cf2panel");
    // Inactive while its fields are filled in, because activation is the moment it takes over the
    // cameras and everything it needs must be set by then.
    engine::GameObject& tv = Inactive("TVView");
    CameraRender& render = tv.AddComponent<CameraRender>();
    render.Camera1 = one;
    render.Camera2 = two;
    render.materialtv = "TVScreen";
    render.FpsCamera = fpsCamera;
    render.Weapons = weapons;
    render.Player = body;
    render.Cf2panel = panel;
    Frames(1);

    tv.SetActive(true);
    // These checks come right after activation with no frame between, so the textures and the
    // listener must change at once. The player's objects are still on at this point and go only
    // after the delay.
    EXPECT_EQ(one.targetTexture, "TVScreen");
    EXPECT_EQ(two.targetTexture, "TVScreen");
    EXPECT_FALSE(listener.enabled());
    EXPECT_TRUE(body.activeSelf());
    // A little more than the tenth of a second, so the delayed switch-off has happened when the
    // four objects are checked.
    Seconds(0.12f);
    for (const engine::GameObject* go : {&fpsCamera, &weapons, &body, &panel}) {
        SCOPED_TRACE(go->name());
        EXPECT_FALSE(go->activeSelf());
    }
}

}  // namespace
}  // namespace level::test
