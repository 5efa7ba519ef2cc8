// app/desktop/UiLayout.h: where the window draws the game's UI, and which button a click goes to.
// Plain data out of the world; the GL overlay draws it and the front end hit-tests it.
//
// The canvas. UI elements (Text, Image, Button) are laid out on a 1280 × 720 canvas, scaled
// evenly to fit the window and centred in it (bars at the sides or top when the window has
// another shape).
//
// Position. An element's place is its object's position relative to its canvas root, in canvas
// pixels from the canvas centre, x right and y up. The canvas root is the top-most object above
// it (or itself) on the UI layer (5), or the root of its hierarchy when none is; the root's own
// pose does not count, so a head-up display under the player stays put while the player moves
// (an element on the root object itself is placed by that object's own position).
// The local positions and scales of the objects below the root add up as transforms do (each
// parent's scale applies to its children's positions); rotations are not drawn.
//
// Size. Every element is scaled by the product of the local scales below its root (scale 0 hides
// it). Before that:
//   - a Button's rectangle is 100 × 44, widened and heightened to hold the first text on its
//     object with 10 pixels to spare on each side; it is drawn as a dark face tinted by the
//     object's Image colour (lighter under the mouse, faded when not interactable);
//   - an Image with a sprite is a 64 × 64 icon (the sprite's name is written on it, as the
//     window has no sprite pictures); an Image without a sprite and without a Button is a
//     backdrop across the whole canvas (panel dims, fades) in its own colour; a fill amount below
//     1 keeps that share of the width, from the left;
//   - a Renderer inside a canvas is an icon like a sprite, in its material colour;
//   - a Text is centred on its element, at its font size in canvas pixels; a button with no
//     text on its object or its direct children shows its object's name.
// Screen texts are not on the canvas: their position's x and y are fractions of the window
// (0, 0 at the bottom left, 1, 1 at the top right), the pixel offset is in window pixels (y up),
// and the text hangs down and to the right from that point at its font size in window pixels
// (16 when 0). Texts in the world (TextMesh) are drawn where the main camera sees them, centred,
// one line being characterSize × fontSize (13 when 0) / 40 metres high.
//
// Order and clicks. Elements are drawn in hierarchy order (a later sibling or a child over its
// parent). A click goes to the top-most element under the pointer (texts and icons count,
// backdrops do not: a fade or a dim covers the whole screen even while it is clear): the Button
// on that element's object or the nearest one above it, up to its canvas root, gets Click();
// when there is none, the click is taken by the element and goes no further. The
// immediate-mode GUI's buttons (in window pixels) are drawn over everything and take a click
// first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/desktop/SceneView.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace desktop {

/// The canvas size, in canvas pixels.
inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;

/// How the canvas sits in the window: window pixel = offset + canvas pixel × scale.
struct CanvasView {
    float scale = 1.0f;  ///< window pixels per canvas pixel (> 0)
    float left = 0.0f;   ///< window x of the canvas's left edge
    float top = 0.0f;    ///< window y of the canvas's top edge
};

/// The canvas fitted into a window of this size (pixels, > 0), centred.
CanvasView FitCanvas(int windowWidth, int windowHeight);
/// A canvas point (from the centre, y up) in window pixels (from the top left, y down).
engine::Vec2 CanvasToWindow(const CanvasView& view, engine::Vec2 canvas);
/// A window point back on the canvas.
engine::Vec2 WindowToCanvas(const CanvasView& view, engine::Vec2 window);

/// The canvas root of an element's object (see the header comment).
const engine::Transform& CanvasRootOf(const engine::GameObject& object);

/// Where an element sits on its canvas.
struct Placement {
    engine::Vec2 position{0.0f};  ///< canvas pixels from the centre, y up
    engine::Vec2 scale{1.0f};     ///< product of the local scales below the canvas root
};
/// The placement of an element's object.
Placement PlacementOf(const engine::GameObject& object);

/// Measures a text: its width and height in pixels when drawn at a font size of pixelSize.
using MeasureText = std::function<engine::Vec2(const std::string& text, int pixelSize)>;

/// How a text sits on its point.
enum class TextAnchor {
    Centre,   ///< centred on it
    TopLeft,  ///< hanging down and to the right from it
};

/// A rectangle to fill.
struct UiRect {
    engine::GuiRect rect;      ///< window pixels
    engine::Color color;
    engine::Color border{0.0f, 0.0f, 0.0f, 0.0f};  ///< a one-pixel outline; alpha 0 for none
};

/// A text to draw.
struct UiText {
    std::string text;          ///< UTF-8, "\n" breaks lines
    engine::Vec2 at{0.0f};     ///< window pixels
    int pixelSize = 16;        ///< font size in window pixels (> 0)
    engine::Color color;
    TextAnchor anchor = TextAnchor::Centre;
};

/// One thing the overlay draws.
using UiDraw = std::variant<UiRect, UiText>;

/// Something a click can land on, in draw order.
struct UiTarget {
    engine::GuiRect rect;                   ///< window pixels
    engine::Ref<engine::Button> button;     ///< where the click goes; empty: nowhere
    std::optional<std::size_t> face;        ///< the index in `draws` of its button face
};

/// The overlay of one frame.
struct UiFrame {
    std::vector<UiDraw> draws;     ///< in drawing order
    std::vector<UiTarget> targets; ///< canvas elements, in drawing order
    std::vector<engine::GuiButton> guiButtons;  ///< the GUI's buttons (window pixels), drawn last
    std::vector<std::size_t> guiFaces;  ///< the index in `draws` of each GUI button's face
};

/// What the overlay is laid out against.
struct UiContext {
    CanvasView canvas;                       ///< the canvas in the window
    engine::Vec2 windowSize{1280.0f, 720.0f};  ///< pixels
    MeasureText measure;                     ///< text sizes
    const CameraView* camera = nullptr;      ///< for texts in the world; null: none drawn
};

/// Lays out every active, enabled UI element of the world (and the GUI's last buttons, when the
/// world has a GUI module).
UiFrame LayOutUi(const engine::World& world, const UiContext& context);

/// Where a click at a window point goes.
struct ClickTarget {
    bool gui = false;                      ///< a GUI button is there: queue the click on the GUI
    const UiTarget* element = nullptr;     ///< else the top-most canvas element there, or null
};
/// The target of a click at a window point (see the header comment).
ClickTarget TargetAt(const UiFrame& frame, engine::Vec2 point);

/// Lightens the face of the button under the pointer (the hover highlight).
void Highlight(UiFrame& frame, engine::Vec2 pointer);

}  // namespace desktop
