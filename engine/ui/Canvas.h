// engine/ui/Canvas.h: the canvas the game's UI is laid out on, and how it sits in a window. The
// canvas is 1280 × 720 canvas pixels, scaled evenly to fit the window and centred in it (bars at
// the sides or top when the window has another shape). An element's place is its object's
// position relative to its canvas root, in canvas pixels from the canvas centre, x right and y up
// (engine/ui/UiLayout.h has the whole layout rule).
#pragma once

#include "engine/math/Types.h"

namespace engine {

class GameObject;
class Transform;

/// The canvas size, in canvas pixels.
inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;

/// The layer canvases sit on ("UI").
inline constexpr int kUiLayer = 5;

/// How the canvas sits in the window: window pixel = offset + canvas pixel × scale.
struct CanvasView {
    float scale = 1.0f;  ///< window pixels per canvas pixel (> 0)
    float left = 0.0f;   ///< window x of the canvas's left edge
    float top = 0.0f;    ///< window y of the canvas's top edge
};

/// The canvas fitted into a window of this size (pixels; below 1 counts as 1), centred.
CanvasView FitCanvas(int windowWidth, int windowHeight);
/// A canvas point (from the centre, y up) in window pixels (from the top left, y down).
Vec2 CanvasToWindow(const CanvasView& view, Vec2 canvas);
/// A window point back on the canvas.
Vec2 WindowToCanvas(const CanvasView& view, Vec2 window);

/// True when the object or an ancestor is on the UI layer (a renderer there belongs to a canvas).
bool InsideCanvas(const GameObject& object);

/// The canvas root of an element's object: the top-most object above it (or itself) on the UI
/// layer, or the root of its hierarchy when none is. The root's own pose does not count, so a
/// head-up display under the player stays put while the player moves.
const Transform& CanvasRootOf(const GameObject& object);

/// Where an element sits on its canvas.
struct Placement {
    Vec2 position{0.0f};  ///< canvas pixels from the centre, y up
    Vec2 scale{1.0f};     ///< product of the local scales below the canvas root
};
/// The placement of an element's object: the local positions and scales of the objects below
/// its canvas root add up as transforms do (each parent's scale applies to its children's
/// positions); rotations do not count. An element on the root object itself is placed by that
/// object's own local position and scale.
Placement PlacementOf(const GameObject& object);

}  // namespace engine
