// The canvas rule (engine/ui/Canvas.h): how the canvas sits in a window, and where an element
// sits on its canvas.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The expected scale is the smaller of width / 1280 and height / 720, and the spare space is split
// equally between both sides. At 1920 × 720 the height limits the scale to 1, leaving (1920 -
// 1280) / 2 = 320 on the left; at 640 × 720 the width limits it to 0.5, so the canvas is 360 high
// and starts at (720 - 360) / 2 = 180.
TEST(CanvasTest, TheCanvasFitsTheWindowEvenlyAndCentred) {
    struct Case {
        int w, h;
        float scale, left, top;
    };
    for (const Case& c : {Case{1280, 720, 1.0f, 0.0f, 0.0f}, Case{2560, 1440, 2.0f, 0.0f, 0.0f},
                          Case{1920, 720, 1.0f, 320.0f, 0.0f}, Case{1280, 1024, 1.0f, 0.0f, 152.0f},
                          Case{640, 720, 0.5f, 0.0f, 180.0f}}) {
        const CanvasView view = FitCanvas(c.w, c.h);
        EXPECT_FLOAT_EQ(view.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(view.left, c.left) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(view.top, c.top) << c.w << "x" << c.h;
        // Going to the window and back must give the same canvas point at every scale and margin;
        // the tolerance allows for float rounding.
        const Vec2 corner = WindowToCanvas(view, CanvasToWindow(view, {-420.0f, 240.0f}));
        EXPECT_NEAR(corner.x, -420.0f, 1e-3f);
        EXPECT_NEAR(corner.y, 240.0f, 1e-3f);
    }
    // At scale 1 the canvas centre is window point (640, 360), so x is 640 - 420 = 220 and y is
    // 360 - 240 = 120.
    const Vec2 p = CanvasToWindow(FitCanvas(1280, 720), {-420.0f, 240.0f});
    EXPECT_FLOAT_EQ(p.x, 220.0f) << "from the centre, x right";
    EXPECT_FLOAT_EQ(p.y, 120.0f) << "y up on the canvas, down in the window";
}

TEST(CanvasTest, PlacementIsRelativeToTheCanvasRootWithParentScales) {
    World world;
    // A head-up display under a moving player: the player's pose does not move it.
    GameObject& player = world.CreateObject("Player");
    player.transform().SetPosition({12.0f, 1.0f, -40.0f});
    player.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& hud = world.CreateObject("HUD", &player.transform());
    hud.SetLayer(kUiLayer);
    GameObject& panel = world.CreateObject("Panel", &hud.transform());
    panel.transform().SetLocalPosition({100.0f, 50.0f, 0.0f});
    panel.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    GameObject& label = world.CreateObject("Label", &panel.transform());
    label.transform().SetLocalPosition({10.0f, 10.0f, 0.0f});

    EXPECT_EQ(&CanvasRootOf(label), &hud.transform()) << "the top-most object on the UI layer";
    // The panel's offset plus its scale times the label's: x is 100 + 2 × 10 = 120, y is 50 + 0.5
    // × 10 = 55.
    const Placement place = PlacementOf(label);
    EXPECT_FLOAT_EQ(place.position.x, 120.0f) << "the panel's scale applies to its children's positions";
    EXPECT_FLOAT_EQ(place.position.y, 55.0f);
    EXPECT_FLOAT_EQ(place.scale.x, 2.0f);
    EXPECT_FLOAT_EQ(place.scale.y, 0.5f);

    // With no object on the UI layer the hierarchy's root is the canvas root.
    GameObject& canvas = world.CreateObject("Canvas");
    // A position away from zero makes the last check meaningful: counted in, it would give x = 640
    // - 600 = 40.
    canvas.transform().SetPosition({640.0f, 360.0f, 0.0f});
    GameObject& back = world.CreateObject("Back", &canvas.transform());
    back.transform().SetLocalPosition({-600.0f, 300.0f, 0.0f});
    EXPECT_EQ(&CanvasRootOf(back), &canvas.transform());
    EXPECT_FLOAT_EQ(PlacementOf(back).position.x, -600.0f) << "the root's own position does not count";
}

}  // namespace
}  // namespace engine
