// The UI layout rule of the window (app/desktop/UiLayout.h): where elements go, how big they are,
// and which button a click reaches.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/UiLayout.h"
#include "engine/core/Core.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace desktop {
namespace {

using engine::Vec2;
using engine::Vec3;

// Every character is half the font size wide and a line is the font size high.
engine::Vec2 FakeMeasure(const std::string& text, int size) {
    // size() counts bytes, so a Chinese character of three bytes is as wide as three Latin
    // letters. "MENU" at size 16 measures 32 × 16.
    return {0.5f * static_cast<float>(size * static_cast<int>(text.size())), static_cast<float>(size)};
}

// Canvas and window size come from the same numbers, and the made-up measure needs no font, so the
// sizes expected below can be worked out by hand.
UiContext Context(int width = 1280, int height = 720) {
    UiContext c;
    c.canvas = FitCanvas(width, height);
    c.windowSize = {static_cast<float>(width), static_cast<float>(height)};
    c.measure = FakeMeasure;
    return c;
}

// Null when the draw is of another kind, such as a text; an index past the end throws.
const UiRect* RectAt(const UiFrame& frame, std::size_t index) { return std::get_if<UiRect>(&frame.draws.at(index)); }

TEST(UiLayoutTest, TheCanvasFitsTheWindowEvenlyAndCentred) {
    struct Case {
        int w, h;
        float scale, left, top;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the room left over is split
    // evenly. At 640 × 720 the scale is 0.5, the canvas is 360 high, and (720 - 360) / 2 = 180
    // stays free above it.
    for (const Case& c : {Case{1280, 720, 1.0f, 0.0f, 0.0f}, Case{2560, 1440, 2.0f, 0.0f, 0.0f},
                          Case{1920, 720, 1.0f, 320.0f, 0.0f}, Case{1280, 1024, 1.0f, 0.0f, 152.0f},
                          Case{640, 720, 0.5f, 0.0f, 180.0f}}) {
        const CanvasView view = FitCanvas(c.w, c.h);
        EXPECT_FLOAT_EQ(view.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(view.left, c.left) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(view.top, c.top) << c.w << "x" << c.h;
        // Going to the window and back must return the same canvas point, whatever the scale and
        // margins.
        const Vec2 corner = WindowToCanvas(view, CanvasToWindow(view, {-420.0f, 240.0f}));
        EXPECT_NEAR(corner.x, -420.0f, 1e-3f);
        EXPECT_NEAR(corner.y, 240.0f, 1e-3f);
    }
    const Vec2 p = CanvasToWindow(FitCanvas(1280, 720), {-420.0f, 240.0f});
    // 640 - 420 = 220 and 360 - 240 = 120.
    EXPECT_FLOAT_EQ(p.x, 220.0f) << "from the centre, x right";
    EXPECT_FLOAT_EQ(p.y, 120.0f) << "y up on the canvas, down in the window";
}

TEST(UiLayoutTest, PlacementIsRelativeToTheCanvasRootWithParentScales) {
    engine::World world;
    // A head-up display under a moving player: the player's pose does not move it.
    engine::GameObject& player = world.CreateObject("Player");
    player.transform().SetPosition({12.0f, 1.0f, -40.0f});
    player.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject& hud = world.CreateObject("HUD", &player.transform());
    // Marks where the canvas starts: the player above it is not on this layer, so the search for
    // the root stops here.
    hud.SetLayer(kUiLayer);
    engine::GameObject& panel = world.CreateObject("Panel", &hud.transform());
    panel.transform().SetLocalPosition({100.0f, 50.0f, 0.0f});
    panel.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    engine::GameObject& label = world.CreateObject("Label", &panel.transform());
    label.transform().SetLocalPosition({10.0f, 10.0f, 0.0f});

    EXPECT_EQ(&CanvasRootOf(label), &hud.transform()) << "the top-most object on the UI layer";
    // x is 100 + 2 × 10 = 120 and y is 50 + 0.5 × 10 = 55, with the panel's scale handed down to
    // the label.
    const Placement place = PlacementOf(label);
    EXPECT_FLOAT_EQ(place.position.x, 120.0f) << "the panel's scale applies to its children's positions";
    EXPECT_FLOAT_EQ(place.position.y, 55.0f);
    EXPECT_FLOAT_EQ(place.scale.x, 2.0f);
    EXPECT_FLOAT_EQ(place.scale.y, 0.5f);

    // With no object on the UI layer the hierarchy's root is the canvas root.
    engine::GameObject& canvas = world.CreateObject("Canvas");
    // If this position were counted, Back would come out at x = 40 instead of -600.
    canvas.transform().SetPosition({640.0f, 360.0f, 0.0f});
    engine::GameObject& back = world.CreateObject("Back", &canvas.transform());
    back.transform().SetLocalPosition({-600.0f, 300.0f, 0.0f});
    EXPECT_EQ(&CanvasRootOf(back), &canvas.transform());
    EXPECT_FLOAT_EQ(PlacementOf(back).position.x, -600.0f) << "the root's own position does not count";
}

// A canvas with a button ("Start", with a text), a sprite icon, a backdrop and a text in order.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        canvas.SetLayer(kUiLayer);
        // Window point 220, 120 at 1280 × 720, the spot the tests below click on.
        start.transform().SetLocalPosition({-420.0f, 240.0f, 0.0f});
        start.AddComponent<engine::Image>();
        startButton.AddListener([this] { ++clicks; });
        startText.text = "生存模式";  // 12 bytes: 12 × 14 = 168 pixels wide at size 28
        startText.fontSize = 28;
    }
    // Members are built in the order they are declared: the world first, then the objects made in
    // it, then the components on those objects. Another order would use a reference before it is
    // set.
    engine::World world;
    engine::GameObject& canvas = world.CreateObject("Canvas");
    engine::GameObject& start = world.CreateObject("Start", &canvas.transform());
    engine::Button& startButton = start.AddComponent<engine::Button>();
    engine::Text& startText = start.AddComponent<engine::Text>();
    int clicks = 0;
};

TEST_F(CanvasTest, AButtonGrowsToItsTextAndScalesWithItsObject) {
    UiFrame frame = LayOutUi(world, Context());
    ASSERT_EQ(frame.targets.size(), 2u) << "the button's face and its text";
    const engine::GuiRect face = frame.targets[0].rect;
    EXPECT_FLOAT_EQ(face.width, 168.0f + 20.0f) << "text width and 10 pixels each side";
    // 28 + 2 × 10 = 48, which is above the minimum, so the text decides the height.
    EXPECT_FLOAT_EQ(face.height, 48.0f) << "font size 28 and 10 pixels each side over the 44 minimum";
    // The button grows evenly around its object's position, so its centre stays at 220, 120.
    EXPECT_FLOAT_EQ(face.x + 0.5f * face.width, 220.0f);
    EXPECT_FLOAT_EQ(face.y + 0.5f * face.height, 120.0f);
    // The face is draw 0 and its text draw 1, so the text lies on top.
    const auto* text = std::get_if<UiText>(&frame.draws.at(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pixelSize, 28);

    // A window twice the size doubles everything; a scale of 0 hides the element.
    frame = LayOutUi(world, Context(2560, 1440));
    EXPECT_FLOAT_EQ(frame.targets[0].rect.width, 2.0f * 188.0f);
    EXPECT_EQ(std::get<UiText>(frame.draws.at(1)).pixelSize, 56);
    // The scale hides the face and the text alike, which leaves no draws at all.
    start.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(LayOutUi(world, Context()).draws.empty());
}

TEST_F(CanvasTest, ImagesAreIconsOrBackdropsAndFillFromTheLeft) {
    engine::GameObject& lock = world.CreateObject("Lock", &canvas.transform());
    // An image with a sprite becomes an icon of fixed size, followed by a label.
    lock.AddComponent<engine::Image>().sprite = "lock";
    engine::GameObject& dim = world.CreateObject("Dim", &canvas.transform());
    // Without a sprite, and with no button on its object, an image covers the canvas instead.
    engine::Image& dimImage = dim.AddComponent<engine::Image>();
    dimImage.color = {0.0f, 0.0f, 0.0f, 0.6f};
    dimImage.fillAmount = 0.25f;
    const UiFrame frame = LayOutUi(world, Context());
    // Start's face and text, the icon and its label, the backdrop.
    ASSERT_EQ(frame.draws.size(), 5u);
    EXPECT_FLOAT_EQ(RectAt(frame, 2)->rect.width, 64.0f);
    EXPECT_EQ(std::get<UiText>(frame.draws.at(3)).text, "lock") << "an icon shows its sprite's name";
    const UiRect* backdrop = RectAt(frame, 4);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->rect.x, 0.0f);
    // 0.25 × 1280 = 320; the height is not affected by the fill.
    EXPECT_FLOAT_EQ(backdrop->rect.width, 320.0f) << "a quarter of the canvas, from its left edge";
    EXPECT_FLOAT_EQ(backdrop->rect.height, 720.0f);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.6f);
}

