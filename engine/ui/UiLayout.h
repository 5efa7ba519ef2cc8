// engine/ui/UiLayout.h: where the game's UI goes on the screen and what a click there reaches,
// for the window and the headless runner alike. Plain data out of the world: the window draws
// it, and both hit-test it (engine/ui/HitTest.h), so a script's click lands where the mouse would.
//
// The canvas. UI elements (Text, Image, Button) are laid out on a 1280 × 720 canvas, scaled
// evenly to fit the window and centred in it (bars at the sides or top when the window has
// another shape). A headless screen is 1280 × 720 window pixels (engine::Screen), so canvas and
// window pixels agree there.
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
// it, and a hidden element takes no clicks). Before that:
//   - a Button's rectangle is 100 × 44, widened and heightened to hold the first text on its
//     object with 10 pixels to spare on each side; it is drawn as a dark face with a one-pixel
//     outline, tinted by the object's Image colour (lighter under the mouse, faded when not
//     interactable);
//   - an Image with a sprite is a 64 × 64 icon, drawn as the sprite's shapes from the catalogue
//     (engine/ui/Sprites.h; never as its name; a name not in it is an empty frame and one
//     warning); an Image without a sprite and without a Button is a backdrop across the whole
//     canvas (panels, dims, fades) in its own colour; an Image with a `size` is a rectangle of
//     that size instead (a bar, a panel, a sized icon), and gives a Button on its object that
//     size too; a fill amount below 1 keeps that share of the width, from the left (a sprite is
//     cut there, not squeezed);
//   - a Button with a sprite shows the sprite on its face; with a text of its own, only the
//     sprite's plate (its colour across the face) shows under the text;
//   - a Renderer inside a canvas is an icon like a sprite: the sprite its material's main
//     texture names, tinted by the material colour, or a square in that colour without one;
//   - a Text is centred on its element, at its font size in canvas pixels; a button with no
//     text and no sprite on its object (or text on its direct children) shows its object's name;
//   - a TextMesh inside a canvas (on the UI layer or below an object on it) is a text like a
//     Text, at its font size (13 when 0) times its character size in canvas pixels, that takes
//     no clicks.
// Texts are measured by the window's font, or headless by the engine's estimate
// (engine/ui/TextMeasure.h); only a button grown around its text can differ between the two.
// Screen texts are not on the canvas: their position's x and y are fractions of the window
// (0, 0 at the bottom left, 1, 1 at the top right), the pixel offset is in window pixels (y up),
// and the text hangs down and to the right from that point at its font size in window pixels
// (16 when 0). Texts in the world (a TextMesh not inside a canvas) are drawn where the main
// camera sees them, centred, one line being characterSize × fontSize (13 when 0) / 40 metres
// high (only when the front end gives a camera). Neither takes clicks.
//
// Triangles. Every draw is a vertex stream (engine/ui/VertexStream.h): canvas elements in canvas
// pixels, screen texts, world texts and GUI buttons in window pixels. The MeshModifiers on a
// canvas element's object rewrite its streams before they are drawn; the rectangles that clicks
// are tested against stay as laid out. A UiMaterial there gives its draws the shader they are
// drawn with.
//
// Order and clicks. Elements are drawn in hierarchy order (a later sibling or a child over its
// parent). A click goes to the top-most element under the pointer that takes clicks:
//   - button faces, icons, sized images and texts take clicks, unless their Image or Text has
//     `raycastTarget` off (a crosshair, a bar, a label drawn over play);
//   - a backdrop takes clicks only when it is a panel: an object below it, active, carries an
//     enabled Button (the dim behind a dialog's Yes and No keeps what is behind the dialog out
//     of reach); a fade or a dim with no buttons on it lets clicks through, since it covers the
//     whole screen even while it is clear.
// The element that takes the click hands it to the enabled Button on its object or the nearest
// one above it, up to its canvas root: a label, a check mark or a lock drawn as a child of a
// button passes the click to that button. When there is none, the element keeps the click and
// it goes no further: a lock drawn over a button (not below it) keeps the button from being
// pressed where it covers it. A button that is not interactable takes the click and does
// nothing. The immediate-mode GUI's buttons (in window pixels) are drawn over everything and
// take a click first.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VertexStream.h"

namespace engine {

class GameObject;
class World;

/// The space a draw's vertex positions are in.
enum class UiSpace {
    Canvas,  ///< canvas pixels from the canvas centre, y up
    Window,  ///< window pixels from the window's top-left corner, y down
};

/// A text the front end renders into a picture, for a draw's uvs to map.
struct UiTextPicture {
    std::string text;    ///< UTF-8, "\n" breaks lines
    int pixelSize = 16;  ///< font size in window pixels (> 0)
    bool centred = true; ///< lines centred on each other; else flush left
};

/// One thing the overlay draws: triangles in their vertex colours, over a text's picture or
/// plain.
struct UiDraw {
    VertexStream vertices;                 ///< three vertices a triangle
    UiSpace space = UiSpace::Canvas;       ///< where the positions are
    std::optional<UiTextPicture> picture;  ///< set: uv0 maps this text's picture; else plain
    Ref<GameObject> object;                ///< the element's object; empty for GUI buttons
    std::string shader;                    ///< its object's UiMaterial shader; "" for the plain drawing
    ShaderProperties shaderProperties;     ///< that material's inputs
};

/// Something a click can land on, in draw order.
struct UiTarget {
    GuiRect rect;                      ///< window pixels, as laid out
    Ref<GameObject> object;            ///< the element's object
    Ref<Button> button;                ///< where the click goes; empty: the element keeps it
    std::optional<std::size_t> face;   ///< the index in `draws` of its button face, for a face
};

/// The overlay of one frame.
struct UiFrame {
    CanvasView canvas;                    ///< the canvas in the window
    std::vector<UiDraw> draws;            ///< in drawing order
    std::vector<UiTarget> targets;        ///< canvas elements that take clicks, in drawing order
    std::vector<GuiButton> guiButtons;    ///< the GUI's buttons (window pixels), drawn last
    std::vector<std::size_t> guiFaces;    ///< the index in `draws` of each GUI button's face
};

/// Where a point of the world shows in the window, for texts in the world.
struct WorldSpot {
    Vec2 pixel{0.0f};             ///< window pixels, from the top left
    float pixelsPerMetre = 0.0f;  ///< how big a metre looks there (> 0)
};
/// Projects a world point (metres) through the main camera; none when it is behind the camera.
using ProjectWorld = std::function<std::optional<WorldSpot>(Vec3 world)>;

/// What the overlay is laid out against.
struct UiContext {
    CanvasView canvas;                         ///< the canvas in the window
    Vec2 windowSize{kCanvasWidth, kCanvasHeight};  ///< pixels
    MeasureText measure = [](const std::string& text, int size) { return EstimateTextSize(text, size); };
    ProjectWorld projectWorld;                 ///< for texts in the world; null: none drawn
};

/// The context of a headless screen: the canvas fitted to engine::Screen's size, texts measured
/// by the engine's estimate, no world texts.
UiContext ScreenContext();

/// Lays out every active, enabled UI element of the world (and the GUI's last buttons, when the
/// world has a GUI module), with the MeshModifiers' rewrites applied.
UiFrame LayOutUi(const World& world, const UiContext& context);

}  // namespace engine
