// The frame-time overlay: a frame's sample from the world's phase times, the mean and the longest
// of the last frames, and the four lines it shows only while it is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/FrameTimeOverlay.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

TEST(FrameTimeOverlayTest, PhysicsIsItsPhaseAndLogicTheRestOfTheWorldsFrame) {
    engine::FramePhaseTimes world;
    world.seconds[static_cast<std::size_t>(engine::FramePhase::Physics)] = 0.004;
    world.seconds[static_cast<std::size_t>(engine::FramePhase::Update)] = 0.002;
    world.seconds[static_cast<std::size_t>(engine::FramePhase::LateFrame)] = 0.001;
    const FrameSample sample = FrameSample::Of(world, 0.016, 0.005);
    EXPECT_DOUBLE_EQ(sample.frame, 0.016);
    EXPECT_DOUBLE_EQ(sample.physics, 0.004);
    EXPECT_DOUBLE_EQ(sample.logic, 0.003);
    EXPECT_DOUBLE_EQ(sample.draw, 0.005);
}

TEST(FrameTimeOverlayTest, ItSumsUpTheLastFramesAndShowsOnlyWhenOn) {
    FrameTimeOverlay overlay;
    EXPECT_EQ(overlay.Mean().frame, 0.0) << "no frames yet";
    // An old slow frame, then a full window of steady ones: the slow one has gone.
    overlay.Add({1.0, 1.0, 1.0, 1.0});
    for (std::size_t i = 0; i < FrameTimeOverlay::kWindow; ++i) overlay.Add({0.020, 0.002, 0.004, i % 2 == 0 ? 0.006 : 0.010});
    EXPECT_NEAR(overlay.Mean().frame, 0.020, 1e-12);
    EXPECT_NEAR(overlay.Mean().draw, 0.008, 1e-12);
    EXPECT_NEAR(overlay.Longest().draw, 0.010, 1e-12);
    EXPECT_NEAR(overlay.Longest().frame, 0.020, 1e-12);

    const std::vector<std::string> lines = overlay.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "帧   20.00 ms  最长 20.00 ms  50 帧/秒");
    EXPECT_EQ(lines[1], "物理 2.00 ms  最长 2.00 ms");
    EXPECT_EQ(lines[2], "逻辑 4.00 ms  最长 4.00 ms");
    EXPECT_EQ(lines[3], "绘制 8.00 ms  最长 10.00 ms");

    engine::UiContext context;
    context.canvas = engine::FitCanvas(1280, 720);
    EXPECT_TRUE(overlay.LayOut(context).draws.empty()) << "off until F3";
    overlay.Toggle();
    const engine::UiFrame frame = overlay.LayOut(context);
    std::vector<std::string> texts;
    for (const engine::UiDraw& draw : frame.draws) {
        if (draw.picture) texts.push_back(draw.picture->text);
        EXPECT_EQ(draw.space, engine::UiSpace::Window);
        for (const engine::UiVertex& v : draw.vertices) EXPECT_LT(v.position.y, 200.0f) << "in the top-left corner";
    }
    EXPECT_EQ(texts, lines);
    overlay.Toggle();
    EXPECT_FALSE(overlay.shown());
}

}  // namespace
}  // namespace desktop