TEST_F(CanvasTest, AClickReachesTheTopMostElementsButton) {
    // A check mark drawn over the button's right edge, and a button on top of everything.
    engine::GameObject& check = world.CreateObject("Check", &start.transform());
    // Puts the mark's centre at window x = 310. The 64 wide icon covers 278 to 342 and the
    // button's face 126 to 314, so the click at x = 300 below lands on both.
    check.transform().SetLocalPosition({90.0f, 0.0f, 0.0f});
    check.AddComponent<engine::Image>().sprite = "check_on";
    engine::GameObject& modal = world.CreateObject("Modal", &canvas.transform());
    modal.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.8f};
    engine::GameObject& yes = world.CreateObject("Yes", &modal.transform());
    // From the canvas centre this is window point 540, 420; the caption's 300, 0 is 940, 360.
    yes.transform().SetLocalPosition({-100.0f, -60.0f, 0.0f});
    engine::Button& yesButton = yes.AddComponent<engine::Button>();
    engine::GameObject& caption = world.CreateObject("Caption", &canvas.transform());
    caption.transform().SetLocalPosition({300.0f, 0.0f, 0.0f});
    caption.AddComponent<engine::Text>().text = "caption";

    const UiFrame frame = LayOutUi(world, Context());
    auto buttonAt = [&frame](Vec2 p) -> engine::Button* {
        const ClickTarget t = TargetAt(frame, p);
        // Null both when nothing is hit and when the element hit has no button. The checks that
        // must tell these apart call TargetAt themselves.
        return t.element != nullptr ? t.element->button.get() : nullptr;
    };
    // Modal's backdrop is drawn after Start and covers it, yet the click still gets through to the
    // button.
    EXPECT_EQ(buttonAt({220.0f, 120.0f}), &startButton);
    EXPECT_EQ(buttonAt({300.0f, 120.0f}), &startButton) << "the check mark on top passes the click to its parent's button";
    EXPECT_EQ(buttonAt({540.0f, 420.0f}), &yesButton);
    EXPECT_EQ(TargetAt(frame, {940.0f, 360.0f}).element->button.get(), nullptr) << "a plain text takes the click";
    EXPECT_EQ(TargetAt(frame, {1000.0f, 600.0f}).element, nullptr) << "a backdrop lets clicks through";

    // Not interactable: it still takes the click (Click does nothing) and is drawn faded.
    startButton.interactable = false;
    const UiFrame faded = LayOutUi(world, Context());
    EXPECT_EQ(TargetAt(faded, {220.0f, 120.0f}).element->button.get(), &startButton);
    // The face and its text both fade, so the whole button reads as switched off.
    EXPECT_LT(RectAt(faded, 0)->color.a, 1.0f);
    EXPECT_LT(std::get<UiText>(faded.draws.at(1)).color.a, 1.0f);

    // Switched off: not drawn, not clicked.
    start.SetActive(false);
    // A frame is a snapshot, so the change shows up only in a new layout.
    const UiFrame off = LayOutUi(world, Context());
    EXPECT_EQ(TargetAt(off, {220.0f, 120.0f}).element, nullptr);
}

