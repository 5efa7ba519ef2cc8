// The settings screen driven as the mouse and the keyboard drive it: its controls fit the window
// at every shape, numbers move by their buttons and bars, flags switch, a key's button takes the
// next key pressed, and it closes by its button or Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop/SettingsScreen.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

using engine::Vec2;

// Runs SettingsScreen without a real window. Window turns a size into the UiContext that LayOut
// needs, LayOut returns a UiFrame, and Texts and Shows read the strings back from that frame. The
// fixture keeps the screen with its latest frame, and Click finds a control through the last
// layout, presses and releases at its centre, then lays out again. Tests read values through now()
// and drawn text through frame. Events sent straight to the screen leave frame as it was, so a
// test lays out again before it checks what is drawn.
engine::UiContext Window(int width, int height) {
    engine::UiContext context;
    context.canvas = engine::FitCanvas(width, height);
    context.windowSize = {static_cast<float>(width), static_cast<float>(height)};
    return context;
}

std::vector<std::string> Texts(const engine::UiFrame& frame) {
    std::vector<std::string> texts;
    for (const engine::UiDraw& draw : frame.draws) {
        // A draw without a picture carries no text, so it is passed over rather than dereferenced.
        if (draw.picture) texts.push_back(draw.picture->text);
    }
    return texts;
}

bool Shows(const engine::UiFrame& frame, const std::string& text) {
    const std::vector<std::string> texts = Texts(frame);
    // Compares whole strings: "95%" is found as a text of its own, not as part of a longer one.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Ids as the screen names them: a trailing - or + is a step button, the bare name is the bar or
// switch itself, and "key:" is followed by the action whose key it changes.
const char* const kControls[] = {"masterVolume-", "masterVolume", "masterVolume+", "musicVolume", "effectsVolume",
                                 "mouseSensitivity", "invertLook", "fieldOfView", "fullscreen", "key:Forward",
                                 "key:Jump", "key:Prone", "defaults", "back"};

class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() {
        // Open comes first because a closed screen lays out to nothing, and Click needs a layout
        // to find its controls in.
        screen.Open();
        frame = screen.LayOut(Window(1280, 720), std::nullopt);
    }
    // Clicks the centre of a control of the last layout (and lays the screen out again).
    void Click(const std::string& id) {
        const std::optional<Vec2> at = screen.CentreOf(id);
        // A failed ASSERT leaves Click but not the test that called it, so the test's later
        // expectations still run.
        ASSERT_TRUE(at) << id << " is not on the screen";
        screen.MouseDown(*at);
        screen.MouseUp();
        // Brings frame up to date with the click, so that Shows sees the new value.
        frame = screen.LayOut(Window(1280, 720), std::nullopt);
    }
    const Settings& now() const { return screen.settings(); }

    SettingsScreen screen;
    engine::UiFrame frame;
};

TEST(SettingsScreenLayoutTest, EveryControlFitsTheWindowAtEveryShapeWithoutOverlapping) {
    // The canvas's own 16:9, two 4:3 windows of different sizes, and one wider than 16:9, so spare
    // room falls both above and below and at the sides.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SettingsScreen screen;
        EXPECT_TRUE(screen.LayOut(Window(width, height), std::nullopt).draws.empty()) << "closed: nothing drawn";
        screen.Open();
        const engine::UiFrame frame = screen.LayOut(Window(width, height), std::nullopt);
        ASSERT_FALSE(frame.draws.empty());
        for (const char* id : kControls) {
            const std::optional<Vec2> centre = screen.CentreOf(id);
            ASSERT_TRUE(centre) << id;
            EXPECT_GT(centre->x, 0.0f) << id;
            EXPECT_LT(centre->x, static_cast<float>(width)) << id;
            EXPECT_GT(centre->y, 0.0f) << id;
            EXPECT_LT(centre->y, static_cast<float>(height)) << id;
        }
        // Everything drawn is inside the window, and a click at a control's centre reaches it.
        for (const engine::UiDraw& draw : frame.draws) {
            for (const engine::UiVertex& v : draw.vertices) {
                // A vertex may lie up to half a pixel past an edge: 1280.5 still passes at width
                // 1280.
                EXPECT_GE(v.position.x, -0.5f);
                EXPECT_LE(v.position.x, static_cast<float>(width) + 0.5f);
                EXPECT_GE(v.position.y, -0.5f);
                EXPECT_LE(v.position.y, static_cast<float>(height) + 0.5f);
            }
        }
        // Takes each id to a point and back. A control lying over another's centre would answer
        // with its own id here.
        for (const char* id : kControls) EXPECT_EQ(screen.ControlAt(*screen.CentreOf(id)), id);
        EXPECT_EQ(screen.ControlAt({1.0f, 1.0f}), "") << "the dim around the panel is no control";
    }
}

TEST_F(SettingsScreenTest, ItShowsTheSettingsWithChineseLabelsAndTheKeysByName) {
    for (const char* text : {"设置", "主音量", "音乐音量", "音效音量", "鼠标灵敏度", "反转视角", "视野", "全屏", "按键", "跳跃",
                             "Space", "100%", "60°", "关", "恢复默认", "返回"}) {
        EXPECT_TRUE(Shows(frame, text)) << text;
    }
    EXPECT_FALSE(Shows(frame, "Escape")) << "pause's key is not the player's to change";
}

