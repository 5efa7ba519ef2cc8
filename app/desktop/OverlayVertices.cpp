/*
 * Flattens a UI draw into shader vertices in window pixels, converting canvas positions on the
 * way.
 */
#include "app/desktop/OverlayVertices.h"

#include <cmath>

namespace desktop {

std::vector<OverlayVertex> OverlayVertices(const engine::UiDraw& draw, const engine::CanvasView& canvas) {
    // Integer division rounds down to whole triangles: 8 vertices give 6.
    const std::size_t count = draw.vertices.size() / 3 * 3;
    std::vector<OverlayVertex> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::UiVertex& v = draw.vertices[i];
        const engine::Vec2 at = draw.space == engine::UiSpace::Canvas
                                    ? engine::CanvasToWindow(canvas, engine::Vec2(v.position))
                                    : engine::Vec2(v.position);
        out.push_back({at.x, at.y, v.uv0.x, v.uv0.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv1.x, v.uv1.y, v.uv2.x,
                       v.uv2.y});
    }
    if (draw.picture && !out.empty()) {
        // The first vertex alone sets the shift, and every vertex takes the same one, so the size
        // stays as it was: a first x of 10.3 moves all by -0.3.
        const float dx = std::round(out.front().x) - out.front().x;
        const float dy = std::round(out.front().y) - out.front().y;
        for (OverlayVertex& v : out) {
            v.x += dx;
            v.y += dy;
        }
    }
    return out;
}

}  // namespace desktop