TEST_F(CanvasTest, HighlightLightensOnlyTheFaceUnderThePointer) {
    UiFrame frame = LayOutUi(world, Context());
    const float before = RectAt(frame, 0)->color.r;
    // An empty spot near the bottom left corner: no face lies there, so the colour must stay the
    // same.
    Highlight(frame, {10.0f, 700.0f});
    EXPECT_FLOAT_EQ(RectAt(frame, 0)->color.r, before);
    // Highlight changes the given frame in place; no new layout is needed between the two calls.
    Highlight(frame, {220.0f, 120.0f});
    EXPECT_GT(RectAt(frame, 0)->color.r, before);
}

TEST(UiLayoutTest, ScreenTextsUseWindowFractionsAndPixelOffsets) {
    engine::World world;
    engine::GameObject& ammo = world.CreateObject("Ammo");
    // For a screen text the position is a fraction of the window: 0.5 is the middle, and 1.0 in y
    // is the top edge.
    ammo.transform().SetPosition({0.5f, 1.0f, 0.0f});
    engine::ScreenText& text = ammo.AddComponent<engine::ScreenText>();
    text.text = "30";
    text.pixelOffset = {20.0f, -40.0f};
    const UiFrame frame = LayOutUi(world, Context(1000, 500));
    ASSERT_EQ(frame.draws.size(), 1u);
    const auto& drawn = std::get<UiText>(frame.draws[0]);
    // 0.5 × 1000 + 20 = 520. The offset and the font size are in window pixels and do not shrink
    // with the canvas, although 1000 × 500 is smaller than 1280 × 720.
    EXPECT_FLOAT_EQ(drawn.at.x, 520.0f);
    EXPECT_FLOAT_EQ(drawn.at.y, 40.0f) << "y up from the bottom: the offset moves it down from the top edge";
    EXPECT_EQ(drawn.anchor, TextAnchor::TopLeft);
    EXPECT_EQ(drawn.pixelSize, 16) << "font size 0 is the default size";
}

