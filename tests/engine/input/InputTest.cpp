// The touch-input layer: one frame of "down" per press, short taps still seen, fed state taking
// effect only at the next input phase, axis smoothing in unscaled time, and broken axis values
// (not a number, infinite, absurdly large) kept out of the game; the cursor lock, which a screen
// with buttons keeps free.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace engine::test {
namespace {

// Drives the Input subsystem through whole world frames and compares what game code would read
// from it. Buttons and axes are fed between frames or from a component's update, and the next
// RunFrame moves them into what the getters return. Table tests build a fresh World for each row,
// so no held button or half-smoothed axis carries over. The last tests put UI and GUI buttons into
// the world and check when a wanted cursor lock really holds.
constexpr float kStep = 1.0f / 60.0f;

/// A button as game code sees it this frame: "H" held, "D" down, "U" up, "-" none of them.
std::string Seen(const Input& input, std::string_view name) {
    // Letters are added in the fixed order H, D, U, so results compare as plain strings; the first
    // frame of a press reads "HD".
    std::string s;
    if (input.GetButton(name)) s += 'H';
    if (input.GetButtonDown(name)) s += 'D';
    if (input.GetButtonUp(name)) s += 'U';
    return s.empty() ? "-" : s;
}

class InputTest : public ::testing::Test {
protected:
    InputTest() { Log::Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // This member hides the free function of the same name, so the call inside must be qualified.
    std::string Seen(std::string_view name) const { return test::Seen(input, name); }

    World world;
    Input& input = world.AddSubsystem<Input>();
};

TEST_F(InputTest, ButtonEdgesLastExactlyOneFrame) {
    struct Case {
        const char* label;
        // An empty inner list feeds nothing before that frame, and the last fed state stays in
        // force.
        std::vector<std::vector<bool>> fedBeforeFrame;  // what is fed before each frame
        std::vector<std::string> seen;                  // what that frame sees
    };
    // At most one edge comes out per frame. Feeding true, false before frame 1 still gives "HD"
    // there, and the release shows as "U" in frame 2. With a button already held, feeding false,
    // true gives "U" first and the new press, "HD", one frame later.
    const Case cases[] = {
        {"press, hold, release", {{true}, {}, {}, {false}, {}}, {"HD", "H", "H", "U", "-"}},
        {"feeding the same state again changes nothing", {{true}, {true}, {false}, {false}},
         {"HD", "H", "U", "-"}},
        {"a tap within one frame is seen for one frame", {{true, false}, {}, {}},
         {"HD", "U", "-"}},
        {"several taps within one frame count as one", {{true, false, true, false}, {}},
         {"HD", "U"}},
        {"release and press again within one frame", {{true}, {false, true}, {}, {}},
         {"HD", "U", "HD", "H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        Input& in = w.AddSubsystem<Input>();
        std::vector<std::string> seen;
        for (const std::vector<bool>& feeds : c.fedBeforeFrame) {
            for (bool held : feeds) in.SetButton("Fire", held);
            w.RunFrame(kStep);
            seen.push_back(test::Seen(in, "Fire"));
        }
        EXPECT_EQ(seen, c.seen);
    }
}

/// Feeds input from its own update and reads it there and after the frame updates.
class FeedsMidFrame : public Behaviour {
public:
    std::vector<std::string> seen;
    void Update() override {
        Input& in = *Input::Current();
        // Updates run after the frame's input phase, so what is fed here in frame 2 is first read
        // in frame 3, by Update and LateUpdate alike.
        if (world().time().frameCount == 2) {
            in.SetButton("Jump", true);
            in.SetAxis("Joystick Move X", 1.0f);
        }
        Read("update");
    }
    void LateUpdate() override { Read("late"); }

private:
    void Read(const char* when) {
        const Input& in = *Input::Current();
        seen.push_back(std::string(when) + (in.GetButtonDown("Jump") ? " down " : " - ") +
                       std::to_string(in.GetAxisRaw("Joystick Move X")));
    }
};

TEST_F(InputTest, FedStateTakesEffectAtTheNextInputPhase) {
    FeedsMidFrame& feeder = world.CreateObject("feeder").AddComponent<FeedsMidFrame>();
    Frames(1);
    input.SetButton("Crouch", true);
    EXPECT_EQ(Seen("Crouch"), "-") << "not before the next frame";
    // The first of these frames sees the press edge ("HD"); the second, read here, sees only the
    // held state.
    Frames(2);
    EXPECT_EQ(Seen("Crouch"), "H");
    EXPECT_EQ(feeder.seen, (std::vector<std::string>{
                               "update - 0.000000", "late - 0.000000",
                               "update - 0.000000", "late - 0.000000",  // fed during frame 2
                               "update down 1.000000", "late down 1.000000",
                           }));
}

TEST_F(InputTest, SmoothedAxisReachesRawWithoutOvershootInUnscaledTime) {
    world.time().timeScale = 0.0f;  // paused: the axis still follows the stick
    input.SetAxis("Joystick Look X", 0.3f);
    float previous = 0.0f;
    // At 0.05 per frame the value needs six frames to reach 0.3; the other four show that it stays
    // there.
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1);
        const float value = input.GetAxis("Joystick Look X");
        EXPECT_EQ(input.GetAxisRaw("Joystick Look X"), 0.3f);
        EXPECT_EQ(value, input.GetAxis("Joystick Look X")) << "the same value read twice";
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 0.3f) << "never past the raw value, frame " << frame;
        if (frame == 1) {
            EXPECT_NEAR(value, 0.05f, 1e-6f) << "3 units per second over 1/60 s";
        }
        previous = value;
    }
    EXPECT_EQ(previous, 0.3f) << "0.3 is reached in about 6 frames and held exactly";

