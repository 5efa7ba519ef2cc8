// app/desktop/OverlayPainter.h: the front end's own overlays (the settings screen, the frame-time
// overlay) as the UI overlay's draws in window pixels, so that the renderer draws them as it
// draws the game's UI: plain rectangles and texts rendered in the game's font.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiLayout.h"

namespace desktop {

/// Where a text sits against the point it is given.
enum class TextAnchor {
    Left,    ///< the point is the middle of its left edge
    Centre,  ///< the point is its centre
};

/// Appends window-space draws to a frame.
class OverlayPainter {
public:
    /// Draws into `frame`, measuring texts with `measure` (window pixels at a font size).
    OverlayPainter(engine::UiFrame& frame, engine::MeasureText measure);

    /// A rectangle (window pixels) in `fill`, with an outline `line` pixels wide inside its
    /// edges when the outline is not fully clear.
    void Box(const engine::GuiRect& rect, engine::Color fill, engine::Color outline = engine::kClear, float line = 1.0f);
    /// A text at a font size in window pixels; its rectangle.
    engine::GuiRect Text(const std::string& text, engine::Vec2 at, int pixelSize, engine::Color color,
                         TextAnchor anchor = TextAnchor::Left);
    /// The size a text takes at a font size (window pixels).
    engine::Vec2 Measure(const std::string& text, int pixelSize) const { return measure_(text, pixelSize); }

private:
    engine::UiFrame& frame_;
    engine::MeasureText measure_;
};

}  // namespace desktop