// Draws one GUI button in the top-left corner.
class GuiBack : public engine::Behaviour {
public:
    // The result, whether it was clicked, is not used: the test is about where the button is drawn
    // and hit.
    void OnGUI() override { engine::Gui::Button({0.0f, 0.0f, 100.0f, 40.0f}, "MENU"); }
};

TEST(UiLayoutTest, GuiButtonsAreDrawnLastAndTakeClicksFirst) {
    engine::World world;
    auto& gui = world.AddSubsystem<engine::Gui>();
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Image>().sprite = "panel";  // an icon at the centre
    world.CreateObject("Back").AddComponent<GuiBack>();
    // The frame calls OnGUI, which leaves the button in gui.buttons(). LayOutUi takes it from
    // there, so the frame has to run before the layout.
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(gui.buttons().size(), 1u);
    const UiFrame frame = LayOutUi(world, Context());
    ASSERT_EQ(frame.guiButtons.size(), 1u);
    // The button's text comes after its face and after the canvas's own draws, so it is the last
    // draw.
    EXPECT_EQ(std::get<UiText>(frame.draws.back()).text, "MENU");
    EXPECT_TRUE(TargetAt(frame, {50.0f, 20.0f}).gui);
    // This point is on the canvas's icon, well outside the 100 × 40 button, so the hit does not
    // count as a GUI button.
    EXPECT_FALSE(TargetAt(frame, {640.0f, 360.0f}).gui);
}

}  // namespace
}  // namespace desktop