    // Let go: back toward 0 at the same rate, and it stops at 0.
    input.SetAxis("Joystick Look X", 0.0f);
    Frames(1);
    // One step back from 0.3: 0.3 - 0.05 = 0.25.
    EXPECT_NEAR(input.GetAxis("Joystick Look X"), 0.25f, 1e-6f);
    Frames(10);
    EXPECT_EQ(input.GetAxis("Joystick Look X"), 0.0f);

    // Pushed the other way from full: snaps to 0 first, then moves on.
    input.SetAxis("Joystick Look X", 1.0f);
    // Going from 0 to 1 takes 20 steps of 0.05, so 30 frames leave a margin.
    Frames(30);
    EXPECT_EQ(input.GetAxis("Joystick Look X"), 1.0f);
    input.SetAxis("Joystick Look X", -1.0f);
    Frames(1);
    // Stepping down from 1 would give 0.95 here; starting again from 0 gives -0.05, so a reversed
    // stick acts at once.
    EXPECT_NEAR(input.GetAxis("Joystick Look X"), -0.05f, 1e-6f);
    EXPECT_EQ(input.GetAxisRaw("Joystick Look X"), -1.0f);
}

TEST(SmoothAxis, StepsTowardRawNeverPastIt) {
    struct Case {
        float current, raw, maxStep, expected;
    };
    // The step is cut at the target: 0.98 + 0.05 would be 1.03 but gives 1. When current and raw
    // have opposite signs the step starts from 0, so 1 toward -1 gives -0.05, and -0.5 toward 0.02
    // stops at 0.02 instead of 0.05. A step of 0 leaves the value alone.
    const Case cases[] = {
        {0.0f, 1.0f, 0.05f, 0.05f},    {0.98f, 1.0f, 0.05f, 1.0f},   {0.5f, 0.0f, 0.05f, 0.45f},
        {0.5f, 0.2f, 1.0f, 0.2f},      {-1.0f, 0.0f, 0.05f, -0.95f}, {-0.02f, 0.0f, 0.05f, 0.0f},
        {1.0f, -1.0f, 0.05f, -0.05f},  {-0.5f, 0.2f, 0.05f, 0.05f},  {-0.5f, 0.02f, 0.05f, 0.02f},
        {0.5f, 0.5f, 0.05f, 0.5f},     {0.5f, 0.7f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // The comparison allows a few units of float rounding, since sums such as 0.5 - 0.05 need
        // not equal the literal exactly.
        EXPECT_FLOAT_EQ(SmoothAxis(c.current, c.raw, c.maxStep), c.expected)
            << c.current << " toward " << c.raw << " by " << c.maxStep;
    }
}

TEST_F(InputTest, BrokenAxisValuesReadAsZeroAndHugeOnesAreCut) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* label;
        float fed;
        float raw;  // what the game reads
    };
    const Case cases[] = {
        {"not a number", kNaN, 0.0f},
        {"infinite", kInf, 0.0f},
        {"minus infinite", -kInf, 0.0f},
        {"far too large", 1e30f, Input::kMaxAxis},
        {"far too small", -1e30f, -Input::kMaxAxis},
        {"a fast mouse flick passes", 250.0f, 250.0f},
        {"an ordinary stick value passes", -0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        Input& in = w.AddSubsystem<Input>();
        // A good value goes first, so a broken one that was merely ignored would leave 0.25 in the
        // raw reading and fail the rows that expect 0.
        in.SetAxis("Joystick Look X", 0.25f);
        w.RunFrame(kStep);
        in.SetAxis("Joystick Look X", c.fed);
        w.RunFrame(kStep);
        EXPECT_EQ(in.GetAxisRaw("Joystick Look X"), c.raw);
        EXPECT_TRUE(std::isfinite(in.GetAxis("Joystick Look X")));
        // The smoothed value keeps following the stick afterwards.
        in.SetAxis("Joystick Look X", 0.0f);
        // A NaN that got into the smoothed value would survive every later step, because
        // arithmetic on NaN gives NaN. Even the huge values have moved the smoothed axis by only
        // one step so far, so 200 frames are plenty to return to 0.
        for (int i = 0; i < 200; ++i) w.RunFrame(kStep);
        EXPECT_EQ(in.GetAxis("Joystick Look X"), 0.0f);
    }
}

TEST_F(InputTest, ABrokenAxisValueIsReportedOncePerAxis) {
    input.SetAxis("Mouse X", std::numeric_limits<float>::quiet_NaN());
    // A second bad value on the same axis adds no line, even though it is infinite and not NaN;
    // "Mouse Y" still gets its own line, which makes two.
    input.SetAxis("Mouse X", std::numeric_limits<float>::infinity());
    input.SetAxis("Mouse Y", std::numeric_limits<float>::quiet_NaN());
    Frames(1);
    // This one is an ASSERT because the checks below index into the lines.
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(Log::Lines()[0].text.find("Mouse X"), std::string::npos);
    EXPECT_NE(Log::Lines()[1].text.find("Mouse Y"), std::string::npos);
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(InputTest, UnknownNamesReadAsIdleAndCursorLockIsAFlag) {
    EXPECT_EQ(Input::Current(), &input);
    input.SetButton("Fire", true);
    input.SetAxis("Mouse X", 0.5f);
    Frames(1);
    EXPECT_EQ(Seen("Xbox A"), "-");
    EXPECT_EQ(input.GetAxis("Mouse Scroll Wheel"), 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Mouse Scroll Wheel"), 0.0f);
    EXPECT_EQ(Seen("fire"), "-") << "names are exact";
    // Reading names that were never fed is not reported as a problem.
    EXPECT_EQ(Log::ProblemCount(), 0u);

    // No buttons exist in this world, so the lock follows the request directly.
    EXPECT_FALSE(input.cursorLocked());
    input.SetCursorLocked(true);
    EXPECT_TRUE(input.cursorLocked());
    input.SetCursorLocked(false);
    EXPECT_FALSE(input.cursorLocked());
}


/// Draws one immediate-mode button in every GUI pass.
class GuiMenu : public Behaviour {
public:
    // The click result is dropped; for the cursor it only matters that a button is drawn.
    void OnGUI() override { Gui::Button(GuiRect{10.0f, 10.0f, 60.0f, 20.0f}, "MENU"); }
};

TEST_F(InputTest, TheCursorIsFreeWhileAScreenWithButtonsIsUp) {
    struct Case {
        const char* label;
        // Runs once on the finished dialog, before the only frame of the case.
        std::function<void(GameObject& dialog, Button& button)> change;
        bool locked;
    };
    // The first row leaves the button usable, which frees the cursor. Each other row takes away
    // one condition, being active, interactable, enabled or of a visible size, and the lock holds.
    const Case cases[] = {
        {"a dialog with a button", [](GameObject&, Button&) {}, false},
        {"the dialog closed", [](GameObject& d, Button&) { d.SetActive(false); }, true},
        {"its button not interactable", [](GameObject&, Button& b) { b.interactable = false; }, true},
        {"its button switched off", [](GameObject&, Button& b) { b.SetEnabled(false); }, true},
        {"the dialog shrunk to nothing (a pop-in at its start)",
         [](GameObject& d, Button&) { d.transform().SetLocalScale(Vec3(0.0f)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        Input& in = w.AddSubsystem<Input>();
        GameObject& canvas = w.CreateObject("Canvas");
        canvas.SetLayer(5);
        GameObject& dialog = w.CreateObject("Dialog", &canvas.transform());
        Button& button = w.CreateObject("Yes", &dialog.transform()).AddComponent<Button>();
        in.SetCursorLocked(true);  // play asks for it
        c.change(dialog, button);
        w.RunFrame(kStep);
        // The request is kept apart from its effect: it stays true in every row, and only
        // cursorLocked() depends on the buttons.
        EXPECT_TRUE(in.cursorLockWanted());
        EXPECT_EQ(in.cursorLocked(), c.locked);
    }
}

TEST_F(InputTest, TheCursorLocksAgainWhenTheScreenGoesAndIsFreeForGuiButtons) {
    GameObject& dialog = world.CreateObject("Dialog");
    dialog.AddComponent<Button>();
    input.SetCursorLocked(true);
    Frames(1);
    EXPECT_FALSE(input.cursorLocked()) << "the dialog's button wants the pointer";
    // Asking again must not override the dialog, or the pointer would be lost while its button is
    // up.
    input.SetCursorLocked(true);  // play asks again in every frame: still free
    EXPECT_FALSE(input.cursorLocked());
    dialog.SetActive(false);
    Frames(1);
    EXPECT_TRUE(input.cursorLocked()) << "locked again once the dialog is gone";

    world.AddSubsystem<Gui>();
    GameObject& menu = world.CreateObject("Menu");
    menu.AddComponent<GuiMenu>();
    Frames(2);  // the GUI pass of the first frame draws the button; the second frame sees it
    EXPECT_FALSE(input.cursorLocked());
    menu.SetActive(false);
    // Two frames again: the first still goes by the button drawn in the previous GUI pass, and the
    // second finds none.
    Frames(2);
    EXPECT_TRUE(input.cursorLocked());
}

}  // namespace
}  // namespace engine::test
