// app/desktop/OverlayVertices.h: a UI draw's vertex stream (engine/ui/UiLayout.h), modifiers'
// rewrites included, as the overlay shader takes it: window pixels, uvs and colours.
#pragma once

#include <vector>

#include "engine/ui/UiLayout.h"

namespace desktop {

/// One vertex of the overlay shader.
struct OverlayVertex {
    float x = 0.0f, y = 0.0f;  ///< window pixels from the top left
    float u = 0.0f, v = 0.0f;  ///< on the draw's picture (the white texel for plain draws)
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;  ///< colour, 0..1
    float u1 = 0.0f, v1 = 0.0f;  ///< uv1, for the draw's UI shader (the outline's rectangle low corner)
    float u2 = 0.0f, v2 = 0.0f;  ///< uv2 (the outline's rectangle high corner)
};

/// The whole triangles of a draw in window pixels (a trailing part-triangle is dropped). A text's
/// triangles are moved together by less than a pixel so that its picture lands on whole pixels
/// and its glyphs stay sharp.
std::vector<OverlayVertex> OverlayVertices(const engine::UiDraw& draw, const engine::CanvasView& canvas);

}  // namespace desktop
