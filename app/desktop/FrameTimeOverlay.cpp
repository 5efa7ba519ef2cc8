/*
 * Keeps a sliding window of frame timings and lays them out as a small text panel. Add collects
 * samples whether or not the panel is shown, so it has figures as soon as it is toggled on. LayOut
 * takes its text from Lines, which recomputes Mean and Longest on each call.
 */
#include "app/desktop/FrameTimeOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/desktop/OverlayPainter.h"

namespace desktop {
namespace {

constexpr int kTextSize = 16;       // window pixels
constexpr float kMargin = 8.0f;     // window pixels around the box and inside it
constexpr engine::Color kBack{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color kText{0.80f, 1.0f, 0.80f, 1.0f};

std::string Millis(double seconds) { return fmt::format("{:.2f} ms", seconds * 1000.0); }

}  // namespace

FrameSample FrameSample::Of(const engine::FramePhaseTimes& world, double frameSeconds, double drawSeconds) {
    const double physics = world.of(engine::FramePhase::Physics);
    // Logic is what remains of the world's total after physics: 9 ms with 3 ms of physics gives 6
    // ms. The clamp keeps the remainder from going negative.
    return {frameSeconds, physics, std::max(world.total() - physics, 0.0), drawSeconds};
}

void FrameTimeOverlay::Add(const FrameSample& sample) {
    samples_.push_back(sample);
    while (samples_.size() > kWindow) samples_.pop_front();
}

FrameSample FrameTimeOverlay::Mean() const {
    FrameSample sum;
    // Returning the zeros here avoids dividing by a count of zero below.
    if (samples_.empty()) return sum;
    for (const FrameSample& s : samples_) {
        sum.frame += s.frame;
        sum.physics += s.physics;
        sum.logic += s.logic;
        sum.draw += s.draw;
    }
    const auto n = static_cast<double>(samples_.size());
    return {sum.frame / n, sum.physics / n, sum.logic / n, sum.draw / n};
}

// Each measure's maximum is taken separately, so the four values may come from different frames
// and need not add up.
FrameSample FrameTimeOverlay::Longest() const {
    FrameSample most;
    for (const FrameSample& s : samples_) {
        most.frame = std::max(most.frame, s.frame);
        most.physics = std::max(most.physics, s.physics);
        most.logic = std::max(most.logic, s.logic);
        most.draw = std::max(most.draw, s.draw);
    }
    return most;
}

std::vector<std::string> FrameTimeOverlay::Lines() const {
    const FrameSample mean = Mean();
    const FrameSample most = Longest();
    // The rate is derived from the mean time, not averaged from per-frame rates: frames of 10 ms
    // and 30 ms average 20 ms, giving 50. A zero mean shows 0.
    const double rate = mean.frame > 0.0 ? 1.0 / mean.frame : 0.0;
    return {
        fmt::format("帧   {}  最长 {}  {:.0f} 帧/秒", Millis(mean.frame), Millis(most.frame), rate),
        fmt::format("物理 {}  最长 {}", Millis(mean.physics), Millis(most.physics)),
        fmt::format("逻辑 {}  最长 {}", Millis(mean.logic), Millis(most.logic)),
        fmt::format("绘制 {}  最长 {}", Millis(mean.draw), Millis(most.draw)),
    };
}

engine::UiFrame FrameTimeOverlay::LayOut(const engine::UiContext& context) const {
    engine::UiFrame frame;
    frame.canvas = context.canvas;
    if (!shown_) return frame;
    OverlayPainter paint(frame, context.measure);
    const std::vector<std::string> lines = Lines();
    float width = 0.0f;
    float lineHeight = 0.0f;
    for (const std::string& line : lines) {
        const engine::Vec2 size = paint.Measure(line, kTextSize);
        width = std::max(width, size.x);
        lineHeight = std::max(lineHeight, size.y);
    }
    const float height = lineHeight * static_cast<float>(lines.size());
    // One margin separates the box from the corner and another pads it inside, which is why the
    // text starts at twice kMargin.
    paint.Box({kMargin, kMargin, width + 2.0f * kMargin, height + 2.0f * kMargin}, kBack);
    float y = 2.0f * kMargin + 0.5f * lineHeight;
    for (const std::string& line : lines) {
        // Only the drawn position is rounded to whole pixels; y keeps its fraction, so rounding
        // errors do not build up from line to line.
        paint.Text(line, {2.0f * kMargin, std::round(y)}, kTextSize, kText);
        y += lineHeight;
    }
    return frame;
}

}  // namespace desktop
