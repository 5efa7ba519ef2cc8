/*
 * Turns rectangles and texts into window-space draws and appends them to the UI frame. A call adds
 * at most one draw, and the frame's list keeps the order of the calls. The frame is held by
 * reference, so it must outlive the painter.
 */
#include "app/desktop/OverlayPainter.h"

#include <algorithm>
#include <utility>

namespace desktop {

OverlayPainter::OverlayPainter(engine::UiFrame& frame, engine::MeasureText measure)
    : frame_(frame), measure_(std::move(measure)) {}

void OverlayPainter::Box(const engine::GuiRect& r, engine::Color fill, engine::Color outline, float line) {
    engine::UiDraw draw;
    draw.space = engine::UiSpace::Window;
    const engine::Vec2 topLeft{r.x, r.y};
    const engine::Vec2 bottomRight{r.x + r.width, r.y + r.height};
    engine::AppendQuad(draw.vertices, topLeft, bottomRight, fill);
    if (outline.a > 0.0f) {
        // Half the shorter side caps the line, so opposite strips can meet but not cross: a 10 by
        // 4 box with a line of 3 gets strips 2 wide.
        const float w = std::min({line, 0.5f * r.width, 0.5f * r.height});
        engine::AppendQuad(draw.vertices, topLeft, {bottomRight.x, topLeft.y + w}, outline);
        engine::AppendQuad(draw.vertices, {topLeft.x, bottomRight.y - w}, bottomRight, outline);
        engine::AppendQuad(draw.vertices, topLeft, {topLeft.x + w, bottomRight.y}, outline);
        engine::AppendQuad(draw.vertices, {bottomRight.x - w, topLeft.y}, bottomRight, outline);
    }
    frame_.draws.push_back(std::move(draw));
}

engine::GuiRect OverlayPainter::Text(const std::string& text, engine::Vec2 at, int pixelSize, engine::Color color,
                                     TextAnchor anchor) {
    if (text.empty() || pixelSize < 1) return {at.x, at.y, 0.0f, 0.0f};
    const engine::Vec2 size = measure_(text, pixelSize);
    // The point's y is the text's middle for both anchors; only x differs. A 40 by 10 text at
    // (100, 50) starts at (80, 45) centred and at (100, 45) left.
    const engine::Vec2 topLeft = anchor == TextAnchor::Centre ? at - 0.5f * size : engine::Vec2{at.x, at.y - 0.5f * size.y};
    engine::UiDraw draw;
    draw.space = engine::UiSpace::Window;
    draw.picture = engine::UiTextPicture{text, pixelSize, anchor == TextAnchor::Centre};
    engine::AppendQuad(draw.vertices, topLeft, topLeft + size, color);
    frame_.draws.push_back(std::move(draw));
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace desktop
