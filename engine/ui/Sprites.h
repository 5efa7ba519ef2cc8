// engine/ui/Sprites.h: the pictures of the UI's sprites, drawn as simple shapes. An Image's
// `sprite` (and a canvas renderer's main texture) names an entry of the catalogue
// (engine/ui/SpriteCatalogue.cpp); the layout (engine/ui/UiLayout.h) turns its shapes into the
// triangles of the element's vertex stream, so the window, the hit test and any mesh modifier see
// the same picture, and no sprite is ever drawn as its name.
//
// A sprite is a list of shapes in a unit square: x from 0 (left) to 1 (right), y from 0 (top)
// to 1 (bottom). A shape is laid either on the sprite's picture frame (the largest rectangle of
// the sprite's aspect centred in the element, so that round things stay round) or on the
// element's whole rectangle (a plate behind the picture, a bar). Each shape has its own colour,
// or takes the element's colour ("tint") times its own as a shade; either way the element's
// opacity applies.
//
// The names the game's content uses are all in the catalogue (a content test checks it). A name
// that is not drawn as a neutral framed square with no text, and writes one warning line the
// first time it is met, so that new content shows the gap.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/VertexStream.h"

namespace engine {

/// What a shape is.
enum class ShapeKind {
    Rect,      ///< a filled rectangle from `a` (top left) to `b` (bottom right)
    Ring,      ///< a disc or ring around `a`: outer radius `size`, inner radius `inner` (0: a disc), from angle `from` to `to`
    Triangle,  ///< a filled triangle `a`, `b`, `c`
    Line,      ///< a straight line from `a` to `b`, `size` wide
};

/// Where a shape's unit square is laid.
enum class ShapeFrame {
    Picture,  ///< the sprite's picture frame: its aspect, centred in the element
    Whole,    ///< the element's whole rectangle, stretched
};

/// One shape of a sprite. Coordinates, radii and widths are in the unit square (y down); radii
/// and widths count in the frame's height. Angles are degrees as seen on the screen: 0 right,
/// 90 up; `from` < `to`, counter-clockwise.
struct SpriteShape {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 a{0.0f}, b{0.0f}, c{0.0f};
    float size = 0.0f;                 ///< outer radius of a ring, width of a line
    float inner = 0.0f;                ///< inner radius of a ring (0..size)
    float from = 0.0f, to = 360.0f;    ///< the arc of a ring, degrees
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  ///< RGBA 0..1; a shade of the element's colour when tinted
    bool tint = false;                 ///< true: the element's colour times `color`
    ShapeFrame frame = ShapeFrame::Picture;
};

/// A sprite's picture.
struct Sprite {
    float aspect = 1.0f;               ///< width / height of its picture frame (> 0)
    std::vector<SpriteShape> shapes;   ///< drawn in order, later ones on top
};

/// The catalogue's entry for a name; null when the catalogue has none.
const Sprite* FindSprite(std::string_view name);
/// Every name in the catalogue, sorted.
std::vector<std::string_view> SpriteNames();
/// The picture of an unknown name: a neutral framed square.
const Sprite& UnknownSprite();
/// The entry for a name, or the unknown picture with one warning line the first time a name
/// is missed (per run: the list of names warned about is reset with the process's statics).
const Sprite& SpriteOrUnknown(std::string_view name);

/// How a sprite is laid over an element.
struct SpritePlacement {
    Vec2 topLeft{0.0f};      ///< the element's corners in the stream's space (y up on a canvas,
    Vec2 bottomRight{0.0f};  ///< y down in a window)
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  ///< the element's colour; its alpha fades every shape
    float pictureAlpha = 1.0f;           ///< extra opacity of the picture-frame shapes (0..1; 0 leaves them out)
    float curveStep = 12.0f;             ///< most degrees one triangle of a ring covers (> 0)
};

/// Appends the sprite's triangles to the stream. uv0 maps the element's rectangle from (0, 0)
/// at its top left to (1, 1) at its bottom right.
void AppendSprite(VertexStream& stream, const Sprite& sprite, const SpritePlacement& place);

/// Cuts the triangles of a stream, from index `first` on, at the vertical line x = `cut`,
/// keeping the part left of it (a fill amount below 1 shows that share of an image).
void CutRightOf(VertexStream& stream, std::size_t first, float cut);

}  // namespace engine
