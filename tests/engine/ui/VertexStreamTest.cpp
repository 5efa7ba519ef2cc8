// The vertex streams of drawn UI elements and the mesh-modifier hook (engine/ui/VertexStream.h):
// a component on an element's object rewrites its triangles before they are drawn, and the layout
// gives the rewritten streams while clicks still go by the laid-out rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VertexStream.h"

namespace engine {
namespace {

// Moves every vertex right by `offset` canvas pixels.
class ShiftMesh : public MeshModifier {
public:
    float offset = 10.0f;
    void ModifyMesh(VertexStream& stream) override {
        for (UiVertex& v : stream) v.position.x += offset;
    }
    static void Describe(TypeBuilder<ShiftMesh>& t) { t.Name("UiTestShiftMesh").Base<MeshModifier>().Field("offset", &ShiftMesh::offset); }
};
const Registration<ShiftMesh> shiftRegistration;

// Doubles every x (about the canvas centre) and paints the stream red.
class DoubleRedMesh : public MeshModifier {
public:
    void ModifyMesh(VertexStream& stream) override {
        for (UiVertex& v : stream) {
            v.position.x *= 2.0f;
            v.color = {1.0f, 0.0f, 0.0f, 1.0f};
        }
    }
    static void Describe(TypeBuilder<DoubleRedMesh>& t) { t.Name("UiTestDoubleRedMesh").Base<MeshModifier>(); }
};
const Registration<DoubleRedMesh> doubleRegistration;

std::vector<float> Xs(const UiDraw& draw) {
    std::vector<float> xs;
    for (const UiVertex& v : draw.vertices) xs.push_back(v.position.x);
    return xs;
}

TEST(VertexStreamTest, AQuadIsTwoTrianglesFromItsTopLeftCorner) {
    VertexStream stream;
    AppendQuad(stream, {-50.0f, 22.0f}, {50.0f, -22.0f}, kRed, {0.0f, 0.0f}, {0.5f, 1.0f});
    ASSERT_EQ(stream.size(), 6u);
    const Vec3 corners[] = {{-50, 22, 0}, {50, 22, 0}, {50, -22, 0}, {50, -22, 0}, {-50, -22, 0}, {-50, 22, 0}};
    const Vec2 uvs[] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}, {0, 0}};
    for (std::size_t i = 0; i < stream.size(); ++i) {
        EXPECT_EQ(stream[i].position, corners[i]) << i;
        EXPECT_EQ(stream[i].uv0, uvs[i]) << i;
        EXPECT_EQ(stream[i].color, kRed) << i;
    }
}

// A button with a text at (100, 0) on a canvas, and a label below it.
class Modified : public ::testing::Test {
protected:
    Modified() {
        canvas.SetLayer(kUiLayer);
        start.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        start.AddComponent<Text>().text = "Start";
        child.transform().SetLocalPosition({0.0f, -60.0f, 0.0f});
        child.AddComponent<Text>().text = "below";
    }
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& start = world.CreateObject("Start", &canvas.transform());
    Button& button = start.AddComponent<Button>();
    GameObject& child = world.CreateObject("Child", &start.transform());
};

TEST_F(Modified, AModifierRewritesEveryStreamOfItsObjectOnly) {
    const UiFrame plain = LayOutUi(world, UiContext{});
    ShiftMesh& shift = start.AddComponent<ShiftMesh>();
    const UiFrame shifted = LayOutUi(world, UiContext{});
    ASSERT_EQ(shifted.draws.size(), plain.draws.size());
    for (std::size_t i = 0; i < plain.draws.size(); ++i) {
        const bool own = plain.draws[i].object.get() == &start;
        std::vector<float> expected = Xs(plain.draws[i]);
        if (own) {
            for (float& x : expected) x += 10.0f;
        }
        EXPECT_EQ(Xs(shifted.draws[i]), expected) << "draw " << i << (own ? " (Start's)" : " (its child's)");
    }
    // Clicks still go by the laid-out rectangle.
    ASSERT_EQ(shifted.targets.size(), plain.targets.size());
    EXPECT_FLOAT_EQ(shifted.targets[0].rect.x, plain.targets[0].rect.x);
    EXPECT_EQ(HitAt(shifted, {740.0f, 360.0f}).element->button.get(), &button);

    // A disabled modifier does nothing.
    shift.SetEnabled(false);
    EXPECT_EQ(Xs(LayOutUi(world, UiContext{}).draws[0]), Xs(plain.draws[0]));
}

TEST_F(Modified, ModifiersRunInComponentOrder) {
    start.AddComponent<ShiftMesh>();
    start.AddComponent<DoubleRedMesh>();
    const UiFrame frame = LayOutUi(world, UiContext{});
    // The face spans x 50..150 (100 wide at x 100): shifted to 60..160, then doubled.
    const UiDraw& face = frame.draws.at(0);
    EXPECT_FLOAT_EQ(face.vertices.at(0).position.x, 2.0f * (50.0f + 10.0f));
    EXPECT_FLOAT_EQ(face.vertices.at(1).position.x, 2.0f * (150.0f + 10.0f));
    for (const UiVertex& v : face.vertices) EXPECT_EQ(v.color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace engine
