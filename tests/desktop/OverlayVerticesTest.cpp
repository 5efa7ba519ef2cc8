// The overlay's vertices (app/desktop/OverlayVertices.h): the window draws each UI draw's stream
// as the layout and its modifiers left it, in window pixels.
#include <gtest/gtest.h>

#include "app/desktop/OverlayVertices.h"
#include "engine/core/Core.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VertexStream.h"

namespace desktop {
namespace {

// Pulls every vertex 5 canvas pixels down and leaves a part-triangle at the end.
class SagMesh : public engine::MeshModifier {
public:
    void ModifyMesh(engine::VertexStream& stream) override {
        for (engine::UiVertex& v : stream) v.position.y -= 5.0f;
        stream.push_back(stream.front());
    }
    static void Describe(engine::TypeBuilder<SagMesh>& t) { t.Name("DesktopTestSagMesh").Base<engine::MeshModifier>(); }
};
const engine::Registration<SagMesh> sagRegistration;

TEST(OverlayVerticesTest, TheWindowDrawsTheModifiedStreamInWindowPixels) {
    engine::World world;
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.SetLayer(engine::kUiLayer);
    engine::GameObject& start = world.CreateObject("Start", &canvas.transform());
    start.AddComponent<engine::Button>();
    start.AddComponent<SagMesh>();
    engine::UiContext context;
    context.canvas = engine::FitCanvas(2560, 1440);
    context.windowSize = {2560.0f, 1440.0f};
    const engine::UiFrame frame = engine::LayOutUi(world, context);
    ASSERT_FALSE(frame.draws.empty());

    // The face: 100 × 44 at the centre, 5 canvas pixels lower; twice that in this window.
    const engine::UiDraw& face = frame.draws[0];
    ASSERT_EQ(face.vertices.size() % 3, 1u) << "the modifier left a part-triangle";
    const std::vector<OverlayVertex> vertices = OverlayVertices(face, frame.canvas);
    EXPECT_EQ(vertices.size(), face.vertices.size() - 1) << "the part-triangle is not drawn";
    EXPECT_FLOAT_EQ(vertices[0].x, 1280.0f - 100.0f);
    EXPECT_FLOAT_EQ(vertices[0].y, 720.0f - 44.0f + 10.0f);
    EXPECT_FLOAT_EQ(vertices[2].x, 1280.0f + 100.0f);
    EXPECT_FLOAT_EQ(vertices[2].y, 720.0f + 44.0f + 10.0f);
    EXPECT_FLOAT_EQ(vertices[2].u, 1.0f);
    EXPECT_FLOAT_EQ(vertices[0].a, face.vertices[0].color.a);
}

TEST(OverlayVerticesTest, ATextLandsOnWholePixels) {
    engine::UiDraw text;
    text.space = engine::UiSpace::Window;
    text.picture = engine::UiTextPicture{"30", 16, false};
    engine::AppendQuad(text.vertices, {10.4f, 20.6f}, {30.4f, 40.6f}, engine::Color{});
    const std::vector<OverlayVertex> vertices = OverlayVertices(text, engine::CanvasView{});
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_FLOAT_EQ(vertices[0].x, 10.0f);
    EXPECT_FLOAT_EQ(vertices[0].y, 21.0f);
    EXPECT_FLOAT_EQ(vertices[2].x, 30.0f) << "moved with it, the picture keeps its size";
    EXPECT_FLOAT_EQ(vertices[2].y, 41.0f);
}

}  // namespace
}  // namespace desktop