TEST_F(SettingsScreenTest, NumbersMoveByTheirButtonsAndBarsWithinTheirRanges) {
    // One step of a volume is 0.05, so the default 1.0 becomes 0.95 and is drawn as "95%".
    Click("masterVolume-");
    EXPECT_FLOAT_EQ(now().masterVolume, 0.95f);
    EXPECT_TRUE(Shows(frame, "95%"));
    Click("masterVolume+");
    // The first click brings 0.95 back to 1.0; this second one would give 1.05 if the value were
    // not held at its upper limit.
    Click("masterVolume+");
    EXPECT_FLOAT_EQ(now().masterVolume, 1.0f) << "never above its range";
    // Each number has its own step: 1 degree here, from 60 to 61, and 0.1 for the mouse
    // sensitivity, from 1.0 to 0.9.
    Click("fieldOfView+");
    EXPECT_FLOAT_EQ(now().fieldOfView, 61.0f);
    Click("mouseSensitivity-");
    EXPECT_FLOAT_EQ(now().mouseSensitivity, 0.9f);

    // A bar: a press sets the value where it lands, a drag follows the mouse, even past the end.
    const Vec2 centre = *screen.CentreOf("musicVolume");
    screen.MouseDown(centre);
    // The middle of the bar is half of its range; the tolerance is just over one 0.05 step.
    EXPECT_NEAR(now().musicVolume, 0.5f, 0.051f);
    // Far left of the bar and 40 pixels below it: the drag goes on outside the control, and the
    // value stops at 0.
    screen.MouseMove({centre.x - 1000.0f, centre.y + 40.0f});
    EXPECT_FLOAT_EQ(now().musicVolume, 0.0f);
    screen.MouseUp();
    // Back at the centre, a drag still going on would set about 0.5 again.
    screen.MouseMove(centre);
    EXPECT_FLOAT_EQ(now().musicVolume, 0.0f) << "the drag ended with the button";
    EXPECT_FLOAT_EQ(now().effectsVolume, 1.0f) << "the other volumes stay";
}

TEST_F(SettingsScreenTest, FlagsSwitchAndDefaultsPutEverythingBack) {
    Click("invertLook");
    Click("fullscreen");
    EXPECT_TRUE(now().invertLook);
    EXPECT_TRUE(now().fullscreen);
    EXPECT_TRUE(Shows(frame, "开"));
    // Moves a number as well as the flags, so the reset has both kinds of setting to put back.
    Click("masterVolume-");
    Click("defaults");
    // Compares the whole struct with a freshly made one, so a changed field that the reset missed
    // would show up.
    EXPECT_EQ(now(), Settings{});
    EXPECT_TRUE(screen.open());
}

TEST_F(SettingsScreenTest, AKeysButtonTakesTheNextKeyPressed) {
    Click("key:Jump");
    EXPECT_EQ(screen.waitingForKey(), "Jump");
    EXPECT_TRUE(Shows(frame, "请按下新键…"));
    screen.KeyDown(SDL_SCANCODE_J);
    EXPECT_EQ(screen.waitingForKey(), std::nullopt);
    // The map holds just the changed keys: after one change it has one entry, and the other
    // actions are absent.
    EXPECT_EQ(now().keys, (std::map<std::string, SDL_Scancode, std::less<>>{{"Jump", SDL_SCANCODE_J}}));

    // The front end's own keys are refused, and the key is still waited for; Escape lets it be.
    Click("key:Prone");
    screen.KeyDown(SDL_SCANCODE_F12);
    EXPECT_EQ(screen.waitingForKey(), "Prone");
    // KeyDown does not refresh frame, so the refusal's text needs a new layout before it can be
    // looked for.
    frame = screen.LayOut(Window(1280, 720), std::nullopt);
    EXPECT_TRUE(Shows(frame, "F12 由游戏保留，请换一个键"));
    screen.KeyDown(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(screen.waitingForKey(), std::nullopt);
    EXPECT_TRUE(screen.open()) << "Escape first lets the key be";
    // Still just Jump: neither the refused F12 nor the Escape was stored for Prone.
    EXPECT_EQ(now().keys.size(), 1u);

    // A click elsewhere lets it be too.
    Click("key:Prone");
    Click("invertLook");
    EXPECT_EQ(screen.waitingForKey(), std::nullopt);
}

TEST_F(SettingsScreenTest, ItClosesByItsButtonOrEscapeAndThenTakesNothing) {
    Click("back");
    EXPECT_FALSE(screen.open());
    screen.Open();
    frame = screen.LayOut(Window(1280, 720), std::nullopt);
    // No key is being waited for, so this Escape closes the screen at once.
    screen.KeyDown(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(screen.open());
    // A copy, not a reference, so it keeps the old values for the comparison below.
    const Settings before = now();
    screen.MouseDown({10.0f, 10.0f});
    screen.KeyDown(SDL_SCANCODE_J);
    EXPECT_EQ(now(), before);
    EXPECT_TRUE(screen.LayOut(Window(1280, 720), std::nullopt).draws.empty());
}

TEST_F(SettingsScreenTest, TheControlUnderTheMouseIsDrawnLighter) {
    const Vec2 at = *screen.CentreOf("back");
    const engine::UiFrame plain = screen.LayOut(Window(1280, 720), std::nullopt);
    const engine::UiFrame lit = screen.LayOut(Window(1280, 720), at);
    // With equal counts, the same index means the same draw in both frames, which the loop relies
    // on.
    ASSERT_EQ(plain.draws.size(), lit.draws.size());
    int lighter = 0;
    for (std::size_t i = 0; i < plain.draws.size(); ++i) {
        // Leaves out texts and draws without vertices; for the rest, the first vertex's red stands
        // for the face's colour.
        if (plain.draws[i].vertices.empty() || lit.draws[i].picture) continue;
        lighter += lit.draws[i].vertices[0].color.r > plain.draws[i].vertices[0].color.r ? 1 : 0;
    }
    // Exactly one face changes: 0 would mean no highlight, 2 that a neighbour was lit too.
    EXPECT_EQ(lighter, 1);
}

}  // namespace
}  // namespace desktop
