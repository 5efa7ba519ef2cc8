// The UI layout rule (engine/ui/UiLayout.h): where elements go, how big they are, and which
// button a click reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/ui/Gui.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// Every character is half the font size wide and a line is the font size high.
Vec2 FakeMeasure(const std::string& text, int size) {
    return {0.5f * static_cast<float>(size * static_cast<int>(text.size())), static_cast<float>(size)};
}

UiContext Context(int width = 1280, int height = 720) {
    UiContext c;
    c.canvas = FitCanvas(width, height);
    c.windowSize = {static_cast<float>(width), static_cast<float>(height)};
    c.measure = FakeMeasure;
    return c;
}

// The window rectangle a draw covers.
GuiRect Bounds(const UiFrame& frame, std::size_t index) {
    const UiDraw& draw = frame.draws.at(index);
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const UiVertex& v : draw.vertices) {
        const Vec2 p = draw.space == UiSpace::Canvas ? CanvasToWindow(frame.canvas, Vec2(v.position)) : Vec2(v.position);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
// The colour of a draw (its first vertex: faces and texts are drawn in one colour).
Color ColourOf(const UiFrame& frame, std::size_t index) { return frame.draws.at(index).vertices.at(0).color; }
// The text a draw shows, or null for a plain one.
const UiTextPicture* TextOf(const UiFrame& frame, std::size_t index) {
    const auto& picture = frame.draws.at(index).picture;
    return picture ? &*picture : nullptr;
}
// The button a click at a window point reaches.
Button* ButtonAt(const UiFrame& frame, Vec2 p) {
    const UiHit hit = HitAt(frame, p);
    return hit.element != nullptr ? hit.element->button.get() : nullptr;
}

// A canvas with a button ("Start", with a text).
class UiCanvas : public ::testing::Test {
protected:
    UiCanvas() {
        canvas.SetLayer(kUiLayer);
        start.transform().SetLocalPosition({-420.0f, 240.0f, 0.0f});
        start.AddComponent<Image>();
        startButton.AddListener([this] { ++clicks; });
        startText.text = "生存模式";  // 12 bytes: 12 × 14 = 168 pixels wide at size 28
        startText.fontSize = 28;
    }
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& start = world.CreateObject("Start", &canvas.transform());
    Button& startButton = start.AddComponent<Button>();
    Text& startText = start.AddComponent<Text>();
    int clicks = 0;
};

TEST_F(UiCanvas, AButtonGrowsToItsTextAndScalesWithItsObject) {
    UiFrame frame = LayOutUi(world, Context());
    ASSERT_EQ(frame.targets.size(), 2u) << "the button's face and its text";
    const GuiRect face = frame.targets[0].rect;
    EXPECT_FLOAT_EQ(face.width, 168.0f + 20.0f) << "text width and 10 pixels each side";
    EXPECT_FLOAT_EQ(face.height, 48.0f) << "font size 28 and 10 pixels each side over the 44 minimum";
    EXPECT_FLOAT_EQ(face.x + 0.5f * face.width, 220.0f);
    EXPECT_FLOAT_EQ(face.y + 0.5f * face.height, 120.0f);
    EXPECT_FLOAT_EQ(Bounds(frame, 0).width, face.width) << "the face is drawn where it is clicked";
    const UiTextPicture* text = TextOf(frame, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pixelSize, 28);
    EXPECT_FLOAT_EQ(Bounds(frame, 1).width, 168.0f) << "the text's picture spans the measured text";

    // A window twice the size doubles everything; a scale of 0 hides the element.
    frame = LayOutUi(world, Context(2560, 1440));
    EXPECT_FLOAT_EQ(frame.targets[0].rect.width, 2.0f * 188.0f);
    EXPECT_EQ(TextOf(frame, 1)->pixelSize, 56);
    start.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(LayOutUi(world, Context()).draws.empty());
}

TEST_F(UiCanvas, ImagesAreIconsOrBackdropsAndFillFromTheLeft) {
    GameObject& lock = world.CreateObject("Lock", &canvas.transform());
    lock.AddComponent<Image>().sprite = "lock";
    GameObject& dim = world.CreateObject("Dim", &canvas.transform());
    Image& dimImage = dim.AddComponent<Image>();
    dimImage.color = {0.0f, 0.0f, 0.0f, 0.6f};
    dimImage.fillAmount = 0.25f;
    const UiFrame frame = LayOutUi(world, Context());
    // Start's face and text, the icon (its picture, with no label), the backdrop.
    ASSERT_EQ(frame.draws.size(), 4u);
    EXPECT_FLOAT_EQ(Bounds(frame, 2).width, 64.0f);
    EXPECT_EQ(TextOf(frame, 2), nullptr) << "an icon is drawn, not named";
    EXPECT_GT(frame.draws[2].vertices.size(), 6u) << "the lock's shapes, more than one rectangle";
    ASSERT_EQ(TextOf(frame, 3), nullptr);
    const GuiRect backdrop = Bounds(frame, 3);
    EXPECT_FLOAT_EQ(backdrop.x, 0.0f);
    EXPECT_FLOAT_EQ(backdrop.width, 320.0f) << "a quarter of the canvas, from its left edge";
    EXPECT_FLOAT_EQ(backdrop.height, 720.0f);
    EXPECT_FLOAT_EQ(ColourOf(frame, 3).a, 0.6f);
}

// Every way a sprite reaches the screen draws its shapes, in the element's own stream, and never
// writes its name (nor the object's): an icon, a sized image cut by its fill, a button's face
// with and without a text, a renderer on the canvas.
TEST_F(UiCanvas, SpritesAreDrawnAsShapesNeverAsTheirNames) {
    Statics::ResetAll();  // the names warned about are counted per run
    Log::Clear();
    struct Case {
        const char* object;
        std::function<void(GameObject&)> make;
        float width;        // of the element, window pixels
        bool showsText;     // a text of its own, drawn over the picture
    };
    const Case cases[] = {
        {"Icon", [](GameObject& o) { o.AddComponent<Image>().sprite = "check_on"; }, 64.0f, false},
        {"Bar",
         [](GameObject& o) {
             Image& bar = o.AddComponent<Image>();
             bar.sprite = "life_bar";
             bar.size = {200.0f, 20.0f};
             bar.fillAmount = 0.25f;
         },
         50.0f, false},
        {"LockButton",
         [](GameObject& o) {
             o.AddComponent<Image>().sprite = "lock";
             o.AddComponent<Button>();
         },
         100.0f, false},
        {"VideoButton",
         [](GameObject& o) {
             o.AddComponent<Image>().sprite = "video";
             o.AddComponent<Button>();
             o.AddComponent<Text>().text = "看";
         },
         100.0f, true},
        {"Rendered", [](GameObject& o) { o.AddComponent<Renderer>().materials[0].mainTexture = "coin"; }, 64.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        World w;
        GameObject& root = w.CreateObject("Canvas");
        root.SetLayer(kUiLayer);
        GameObject& element = w.CreateObject(c.object, &root.transform());
        c.make(element);
        const UiFrame frame = LayOutUi(w, Context());
        ASSERT_FALSE(frame.draws.empty());
        std::size_t texts = 0;
        for (std::size_t i = 0; i < frame.draws.size(); ++i) {
            if (const UiTextPicture* text = TextOf(frame, i)) {
                ++texts;
                EXPECT_EQ(text->text, "看");
            }
        }
        EXPECT_EQ(texts, c.showsText ? 1u : 0u);
        const UiDraw& picture = frame.draws[0];
        EXPECT_GT(picture.vertices.size(), 12u) << "the sprite's shapes, or the plate on a face";
        EXPECT_LE(Bounds(frame, 0).width, c.width + 0.01f) << "drawn inside its element";
        EXPECT_GT(Bounds(frame, 0).width, 0.5f * c.width);
        ASSERT_FALSE(frame.targets.empty());
        EXPECT_NEAR(frame.targets[0].rect.width, c.width, 0.01f) << "clicks go by the laid-out rectangle";
        if (c.showsText) {
            // Under its text the play mark is left out; the red plate stays.
            VertexStream plate;
            SpritePlacement place;
            place.pictureAlpha = 0.0f;
            AppendSprite(plate, *FindSprite("video"), place);
            EXPECT_EQ(plate.size(), 6u);
            EXPECT_EQ(picture.vertices.size(), 6u + plate.size() + 24u) << "the face, the plate, the outline";
            EXPECT_EQ(picture.vertices[6].color, plate[0].color);
        }
    }
    EXPECT_EQ(Log::ProblemCount(), 0u);

    // A name the catalogue lacks: a framed square, no text, one warning however often drawn.
    start.GetComponent<Image>()->sprite = "no_such_button_icon";
    LayOutUi(world, Context());
    const UiFrame frame = LayOutUi(world, Context());
    for (std::size_t i = 0; i < frame.draws.size(); ++i) {
        if (const UiTextPicture* text = TextOf(frame, i)) {
            EXPECT_EQ(text->text, startText.text);
        }
    }
    EXPECT_EQ(Log::ProblemCount(), 1u);
}

// A 3D text under a canvas (the shop's gold and upgrade texts) is laid out with the canvas, flat,
// at its font size times its character size, and takes no clicks; it is not drawn in the world.
TEST_F(UiCanvas, ATextMeshOnACanvasIsACanvasText) {
    GameObject& board = world.CreateObject("Board");
    board.SetLayer(kUiLayer);
    GameObject& gold = world.CreateObject("Gold", &board.transform());
    gold.transform().SetLocalPosition({100.0f, -100.0f, 0.0f});
    TextMesh& mesh = gold.AddComponent<TextMesh>();
    mesh.text = "Gold: 0";
    mesh.fontSize = 20;
    mesh.characterSize = 1.5f;
    UiContext context = Context(2560, 1440);
    int projected = 0;
    context.projectWorld = [&projected](Vec3) -> std::optional<WorldSpot> {
        ++projected;
        return WorldSpot{{10.0f, 10.0f}, 100.0f};
    };
    const UiFrame frame = LayOutUi(world, context);
    EXPECT_EQ(projected, 0) << "not a text in the world";
    ASSERT_EQ(frame.draws.size(), 3u) << "Start's face and text, then the gold";
    const UiTextPicture* text = TextOf(frame, 2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Gold: 0");
    EXPECT_EQ(text->pixelSize, 60) << "20 × 1.5 canvas pixels, at twice the canvas size";
    const GuiRect drawn = Bounds(frame, 2);
    EXPECT_FLOAT_EQ(drawn.x + 0.5f * drawn.width, 2.0f * (640.0f + 100.0f));
    EXPECT_FLOAT_EQ(drawn.y + 0.5f * drawn.height, 2.0f * (360.0f + 100.0f));
    EXPECT_EQ(frame.targets.size(), 2u) << "only Start's face and text take clicks";

    // Off the canvas it is a text in the world again.
    board.SetLayer(0);
    LayOutUi(world, context);
    EXPECT_EQ(projected, 1);
}

TEST_F(UiCanvas, AClickReachesTheTopMostElementsButton) {
    // A check mark drawn over the button's right edge, a dim over everything, and a button on
    // top of the dim.
    GameObject& check = world.CreateObject("Check", &start.transform());
    check.transform().SetLocalPosition({90.0f, 0.0f, 0.0f});
    check.AddComponent<Image>().sprite = "check_on";
    GameObject& dim = world.CreateObject("Dim", &canvas.transform());
    dim.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.8f};
    GameObject& yes = world.CreateObject("Yes", &canvas.transform());
    yes.transform().SetLocalPosition({-100.0f, -60.0f, 0.0f});
    Button& yesButton = yes.AddComponent<Button>();
    GameObject& caption = world.CreateObject("Caption", &canvas.transform());
    caption.transform().SetLocalPosition({300.0f, 0.0f, 0.0f});
    caption.AddComponent<Text>().text = "caption";

    const UiFrame frame = LayOutUi(world, Context());
    EXPECT_EQ(ButtonAt(frame, {220.0f, 120.0f}), &startButton);
    EXPECT_EQ(ButtonAt(frame, {300.0f, 120.0f}), &startButton) << "the check mark on top passes the click to its parent's button";
    EXPECT_EQ(ButtonAt(frame, {540.0f, 420.0f}), &yesButton);
    EXPECT_EQ(HitAt(frame, {940.0f, 360.0f}).element->button.get(), nullptr) << "a plain text takes the click";
    EXPECT_EQ(HitAt(frame, {1000.0f, 600.0f}).element, nullptr) << "a dim with no buttons on it lets clicks through";

    // Not interactable: it still takes the click (Click does nothing) and is drawn faded.
    startButton.interactable = false;
    const UiFrame faded = LayOutUi(world, Context());
    EXPECT_EQ(HitAt(faded, {220.0f, 120.0f}).element->button.get(), &startButton);
    EXPECT_LT(ColourOf(faded, 0).a, 1.0f);
    EXPECT_LT(ColourOf(faded, 1).a, 1.0f);

    // Switched off: not drawn, not clicked.
    start.SetActive(false);
    const UiFrame off = LayOutUi(world, Context());
    EXPECT_EQ(HitAt(off, {220.0f, 120.0f}).element, nullptr);
}

TEST_F(UiCanvas, HighlightLightensOnlyTheFaceUnderThePointer) {
    UiFrame frame = LayOutUi(world, Context());
    const float before = ColourOf(frame, 0).r;
    Highlight(frame, {10.0f, 700.0f});
    EXPECT_FLOAT_EQ(ColourOf(frame, 0).r, before);
    Highlight(frame, {220.0f, 120.0f});
    EXPECT_GT(ColourOf(frame, 0).r, before);
}

TEST(UiLayoutTest, ScreenTextsUseWindowFractionsAndPixelOffsets) {
    World world;
    GameObject& ammo = world.CreateObject("Ammo");
    ammo.transform().SetPosition({0.5f, 1.0f, 0.0f});
    ScreenText& text = ammo.AddComponent<ScreenText>();
    text.text = "30";
    text.pixelOffset = {20.0f, -40.0f};
    const UiFrame frame = LayOutUi(world, Context(1000, 500));
    ASSERT_EQ(frame.draws.size(), 1u);
    EXPECT_EQ(frame.draws[0].space, UiSpace::Window);
    const GuiRect drawn = Bounds(frame, 0);
    EXPECT_FLOAT_EQ(drawn.x, 520.0f);
    EXPECT_FLOAT_EQ(drawn.y, 40.0f) << "y up from the bottom: the offset moves it down from the top edge";
    EXPECT_FALSE(TextOf(frame, 0)->centred) << "it hangs down and to the right from its point";
    EXPECT_EQ(TextOf(frame, 0)->pixelSize, 16) << "font size 0 is the default size";
    EXPECT_TRUE(frame.targets.empty()) << "a screen text takes no clicks";
}

// Draws one GUI button in the top-left corner.
class GuiBack : public Behaviour {
public:
    void OnGUI() override { Gui::Button({0.0f, 0.0f, 100.0f, 40.0f}, "MENU"); }
};

TEST(UiLayoutTest, GuiButtonsAreDrawnLastAndTakeClicksFirst) {
    World world;
    auto& gui = world.AddSubsystem<Gui>();
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Image>().sprite = "panel";  // an icon at the centre
    world.CreateObject("Back").AddComponent<GuiBack>();
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(gui.buttons().size(), 1u);
    const UiFrame frame = LayOutUi(world, Context());
    ASSERT_EQ(frame.guiButtons.size(), 1u);
    EXPECT_EQ(frame.draws.back().picture->text, "MENU");
    EXPECT_NE(HitAt(frame, {50.0f, 20.0f}).gui, nullptr);
    EXPECT_EQ(HitAt(frame, {640.0f, 360.0f}).gui, nullptr);
}

}  // namespace
}  // namespace engine
