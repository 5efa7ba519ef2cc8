// The outline of user-interface texts and images: the grown triangles and their texture
// rectangles at the edges that matter, the material the graphic gets, and the committed vertex
// streams of an outlined text and image as the canvas lays them out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VertexStream.h"
#include "game/effects/UIOutShader.h"
#include "tests/game/effects/Golden.h"
#include "tests/support/GameTest.h"

namespace effects {
namespace {

using engine::Vec2;

// Tests the outline in two stages, first on bare vertex lists and then through a real canvas
// layout. OutlineTest passes triangles built by At and Quad straight to UIOutShader::ModifyMesh,
// which pushes each whole triangle's corners away from its centre lines and stores the picture's
// original rectangle in uv1 and uv2. CanvasOutlineTest builds a text and an image in a world, runs
// one frame, and reads the shader, properties and vertices of the draws that LayOutUi returns. Its
// last test turns those vertices into text and compares them with a golden file.
UIVertex At(float x, float y, float u, float v) {
    UIVertex out;
    out.position = {x, y, 0.5f};
    out.uv0 = {u, v};
    out.color = {0.1f, 0.2f, 0.3f, 0.4f};
    // Growing must not touch uv3, depth or colour, so these get recognisable values that a test
    // can look for afterwards.
    out.uv3 = {7.0f, 8.0f};
    return out;
}

// A 100 x 40 quad (canvas y up), its picture from (0, 0) at the top left to (1, 1).
std::vector<UIVertex> Quad() {
    // Two triangles, tl-tr-br and br-bl-tl, share the diagonal. Each one alone touches all four
    // sides of the quad, so each yields the same centre and the same uv rectangle. Indices 0 and 5
    // are both the top left corner, 2 and 3 both the bottom right.
    const UIVertex tl = At(-50, 20, 0, 0), tr = At(50, 20, 1, 0), br = At(50, -20, 1, 1), bl = At(-50, -20, 0, 1);
    return {tl, tr, br, br, bl, tl};
}

class OutlineTest : public game::test::GameTest {
protected:
    // ModifyMesh edits the list in place. Taking the stream by value keeps the caller's list
    // unchanged, so a test can compare before and after.
    std::vector<UIVertex> Grow(std::vector<UIVertex> stream, int width) {
        outline.OutlineWidth = width;
        outline.ModifyMesh(stream);
        return stream;
    }
    // Stands alone, attached to no game object, so these tests exercise the mesh arithmetic
    // without a canvas or a graphic.
    UIOutShader outline;
};

TEST_F(OutlineTest, AQuadGrowsByTheWidthAndItsPictureByAsManyTexels) {
    const std::vector<UIVertex> grown = Grow(Quad(), 5);
    ASSERT_EQ(grown.size(), 6u);
    // Top left of the first triangle: out to (-55, 25); its uv 5 units' worth beyond (0, 0).
    EXPECT_FLOAT_EQ(grown[0].position.x, -55.0f);
    EXPECT_FLOAT_EQ(grown[0].position.y, 25.0f);
    EXPECT_FLOAT_EQ(grown[0].uv0.x, -0.05f);
    // The picture spans 1 over 40 units of height, so 5 units are 5 / 40 = 0.125; across the width
    // they are 5 / 100 = 0.05. The sign is negative because v runs downwards while canvas y runs
    // upwards.
    EXPECT_FLOAT_EQ(grown[0].uv0.y, -0.125f);
    // Bottom right: out to (55, -25), uv past (1, 1).
    EXPECT_FLOAT_EQ(grown[2].position.x, 55.0f);
    EXPECT_FLOAT_EQ(grown[2].position.y, -25.0f);
    EXPECT_FLOAT_EQ(grown[2].uv0.x, 1.05f);
    EXPECT_FLOAT_EQ(grown[2].uv0.y, 1.125f);
    // The stored rectangle must be the one from before growing, (0, 0) to (1, 1), and not the
    // widened -0.05 to 1.05. All three corners of a triangle carry it, so it is constant across
    // the triangle.
    for (const UIVertex& v : grown) {
        EXPECT_EQ(v.uv1, Vec2(0.0f, 0.0f)) << "the unexpanded rectangle's low corner";
        EXPECT_EQ(v.uv2, Vec2(1.0f, 1.0f)) << "and its high corner";
        EXPECT_FLOAT_EQ(v.position.z, 0.5f);
        EXPECT_EQ(v.uv3, Vec2(7.0f, 8.0f)) << "other fields stay";
        EXPECT_FLOAT_EQ(v.color.a, 0.4f);
    }
}

TEST_F(OutlineTest, WidthZeroKeepsPositionsAndUvsButStillWritesTheRectangle) {
    const std::vector<UIVertex> before = Quad();
    const std::vector<UIVertex> grown = Grow(before, 0);
    for (std::size_t i = 0; i < grown.size(); ++i) {
        SCOPED_TRACE(i);
        // Exact equality is wanted here: a width of zero must not disturb the values even by
        // rounding.
        EXPECT_EQ(grown[i].position, before[i].position);
        EXPECT_EQ(grown[i].uv0, before[i].uv0);
        EXPECT_EQ(grown[i].uv1, Vec2(0.0f, 0.0f));
        // At leaves uv2 unset, so (1, 1) is the rectangle's high corner written by ModifyMesh even
        // with nothing to grow.
        EXPECT_EQ(grown[i].uv2, Vec2(1.0f, 1.0f));
    }
}

TEST_F(OutlineTest, AVertexOnTheCentreLineMovesToTheLowSide) {
    // The apex sits on the vertical centre line x = 0 and on no horizontal one.
    const std::vector<UIVertex> grown = Grow({At(-10, 0, 0, 1), At(10, 0, 1, 1), At(0, 10, 0.5f, 0)}, 2);
    EXPECT_FLOAT_EQ(grown[2].position.x, -2.0f) << "x equal to the centre's moves by -w";
    // The box runs from y = 0 to 10, so the apex at 10 lies above the middle and goes up by 2. The
    // two base corners lie to either side of x = 0 and move apart, from -10 and 10 to -12 and 12.
    EXPECT_FLOAT_EQ(grown[2].position.y, 12.0f);
    EXPECT_FLOAT_EQ(grown[0].position.x, -12.0f);
    EXPECT_FLOAT_EQ(grown[1].position.x, 12.0f);
}

TEST_F(OutlineTest, ATrailingPartTriangleIsLeftAlone) {
    std::vector<UIVertex> stream = Quad();
    // Six vertices make two triangles; the seventh starts a third that never gets its other
    // corners.
    stream.push_back(At(300, 300, 0.25f, 0.75f));
    const std::vector<UIVertex> grown = Grow(stream, 4);
    ASSERT_EQ(grown.size(), 7u);
    EXPECT_EQ(grown[6].position, stream[6].position);
    EXPECT_EQ(grown[6].uv0, stream[6].uv0);
    EXPECT_EQ(grown[6].uv1, Vec2(0.0f)) << "no rectangle for it";
    EXPECT_FLOAT_EQ(grown[5].position.x, -54.0f) << "the two whole triangles grew";
}

// A glyph of no width gives triangles with two equal corners: positions still grow, and the
// texture coordinates stay finite, with no offset along the edge of no length.
TEST_F(OutlineTest, DegenerateTrianglesKeepFiniteTextureCoordinates) {
    // Between them the cases put the zero-length edge first, last and everywhere, since a uv
    // offset scaled by an edge's length would otherwise divide by zero.
    const struct {
        const char* what;
        std::vector<UIVertex> triangle;
    } cases[] = {
        {"first two corners equal", {At(0, 0, 0.2f, 0.2f), At(0, 0, 0.2f, 0.2f), At(0, 10, 0.2f, 0.8f)}},
        {"last two corners equal", {At(0, 0, 0.2f, 0.2f), At(10, 0, 0.6f, 0.2f), At(10, 0, 0.6f, 0.2f)}},
        {"all three equal", {At(5, 5, 0.5f, 0.5f), At(5, 5, 0.5f, 0.5f), At(5, 5, 0.5f, 0.5f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<UIVertex> grown = Grow(c.triangle, 3);
        for (std::size_t i = 0; i < grown.size(); ++i) {
            EXPECT_TRUE(std::isfinite(grown[i].uv0.x) && std::isfinite(grown[i].uv0.y)) << "vertex " << i;
            // Only the distance is checked, because the direction depends on the side. In the
            // second case x = 0 moves to -3 while both corners at x = 10 move to 13.
            EXPECT_FLOAT_EQ(std::fabs(grown[i].position.x - c.triangle[i].position.x), 3.0f);
        }
    }
    // All three equal: nothing to move the picture along, so uv0 stays where it was.
    const std::vector<UIVertex> point = Grow(cases[2].triangle, 3);
    EXPECT_EQ(point[0].uv0, Vec2(0.5f, 0.5f));
    // With one point for all corners, the rectangle shrinks to that point and its low and high
    // corners coincide.
    EXPECT_EQ(point[0].uv1, Vec2(0.5f, 0.5f));
    EXPECT_EQ(point[0].uv2, Vec2(0.5f, 0.5f));
}

TEST_F(OutlineTest, TheLeastAndGreatestOfThree) {
    EXPECT_EQ(UIOutShader::_Min(3.0f, -1.0f, 2.0f), -1.0f);
    EXPECT_EQ(UIOutShader::_Max(3.0f, -1.0f, 2.0f), 3.0f);
    // The vector forms work on each component separately, so the result need not be one of the
    // inputs: here x = 0 comes from the third and y = -3 from the second.
    EXPECT_EQ(UIOutShader::_Min(Vec2(1, 5), Vec2(2, -3), Vec2(0, 4)), Vec2(0, -3));
    EXPECT_EQ(UIOutShader::_Max(Vec2(1, 5), Vec2(2, -3), Vec2(0, 4)), Vec2(2, 5));
}

// On a canvas: a text and a sized image with outlines, laid out as the window draws them.
class CanvasOutlineTest : public game::test::GameTest {
protected:
    CanvasOutlineTest() {
        canvas = &world.CreateObject("Canvas");
        canvas->SetLayer(engine::kUiLayer);
        text = &world.CreateObject("Title", &canvas->transform());
        text->transform().SetLocalPosition({0.0f, 100.0f, 0.0f});
        auto& label = text->AddComponent<engine::Text>();
        label.text = "MENU";
        label.fontSize = 32;
        textOutline = &text->AddComponent<UIOutShader>();
        textOutline->OutlineWidth = 3;
        textOutline->OutlineColor = {1.0f, 0.0f, 0.0f, 1.0f};

        image = &world.CreateObject("Plate", &canvas->transform());
        image->transform().SetLocalPosition({-200.0f, -50.0f, 0.0f});
        auto& plate = image->AddComponent<engine::Image>();
        plate.size = {120.0f, 60.0f};
        plate.color = {0.2f, 0.6f, 0.3f, 1.0f};
        auto& imageOutline = image->AddComponent<UIOutShader>();
        imageOutline.OutlineWidth = 2;
        // Both objects are complete before this frame runs, so every test starts from a world that
        // has already been stepped once.
        world.RunFrame(1.0f / 60.0f);
    }
    // The returned pointers lead into frame.draws, so the frame must outlive them and its draws
    // must not change. Draws keep their order in the frame.
    std::vector<const engine::UiDraw*> DrawsOf(const engine::UiFrame& frame, const engine::GameObject& object) {
        std::vector<const engine::UiDraw*> out;
        for (const engine::UiDraw& draw : frame.draws) {
            if (draw.object.get() == &object) out.push_back(&draw);
        }
        return out;
    }

    engine::World world;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* text = nullptr;
    engine::GameObject* image = nullptr;
    UIOutShader* textOutline = nullptr;
};

TEST_F(CanvasOutlineTest, TheGraphicIsDrawnWithTheOutlineShaderAndItsColourAndWidth) {
    const engine::UiFrame frame = engine::LayOutUi(world, engine::ScreenContext());
    const auto draws = DrawsOf(frame, *text);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->shader, "LMF Shaders/UI/OutlineEx");
    EXPECT_FLOAT_EQ(draws[0]->shaderProperties.GetFloat("_OutlineWidth"), 3.0f);
    EXPECT_EQ(draws[0]->shaderProperties.GetColor("_OutlineColor"), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // A new width reaches the material at the next refresh, and the mesh at the next layout.
    textOutline->OutlineWidth = 6;
    textOutline->_Refresh();
    const engine::UiFrame again = engine::LayOutUi(world, engine::ScreenContext());
    const auto redrawn = DrawsOf(again, *text);
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_FLOAT_EQ(redrawn[0]->shaderProperties.GetFloat("_OutlineWidth"), 6.0f);
    // Vertex 0 lies on the left of its triangle, so its x goes from 3 units left of the plain
    // position to 6, which is 3 further. The first frame must still be alive here, as draws points
    // into it.
    EXPECT_FLOAT_EQ(redrawn[0]->vertices[0].position.x, draws[0]->vertices[0].position.x - 3.0f);
}

TEST_F(CanvasOutlineTest, SwitchedOffTheGraphicIsDrawnPlainlyAndUngrown) {
    const engine::UiFrame outlined = engine::LayOutUi(world, engine::ScreenContext());
    textOutline->SetEnabled(false);
    const engine::UiFrame plain = engine::LayOutUi(world, engine::ScreenContext());
    const auto draws = DrawsOf(plain, *text);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->shader, "") << "the outline shader would find no rectangle in uv1 and uv2";
    // The outlined vertex 0 sat 3 units to the left, so the plain one is 3 to the right of it.
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].position.x, DrawsOf(outlined, *text)[0]->vertices[0].position.x + 3.0f);
    textOutline->SetEnabled(true);
    const engine::UiFrame again = engine::LayOutUi(world, engine::ScreenContext());
    EXPECT_EQ(DrawsOf(again, *text)[0]->shader, "LMF Shaders/UI/OutlineEx");
}

TEST_F(CanvasOutlineTest, TheOutlinedTextAndImageGiveTheCommittedVertexStreams) {
    const engine::UiFrame frame = engine::LayOutUi(world, engine::ScreenContext());
    std::string dump = "object vertex x y uv0 uv1 uv2 rgba\n";
    // The order is fixed, text before image, then draw by draw, because the golden text depends on
    // it. Vertex numbers restart at 0 for each draw.
    for (const engine::GameObject* object : {text, image}) {
        for (const engine::UiDraw* draw : DrawsOf(frame, *object)) {
            for (std::size_t i = 0; i < draw->vertices.size(); ++i) {
                const UIVertex& v = draw->vertices[i];
                // Rounding to six significant digits, three for colours, hides smaller float
                // differences. Depth, uv3 and the shader properties are not written, so a change
                // in those does not show here.
                dump += fmt::format("{} {} {:.6g} {:.6g} ({:.6g}, {:.6g}) ({:.6g}, {:.6g}) ({:.6g}, {:.6g}) ({:.3g}, {:.3g}, {:.3g}, {:.3g})\n",
                                    object->name(), i, v.position.x, v.position.y, v.uv0.x, v.uv0.y, v.uv1.x, v.uv1.y,
                                    v.uv2.x, v.uv2.y, v.color.r, v.color.g, v.color.b, v.color.a);
            }
        }
    }
    test::ExpectGolden("outline_streams.txt", dump);
}

}  // namespace
}  // namespace effects
