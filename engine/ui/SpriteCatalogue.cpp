// The sprites of the game's UI as shapes in a unit square (x right, y down; radii and widths in
// the picture's height; see engine/ui/Sprites.h). Colours that carry the sprite's meaning are
// tinted, so an Image's colour recolours them; details (key holes, outlines, sights) keep their
// own colour.
#include "engine/ui/SpriteCatalogue.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// A shape's colour: its own, or a shade of the element's colour.
struct Paint {
    Color color;
    bool tint = false;
};
constexpr Paint Own(float r, float g, float b, float a = 1.0f) { return {{r, g, b, a}, false}; }
constexpr Paint Tint(float r, float g, float b, float a = 1.0f) { return {{r, g, b, a}, true}; }
// Keeps colour and alpha and only switches the tint on, so one palette entry serves both ways:
// kGold is a fixed emblem on the shield and a recolourable body on the lock.
constexpr Paint Tinted(Paint p) { return {p.color, true}; }

// The shared palette. Its entries are opaque and untinted; a sprite that wants one to follow the
// element's colour wraps it in Tinted.
constexpr Paint kSteel = Own(0.72f, 0.75f, 0.80f);
constexpr Paint kDarkSteel = Own(0.30f, 0.32f, 0.36f);
constexpr Paint kBlack = Own(0.11f, 0.11f, 0.13f);
constexpr Paint kGunBlack = Own(0.25f, 0.26f, 0.29f);  // black parts of a weapon, still seen on a dark card
constexpr Paint kWood = Own(0.60f, 0.38f, 0.20f);
constexpr Paint kDarkWood = Own(0.38f, 0.24f, 0.13f);
constexpr Paint kBrass = Own(0.87f, 0.69f, 0.30f);
constexpr Paint kCopper = Own(0.80f, 0.46f, 0.26f);
constexpr Paint kGold = Own(0.98f, 0.80f, 0.24f);
constexpr Paint kRed = Own(0.86f, 0.20f, 0.18f);
constexpr Paint kOlive = Own(0.42f, 0.47f, 0.25f);
constexpr Paint kDarkOlive = Own(0.28f, 0.32f, 0.17f);
constexpr Paint kSkin = Own(0.90f, 0.72f, 0.56f);
constexpr Paint kWhite = Own(0.95f, 0.95f, 0.97f);
constexpr Paint kWindow = Own(0.98f, 0.86f, 0.42f);
constexpr Paint kGreen = Own(0.34f, 0.80f, 0.40f);

// Sets what all kinds have in common. The geometry fields keep the defaults of SpriteShape until
// the helper for that kind fills in the ones it uses.
SpriteShape Shape(ShapeKind kind, Paint paint) {
    SpriteShape s;
    s.kind = kind;
    s.color = paint.color;
    s.tint = paint.tint;
    return s;
}
// The first corner is the upper left and the second the lower right, y running down. Turned puts
// the corners back in this order after a turn.
SpriteShape Rect(float x0, float y0, float x1, float y1, Paint p) {
    SpriteShape s = Shape(ShapeKind::Rect, p);
    s.a = {x0, y0};
    s.b = {x1, y1};
    return s;
}
// Angles are in degrees, counter-clockwise from the right: 0 to 180 is the upper half (the
// soldier's helmet), 180 to 360 the lower half (a trigger guard). An inner radius of 0 fills the
// shape to its centre. Radii count in picture heights, so on a map 1.6 times as wide as high a
// radius of 0.08 takes 0.05 of the width.
SpriteShape Ring(float x, float y, float outer, float inner, Paint p, float from = 0.0f, float to = 360.0f) {
    SpriteShape s = Shape(ShapeKind::Ring, p);
    s.a = {x, y};
    s.size = outer;
    s.inner = inner;
    s.from = from;
    s.to = to;
    return s;
}
SpriteShape Disc(float x, float y, float radius, Paint p) { return Ring(x, y, radius, 0.0f, p); }
SpriteShape Tri(Vec2 a, Vec2 b, Vec2 c, Paint p) {
    SpriteShape s = Shape(ShapeKind::Triangle, p);
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}
// The width goes into the same field as a ring's outer radius, so Into scales both with one
// multiplication.
SpriteShape Line(float x0, float y0, float x1, float y1, float width, Paint p) {
    SpriteShape s = Shape(ShapeKind::Line, p);
    s.a = {x0, y0};
    s.b = {x1, y1};
    s.size = width;
    return s;
}
// A shape laid on the element's whole rectangle.
SpriteShape Whole(SpriteShape s) {
    // Works on a copy and returns it, so the call can wrap a shape inside an initializer list.
    s.frame = ShapeFrame::Whole;
    return s;
}

using Shapes = std::vector<SpriteShape>;

// A four-cornered shape (corners in order around it) as two triangles.
void Quad(Shapes& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Paint p) {
    // Split along the diagonal from a to c. Corners given out of order would make the two
    // triangles overlap and leave part of the outline empty.
    out.push_back(Tri(a, b, c, p));
    out.push_back(Tri(a, c, d, p));
}

// Shapes drawn into the part [x0, x1] × [y0, y1] of the unit square (radii and widths shrink
// with its height). For square pictures only, where both axes count alike.
Shapes Into(const Shapes& shapes, float x0, float y0, float x1, float y1) {
    // For the small lock on the locked soldier the part is [0.56, 0.98] × [0.52, 0.98], so the
    // extent is (0.42, 0.46). The shackle's centre (0.5, 0.40) lands at (0.77, 0.704) and its
    // outer radius of 0.20 becomes 0.092.
    const Vec2 origin{x0, y0}, extent{x1 - x0, y1 - y0};
    Shapes out;
    for (SpriteShape s : shapes) {
        s.a = origin + s.a * extent;
        s.b = origin + s.b * extent;
        s.c = origin + s.c * extent;
        s.size *= extent.y;
        s.inner *= extent.y;
        out.push_back(s);
    }
    return out;
}

// Shapes turned a quarter counter-clockwise about the centre of a square picture, `times` times.
Shapes Turned(const Shapes& shapes, int times) {
    Shapes out;
    for (SpriteShape s : shapes) {
        for (int i = 0; i < times; ++i) {
            // With y down, (x, y) goes to (y, 1 - x). The tip of the right arrow at (0.90, 0.5)
            // moves to (0.5, 0.10) after one turn, (0.10, 0.5) after two and (0.5, 0.90) after
            // three.
            auto turn = [](Vec2 p) { return Vec2{p.y, 1.0f - p.x}; };
            s.a = turn(s.a);
            s.b = turn(s.b);
            s.c = turn(s.c);
            // Both ends of an arc advance together, so its length stays the same. They are not
            // wrapped at 360: an arc from 180 to 360 turned once runs from 270 to 450.
            s.from += 90.0f;
            s.to += 90.0f;
        }
        // A turn leaves a rectangle with other corners than upper left and lower right. The
        // arrow's shaft (0.14, 0.42) to (0.58, 0.58) turns into (0.42, 0.86) and (0.58, 0.42);
        // taking minimum and maximum gives (0.42, 0.42) to (0.58, 0.86). The other kinds do not
        // depend on the order of their points.
        if (s.kind == ShapeKind::Rect) {
            const Vec2 lo = glm::min(s.a, s.b), hi = glm::max(s.a, s.b);
            s.a = lo;
            s.b = hi;
        }
        out.push_back(s);
    }
    return out;
}

// The same shapes in dark greys, untinted: a picture of something not owned yet.
Shapes Greyed(const Shapes& shapes) {
    Shapes out;
    for (SpriteShape s : shapes) {
        // The three weights add up to 1, so colours from 0 to 1 are squeezed into greys from 0.22
        // to 0.42: kSkin has brightness 0.756 and comes out near 0.37, kBlack 0.112 and near 0.24.
        // The parts of a figure stay distinguishable while the whole looks dim. The next line adds
        // a trace of blue and keeps the alpha.
        const float grey = 0.22f + 0.2f * (0.3f * s.color.r + 0.59f * s.color.g + 0.11f * s.color.b);
        s.color = {grey, grey, grey + 0.02f, s.color.a};
        s.tint = false;
        out.push_back(s);
    }
    return out;
}

// Keeps the order of the parts and of the shapes in each. That order matters, since later shapes
// are painted over earlier ones.
Shapes Join(std::initializer_list<Shapes> parts) {
    Shapes out;
    for (const Shapes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// --- Locks and marks -----------------------------------------------------------------------

Shapes LockGlyph() {
    // The half ring ends at y 0.40, its band covering x 0.30 to 0.37 and 0.63 to 0.70. The two
    // upright rectangles have exactly those x ranges and run on to 0.50, under the body that
    // starts at 0.48, so the shackle has no break.
    return {
        Ring(0.5f, 0.40f, 0.20f, 0.13f, kSteel, 0.0f, 180.0f),  // the shackle
        Rect(0.30f, 0.40f, 0.37f, 0.50f, kSteel),
        Rect(0.63f, 0.40f, 0.70f, 0.50f, kSteel),
        Rect(0.24f, 0.48f, 0.76f, 0.86f, Tinted(kGold)),  // the body
        Rect(0.24f, 0.48f, 0.76f, 0.53f, Own(1.0f, 1.0f, 1.0f, 0.3f)),
        Disc(0.5f, 0.62f, 0.06f, kBlack),  // the key hole
        Tri({0.46f, 0.77f}, {0.54f, 0.77f}, {0.5f, 0.63f}, kBlack),
    };
}

// A dark plate across the whole element, so that a lock hides what it covers, with the lock on it.
Sprite Lock() { return {1.0f, Join({{Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Own(0.06f, 0.06f, 0.08f, 0.88f)))}, LockGlyph()})}; }

Shapes CheckBox() {
    // The tinted square shows as a rim 0.08 wide around the dark one. Both check sprites start
    // from this box, so it does not shift when the mark comes or goes.
    return {Rect(0.14f, 0.14f, 0.86f, 0.86f, Tint(0.85f, 0.87f, 0.90f)), Rect(0.22f, 0.22f, 0.78f, 0.78f, Own(0.10f, 0.11f, 0.13f))};
}
Sprite CheckOff() { return {1.0f, CheckBox()}; }
Sprite CheckOn() {
    // The two strokes of the tick meet near (0.44, 0.68). The disc there has a radius of 0.055,
    // half the stroke width of 0.11, and rounds off the corner between their square ends.
    return {1.0f, Join({CheckBox(),
                        {Line(0.29f, 0.52f, 0.45f, 0.68f, 0.11f, kGreen), Line(0.43f, 0.69f, 0.75f, 0.29f, 0.11f, kGreen),
                         Disc(0.44f, 0.675f, 0.055f, kGreen)}})};
}

// A red plate with a screen and a play mark: watching a video unlocks it.
Sprite Video() {
    // Only the plate takes the element's colour; the screen and the play mark keep theirs, so the
    // mark stays readable under any tint.
    return {1.0f,
            {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.62f, 0.18f, 0.18f))), Rect(0.12f, 0.24f, 0.88f, 0.76f, kWhite),
             Tri({0.40f, 0.35f}, {0.40f, 0.65f}, {0.66f, 0.5f}, kRed)}};
}

Shapes SoldierFigure() {
    // The head reaches from y 0.16 to 0.38 and is painted first; helmet and brim then cover it
    // down to 0.27, which leaves the face. Of the whole figure only the body is tinted. The rifle
    // comes last because it crosses the body.
    return {
        Disc(0.5f, 0.27f, 0.11f, kSkin),  // the head
        Ring(0.5f, 0.25f, 0.15f, 0.0f, kOlive, 0.0f, 180.0f),  // the helmet
        Rect(0.33f, 0.23f, 0.67f, 0.27f, kDarkOlive),
        Line(0.34f, 0.42f, 0.22f, 0.64f, 0.09f, kOlive),  // the arms
        Line(0.66f, 0.42f, 0.78f, 0.64f, 0.09f, kOlive),
        Rect(0.32f, 0.38f, 0.68f, 0.71f, Tinted(kOlive)),  // the body
        Rect(0.32f, 0.62f, 0.68f, 0.66f, kDarkWood),
        Rect(0.34f, 0.71f, 0.48f, 0.95f, kDarkOlive),  // the legs
        Rect(0.52f, 0.71f, 0.66f, 0.95f, kDarkOlive),
        Line(0.16f, 0.74f, 0.86f, 0.46f, 0.05f, kBlack),  // the rifle
    };
}
Sprite Soldier() { return {1.0f, SoldierFigure()}; }
// The companion not bought yet: his figure in greys, with a small lock.
Sprite SoldierLocked() { return {1.0f, Join({Greyed(SoldierFigure()), Into(LockGlyph(), 0.56f, 0.52f, 0.98f, 0.98f)})}; }

// --- Maps: a night plate with a picture of the place ------------------------------------------

constexpr float kMapAspect = 1.6f;

Sprite MapHouse() {
    // Only the night plate is laid on the element's whole rectangle; the moon, ground and house
    // keep to the picture's unit square. The roof is painted before the walls and overlaps them by
    // 0.02, so no gap opens between them.
    return {kMapAspect,
            {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.13f, 0.16f, 0.28f))), Disc(0.84f, 0.22f, 0.09f, Own(0.95f, 0.93f, 0.80f)),
             Rect(0.0f, 0.88f, 1.0f, 1.0f, Own(0.16f, 0.26f, 0.16f)),
             Tri({0.22f, 0.52f}, {0.5f, 0.16f}, {0.78f, 0.52f}, Own(0.58f, 0.22f, 0.18f)),
             Rect(0.28f, 0.50f, 0.72f, 0.88f, Own(0.80f, 0.74f, 0.62f)), Rect(0.45f, 0.64f, 0.55f, 0.88f, kDarkWood),
             Rect(0.32f, 0.58f, 0.41f, 0.70f, kWindow), Rect(0.59f, 0.58f, 0.68f, 0.70f, kWindow)}};
}

Sprite MapOffice() {
    Shapes s{Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.14f, 0.17f, 0.24f))),
             Rect(0.70f, 0.42f, 0.90f, 0.94f, Own(0.26f, 0.28f, 0.34f)), Rect(0.30f, 0.10f, 0.66f, 0.94f, Own(0.38f, 0.41f, 0.48f))};
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Windows are 0.07 wide and high, in steps of 0.105 across and 0.125 down. The last
            // column ends at x 0.62 and the last row at y 0.855, inside the tower (0.30 to 0.66,
            // down to 0.94); another row or column would need a smaller step.
            const float x = 0.34f + 0.105f * static_cast<float>(col), y = 0.16f + 0.125f * static_cast<float>(row);
            // Counting the windows row by row from 0 to 17, numbers 1, 5, 9, 13 and 17 are dark.
            // Rows hold three windows and the dark ones come every fourth, so they drift across
            // the columns instead of forming a line.
            const bool lit = (row * 3 + col) % 4 != 1;  // a few offices dark
            s.push_back(Rect(x, y, x + 0.07f, y + 0.07f, lit ? kWindow : Own(0.18f, 0.19f, 0.24f)));
        }
    }
    return {kMapAspect, s};
}

Sprite MapSupermarket() {
    Shapes s{Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.15f, 0.20f, 0.18f))),
             Rect(0.14f, 0.38f, 0.86f, 0.92f, Own(0.84f, 0.84f, 0.80f)),
             Rect(0.30f, 0.12f, 0.70f, 0.26f, Own(0.20f, 0.62f, 0.32f)),
             Rect(0.40f, 0.58f, 0.60f, 0.92f, Own(0.50f, 0.70f, 0.85f)),
             Rect(0.18f, 0.56f, 0.34f, 0.76f, Own(0.50f, 0.70f, 0.85f)),
             Rect(0.66f, 0.56f, 0.82f, 0.76f, Own(0.50f, 0.70f, 0.85f))};
    for (int i = 0; i < 6; ++i) {  // the striped awning
        // Six stripes of 0.1267 run from x 0.12 to about 0.88, which overhangs the shop front
        // (0.14 to 0.86) by 0.02 on each side. Even stripes are red and odd ones white.
        const float x = 0.12f + 0.1267f * static_cast<float>(i);
        s.push_back(Rect(x, 0.28f, x + 0.1267f, 0.40f, i % 2 == 0 ? kRed : kWhite));
    }
    return {kMapAspect, s};
}

Sprite MapCafeteria() {
    const Paint steam = Own(1.0f, 1.0f, 1.0f, 0.55f);
    // The cup's handle is the right half of a ring: -90 to 90 degrees runs from straight down,
    // through the right, to straight up.
    return {kMapAspect,
            {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.24f, 0.16f, 0.12f))), Ring(0.66f, 0.60f, 0.13f, 0.07f, kWhite, -90.0f, 90.0f),
             Rect(0.30f, 0.42f, 0.64f, 0.82f, kWhite), Rect(0.31f, 0.42f, 0.63f, 0.48f, Own(0.42f, 0.25f, 0.14f)),
             Rect(0.22f, 0.82f, 0.74f, 0.88f, Own(0.85f, 0.85f, 0.88f)), Line(0.40f, 0.36f, 0.44f, 0.16f, 0.035f, steam),
             Line(0.50f, 0.36f, 0.46f, 0.12f, 0.035f, steam), Line(0.58f, 0.36f, 0.62f, 0.18f, 0.035f, steam)}};
}

Sprite MapGallery() {
    // The frame is 0.06 of the width at the sides and 0.09 of the height above and below. At an
    // aspect of 1.6 the sides come to 0.096 heights, so it looks almost even all round. Both hills
    // stand on the painting's lower edge at 0.77 and stay between 0.26 and 0.74, clear of the
    // frame.
    return {kMapAspect,
            {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.21f, 0.14f, 0.23f))), Rect(0.20f, 0.14f, 0.80f, 0.86f, kGold),
             Rect(0.26f, 0.23f, 0.74f, 0.77f, Own(0.45f, 0.65f, 0.85f)), Disc(0.64f, 0.38f, 0.08f, Own(0.98f, 0.90f, 0.40f)),
             Tri({0.26f, 0.77f}, {0.42f, 0.44f}, {0.58f, 0.77f}, Own(0.26f, 0.52f, 0.28f)),
             Tri({0.46f, 0.77f}, {0.61f, 0.52f}, {0.74f, 0.77f}, Own(0.18f, 0.40f, 0.22f))}};
}

// --- Weapons, seen from the side, muzzle to the right -----------------------------------------

Sprite Knife() {
    Shapes s;
    Quad(s, {0.42f, 0.38f}, {0.88f, 0.38f}, {0.98f, 0.45f}, {0.42f, 0.63f}, Tinted(kSteel));  // the blade
    // Gloss is translucent white and not a lighter steel, so it suits whatever colour the blade is
    // tinted with.
    s.push_back(Line(0.43f, 0.415f, 0.86f, 0.415f, 0.035f, Own(1.0f, 1.0f, 1.0f, 0.5f)));
    s.push_back(Rect(0.38f, 0.28f, 0.42f, 0.72f, kDarkSteel));  // the guard
    s.push_back(Rect(0.08f, 0.40f, 0.38f, 0.61f, kGunBlack));      // the handle
    s.push_back(Disc(0.16f, 0.505f, 0.035f, kSteel));
    s.push_back(Disc(0.30f, 0.505f, 0.035f, kSteel));
    return {2.5f, s};
}

Sprite Pistol() {
    Shapes s;
    // Grip, trigger guard and trigger are pushed before the frame, which covers the tops of the
    // grip (from 0.46) and the trigger (from 0.47) down to its lower edge at 0.48.
    Quad(s, {0.20f, 0.46f}, {0.42f, 0.46f}, {0.36f, 0.92f}, {0.12f, 0.90f}, kDarkWood);  // the grip
    s.push_back(Ring(0.50f, 0.49f, 0.11f, 0.065f, kDarkSteel, 180.0f, 360.0f));   // the trigger guard
    s.push_back(Line(0.50f, 0.47f, 0.48f, 0.57f, 0.035f, kDarkSteel));
    s.push_back(Rect(0.18f, 0.38f, 0.82f, 0.48f, kDarkSteel));  // the frame
    s.push_back(Rect(0.12f, 0.20f, 0.90f, 0.39f, Tinted(kSteel)));  // the slide
    for (int i = 0; i < 4; ++i) {
        // Four grooves at x 0.16, 0.195, 0.23 and 0.265, pushed after the slide because they lie
        // on it.
        const float x = 0.16f + 0.035f * static_cast<float>(i);
        s.push_back(Rect(x, 0.23f, x + 0.015f, 0.36f, kDarkSteel));
    }
    s.push_back(Rect(0.14f, 0.15f, 0.18f, 0.20f, kGunBlack));
    s.push_back(Rect(0.84f, 0.15f, 0.87f, 0.20f, kGunBlack));
    return {1.5f, s};
}

Sprite Shotgun() {
    Shapes s;
    Quad(s, {0.24f, 0.36f}, {0.24f, 0.56f}, {0.02f, 0.70f}, {0.02f, 0.50f}, Tinted(kWood));  // the stock
    s.push_back(Ring(0.31f, 0.55f, 0.07f, 0.04f, kDarkSteel, 180.0f, 360.0f));
    s.push_back(Rect(0.30f, 0.34f, 0.98f, 0.42f, kDarkSteel));  // the barrel
    s.push_back(Rect(0.34f, 0.44f, 0.88f, 0.50f, kDarkSteel));  // the magazine tube
    s.push_back(Rect(0.55f, 0.42f, 0.76f, 0.55f, Tinted(kDarkWood)));  // the pump
    // Pushed last, so that it hides the joints: the stock ends at x 0.24, the barrel starts at
    // 0.30 and the magazine tube at 0.34, all within its 0.22 to 0.37.
    s.push_back(Rect(0.22f, 0.31f, 0.37f, 0.55f, kSteel));  // the receiver
    return {3.5f, s};
}

Sprite Smg() {
    Shapes s;
    s.push_back(Line(0.26f, 0.37f, 0.06f, 0.40f, 0.07f, kGunBlack));  // the folding stock
    s.push_back(Rect(0.03f, 0.33f, 0.08f, 0.58f, kGunBlack));
    Quad(s, {0.28f, 0.50f}, {0.37f, 0.50f}, {0.33f, 0.82f}, {0.24f, 0.82f}, kGunBlack);  // the grip
    Quad(s, {0.47f, 0.50f}, {0.55f, 0.50f}, {0.59f, 0.88f}, {0.51f, 0.88f}, kGunBlack);  // the magazine
    s.push_back(Rect(0.74f, 0.36f, 0.96f, 0.43f, kDarkSteel));  // the barrel
    // The body overlaps its neighbours by 0.01: the stock starts at x 0.26, the barrel at 0.74,
    // the grip and magazine at y 0.50. Moving one of its edges inward by more than that opens a
    // gap.
    s.push_back(Rect(0.25f, 0.29f, 0.75f, 0.51f, Tinted(kSteel)));  // the body
    s.push_back(Rect(0.64f, 0.22f, 0.68f, 0.29f, kGunBlack));
    return {2.0f, s};
}

Sprite Rifle() {
    Shapes s;
    Quad(s, {0.28f, 0.36f}, {0.28f, 0.50f}, {0.04f, 0.64f}, {0.04f, 0.45f}, Tinted(kWood));  // the stock
    Quad(s, {0.33f, 0.47f}, {0.39f, 0.47f}, {0.37f, 0.72f}, {0.30f, 0.72f}, kDarkWood);  // the grip
    // One leaning quad stands for the curve: its foot lies 0.07 further forward than its top, and
    // the lower edge is tilted.
    Quad(s, {0.47f, 0.47f}, {0.55f, 0.47f}, {0.62f, 0.82f}, {0.54f, 0.86f}, kGunBlack);  // the curved magazine
    s.push_back(Rect(0.62f, 0.31f, 0.84f, 0.35f, kDarkSteel));  // the gas tube
    s.push_back(Rect(0.80f, 0.385f, 0.98f, 0.425f, kGunBlack));    // the barrel
    s.push_back(Rect(0.93f, 0.30f, 0.95f, 0.39f, kGunBlack));
    s.push_back(Rect(0.62f, 0.35f, 0.81f, 0.46f, Tinted(kWood)));  // the hand guard
    s.push_back(Rect(0.27f, 0.33f, 0.63f, 0.48f, kDarkSteel));  // the receiver
    return {3.0f, s};
}

Sprite Carbine() {
    Shapes s;
    s.push_back(Rect(0.22f, 0.36f, 0.31f, 0.42f, kGunBlack));  // the buffer tube
    Quad(s, {0.06f, 0.34f}, {0.23f, 0.34f}, {0.23f, 0.50f}, {0.06f, 0.56f}, kGunBlack);  // the stock
    Quad(s, {0.35f, 0.47f}, {0.41f, 0.47f}, {0.39f, 0.72f}, {0.32f, 0.72f}, kGunBlack);  // the grip
    s.push_back(Rect(0.46f, 0.47f, 0.54f, 0.80f, kGunBlack));  // the magazine
    s.push_back(Rect(0.82f, 0.38f, 0.98f, 0.42f, kGunBlack));  // the barrel
    s.push_back(Tri({0.77f, 0.34f}, {0.82f, 0.34f}, {0.80f, 0.22f}, kGunBlack));
    s.push_back(Rect(0.62f, 0.34f, 0.82f, 0.46f, kDarkSteel));  // the hand guard
    // The one part that takes the element's colour; the rest of the weapon keeps its blacks and
    // dark steel.
    s.push_back(Rect(0.30f, 0.31f, 0.63f, 0.48f, Tint(0.46f, 0.48f, 0.52f)));  // the receiver
    // A bar on two posts, with the space from x 0.37 to 0.50 left open so that the background
    // shows through.
    s.push_back(Rect(0.34f, 0.20f, 0.53f, 0.24f, kGunBlack));  // the carry handle
    s.push_back(Rect(0.34f, 0.24f, 0.37f, 0.31f, kGunBlack));
    s.push_back(Rect(0.50f, 0.24f, 0.53f, 0.31f, kGunBlack));
    return {3.0f, s};
}

Sprite Sniper() {
    Shapes s;
    Quad(s, {0.04f, 0.45f}, {0.40f, 0.42f}, {0.40f, 0.57f}, {0.04f, 0.72f}, Tinted(kOlive));  // the stock
    // Both legs start at (0.80, 0.47), inside the barrel's band of 0.44 to 0.48. The barrel is
    // pushed after them and covers the point where they join.
    s.push_back(Line(0.80f, 0.47f, 0.75f, 0.82f, 0.03f, kGunBlack));  // the bipod
    s.push_back(Line(0.80f, 0.47f, 0.86f, 0.82f, 0.03f, kGunBlack));
    s.push_back(Rect(0.57f, 0.44f, 0.99f, 0.48f, kGunBlack));  // the barrel
    s.push_back(Rect(0.36f, 0.40f, 0.58f, 0.53f, kDarkSteel));  // the receiver
    // The mounts fill the height from 0.31, the underside of the scope's tube, to 0.40, the top of
    // the receiver. Moving the scope means changing them as well.
    s.push_back(Rect(0.42f, 0.31f, 0.44f, 0.40f, kGunBlack));  // the scope and its mounts
    s.push_back(Rect(0.54f, 0.31f, 0.56f, 0.40f, kGunBlack));
    s.push_back(Rect(0.36f, 0.23f, 0.62f, 0.31f, kGunBlack));
    s.push_back(Rect(0.33f, 0.20f, 0.37f, 0.34f, kGunBlack));
    s.push_back(Rect(0.61f, 0.20f, 0.65f, 0.34f, kGunBlack));
    s.push_back(Rect(0.645f, 0.22f, 0.652f, 0.32f, Own(0.45f, 0.70f, 0.95f)));
    s.push_back(Disc(0.40f, 0.40f, 0.035f, kSteel));  // the bolt
    return {3.6f, s};
}

Sprite Katana() {
    Shapes s;
    // The curve is two straight strokes, the second steeper than the first, closed by a triangle
    // for the tip. They share the stretch from x 0.655 to 0.66, which hides the bend.
    s.push_back(Line(0.32f, 0.53f, 0.66f, 0.47f, 0.075f, Tinted(kSteel)));  // the curved blade
    s.push_back(Line(0.655f, 0.472f, 0.93f, 0.37f, 0.065f, Tinted(kSteel)));
    s.push_back(Tri({0.92f, 0.34f}, {0.99f, 0.31f}, {0.935f, 0.40f}, Tinted(kSteel)));
    s.push_back(Line(0.33f, 0.555f, 0.93f, 0.39f, 0.015f, Own(1.0f, 1.0f, 1.0f, 0.55f)));
    s.push_back(Line(0.05f, 0.57f, 0.29f, 0.54f, 0.09f, kGunBlack));  // the wrapped handle
    for (int i = 0; i < 5; ++i) {
        const float x = 0.08f + 0.045f * static_cast<float>(i);
        const float y = 0.566f - 0.0037f * static_cast<float>(i) * 3.0f;
        s.push_back(Tri({x, y - 0.03f}, {x + 0.02f, y}, {x, y + 0.03f}, Own(0.85f, 0.80f, 0.70f)));
    }
    // At an aspect of 4 the radius of 0.12 is 0.03 of the width, so the guard covers x 0.275 to
    // 0.335. That bridges the gap between the handle's end at 0.29 and the blade's start at 0.32,
    // and is why it is pushed last.
    s.push_back(Ring(0.305f, 0.535f, 0.12f, 0.0f, kGold));  // the guard
    return {4.0f, s};
}

Sprite Bow() {
    Shapes s;
    s.push_back(Line(0.46f, 0.08f, 0.46f, 0.92f, 0.015f, kWhite));  // the string
    // The arc must end at the string. At 66 degrees the outer edge is 0.46 × sin 66° = 0.42 above
    // the centre, at y 0.08, where the string begins. The middle of the band lies 0.177 heights to
    // the right, or 0.236 of the width at aspect 0.75, at x 0.456. A change of radius, angle or
    // aspect has to move the string too.
    s.push_back(Ring(0.22f, 0.5f, 0.46f, 0.41f, Tinted(kWood), -66.0f, 66.0f));  // the limbs
    s.push_back(Rect(0.80f, 0.42f, 0.88f, 0.58f, kDarkWood));  // the grip
    s.push_back(Line(0.30f, 0.5f, 0.93f, 0.5f, 0.025f, kDarkWood));  // the arrow
    s.push_back(Tri({0.99f, 0.5f}, {0.90f, 0.455f}, {0.90f, 0.545f}, kSteel));
    s.push_back(Tri({0.30f, 0.5f}, {0.40f, 0.5f}, {0.33f, 0.44f}, kRed));
    s.push_back(Tri({0.30f, 0.5f}, {0.40f, 0.5f}, {0.33f, 0.56f}, kRed));
    return {0.75f, s};
}

Sprite Shield() {
    Shapes s;
    s.push_back(Rect(0.15f, 0.08f, 0.85f, 0.52f, kSteel));  // the rim
    s.push_back(Tri({0.15f, 0.52f}, {0.85f, 0.52f}, {0.5f, 0.97f}, kSteel));
    // The face repeats the rim's rectangle and triangle, set in by 0.06 at the top and sides. In
    // both pairs the two shapes meet at y 0.52 with equal widths, so the outline has no step.
    s.push_back(Rect(0.21f, 0.14f, 0.79f, 0.52f, Tint(0.24f, 0.34f, 0.66f)));  // the face
    s.push_back(Tri({0.21f, 0.52f}, {0.79f, 0.52f}, {0.5f, 0.89f}, Tint(0.24f, 0.34f, 0.66f)));
    s.push_back(Rect(0.46f, 0.20f, 0.54f, 0.74f, kGold));  // the emblem
    s.push_back(Rect(0.31f, 0.34f, 0.69f, 0.42f, kGold));
    return {1.0f, s};
}

Shapes GrenadeShapes() {
    // Returned as bare shapes because the ammunition picture places them twice at a smaller size.
    // The two seams stop 0.01 short of the body's edge, which has a radius of 0.30 around (0.5,
    // 0.60).
    return {
        Ring(0.36f, 0.21f, 0.08f, 0.05f, kSteel),  // the pin
        Disc(0.5f, 0.60f, 0.30f, Tinted(kOlive)),  // the body
        Line(0.5f, 0.31f, 0.5f, 0.89f, 0.025f, kDarkOlive),
        Line(0.21f, 0.60f, 0.79f, 0.60f, 0.025f, kDarkOlive),
        Disc(0.41f, 0.50f, 0.06f, Own(1.0f, 1.0f, 1.0f, 0.25f)),
        Rect(0.42f, 0.22f, 0.58f, 0.33f, kDarkSteel),  // the fuse
        Line(0.56f, 0.24f, 0.76f, 0.48f, 0.055f, kSteel),  // the lever
    };
}
Sprite Grenade() { return {1.0f, GrenadeShapes()}; }

Sprite Bat() {
    Shapes s;
    Quad(s, {0.12f, 0.465f}, {0.93f, 0.36f}, {0.93f, 0.64f}, {0.12f, 0.535f}, Tinted(kWood));
    // Rounds off the thick end: its radius of 0.14 equals half the height of the quad there (0.36
    // to 0.64).
    s.push_back(Disc(0.93f, 0.5f, 0.14f, Tinted(kWood)));
    s.push_back(Rect(0.10f, 0.455f, 0.32f, 0.545f, kGunBlack));  // the grip tape
    s.push_back(Rect(0.06f, 0.41f, 0.10f, 0.59f, kDarkWood));  // the knob
    s.push_back(Line(0.40f, 0.47f, 0.90f, 0.41f, 0.02f, Own(1.0f, 1.0f, 1.0f, 0.3f)));
    return {4.0f, s};
}

// --- Ammunition --------------------------------------------------------------------------------

Sprite Bullets() {
    Shapes s;
    for (const float x : {0.25f, 0.5f, 0.75f}) {
        // The tip reaches down to 0.42 and the case, pushed next, starts at 0.40, so the two
        // overlap. The rim is 0.015 wider than the case on each side.
        s.push_back(Tri({x - 0.08f, 0.42f}, {x + 0.08f, 0.42f}, {x, 0.16f}, kCopper));
        s.push_back(Rect(x - 0.08f, 0.40f, x + 0.08f, 0.86f, Tinted(kBrass)));
        s.push_back(Rect(x - 0.095f, 0.84f, x + 0.095f, 0.89f, Own(0.70f, 0.54f, 0.22f)));
    }
    return {1.0f, s};
}

Sprite Shells() {
    Shapes s;
    for (const float x : {0.33f, 0.67f}) {
        s.push_back(Rect(x - 0.12f, 0.16f, x + 0.12f, 0.66f, Tinted(kRed)));
        // The darker band lies over the top 0.05 of the tinted case and keeps its own red when the
        // case is recoloured.
        s.push_back(Rect(x - 0.12f, 0.16f, x + 0.12f, 0.21f, Own(0.60f, 0.12f, 0.10f)));
        s.push_back(Rect(x - 0.13f, 0.66f, x + 0.13f, 0.88f, kBrass));
    }
    return {1.0f, s};
}

Sprite Arrows() {
    Shapes s;
    // The same arrow three times, shifted sideways. With 0.14 the right one's point is at x 1.0
    // and the left one's feathers begin at 0.02, so a larger shift would leave the unit square.
    for (const float d : {-0.14f, 0.0f, 0.14f}) {
        s.push_back(Line(0.18f + d, 0.86f, 0.78f + d, 0.24f, 0.035f, Tinted(kWood)));
        s.push_back(Tri({0.86f + d, 0.14f}, {0.72f + d, 0.22f}, {0.78f + d, 0.29f}, kSteel));
        s.push_back(Tri({0.18f + d, 0.86f}, {0.16f + d, 0.74f}, {0.26f + d, 0.80f}, kRed));
        s.push_back(Tri({0.18f + d, 0.86f}, {0.30f + d, 0.88f}, {0.24f + d, 0.78f}, kRed));
    }
    return {1.0f, s};
}

Sprite Grenades() {
    // Both parts are squares of side 0.6, which keeps the grenades round (a body radius of 0.30
    // becomes 0.18). The second is 0.1 higher and overlaps the first between x 0.4 and 0.6.
    return {1.0f, Join({Into(GrenadeShapes(), 0.0f, 0.25f, 0.6f, 0.85f), Into(GrenadeShapes(), 0.4f, 0.15f, 1.0f, 0.75f)})};
}

// --- The head-up display and the screens -------------------------------------------------------

Sprite Crosshair() {
    Shapes s;
    const Paint shadow = Own(0.0f, 0.0f, 0.0f, 0.5f);
    // The full shadow is laid before the white cross, so no shadow falls on a white arm. Only the
    // white paint is tinted, and the loop also uses that flag to choose the sizes: arms of 0.11
    // under arms of 0.06 leave a dark border of 0.025 on each side.
    for (const Paint paint : {shadow, Tint(1.0f, 1.0f, 1.0f)}) {
        const float w = paint.tint ? 0.06f : 0.11f;
        s.push_back(Line(0.5f, 0.08f, 0.5f, 0.38f, w, paint));
        s.push_back(Line(0.5f, 0.62f, 0.5f, 0.92f, w, paint));
        s.push_back(Line(0.08f, 0.5f, 0.38f, 0.5f, w, paint));
        s.push_back(Line(0.62f, 0.5f, 0.92f, 0.5f, w, paint));
        s.push_back(Disc(0.5f, 0.5f, paint.tint ? 0.035f : 0.06f, paint));
    }
    return {1.0f, s};
}

// The filled part of a bar, across its whole rectangle (a fill amount shows its share).
Sprite LifeBar() {
    // All three layers stretch with the element. The light band at the top and the dark one at the
    // bottom are translucent, so the shading follows the bar's tint.
    return {1.0f,
            {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, Tint(0.86f, 0.16f, 0.16f))), Whole(Rect(0.0f, 0.0f, 1.0f, 0.35f, Own(1.0f, 1.0f, 1.0f, 0.22f))),
             Whole(Rect(0.0f, 0.78f, 1.0f, 1.0f, Own(0.0f, 0.0f, 0.0f, 0.2f)))}};
}

// A dark plate with a light edge, across the element: behind a bar, a card, a dialog.
Shapes Plate(Paint fill, Paint edge, float x, float y) {
    // The edge colour fills the whole rectangle and the fill covers all but a border; a
    // translucent fill lets some of it through. The border is given as a share of the width (x)
    // and of the height (y): 0.01 and 0.12 come to 2.4 pixels each on an element of 240 × 20.
    return {Whole(Rect(0.0f, 0.0f, 1.0f, 1.0f, edge)), Whole(Rect(x, y, 1.0f - x, 1.0f - y, fill))};
}
Sprite LifeBarBack() { return {1.0f, Plate(Tint(0.05f, 0.05f, 0.06f, 0.85f), Own(0.55f, 0.58f, 0.64f, 0.9f), 0.01f, 0.12f)}; }
Sprite Panel() { return {1.0f, Plate(Tint(0.11f, 0.12f, 0.16f, 0.94f), Own(0.42f, 0.47f, 0.58f, 1.0f), 0.006f, 0.006f)}; }

Shapes ArrowRight() {
    // The head starts at x 0.52, before the shaft ends at 0.58, so they join without a seam. The
    // other three arrows are turned copies of these shapes.
    return {Rect(0.14f, 0.42f, 0.58f, 0.58f, Tint(1.0f, 1.0f, 1.0f)), Tri({0.52f, 0.18f}, {0.90f, 0.5f}, {0.52f, 0.82f}, Tint(1.0f, 1.0f, 1.0f))};
}

Sprite Heart() {
    // The discs are 0.34 apart with radii of 0.20, so they overlap in the middle and leave the
    // notch above. The triangle's upper corners at y 0.45 lie almost on the discs' outer edges,
    // which makes the sides run on smoothly.
    return {1.0f,
            {Disc(0.33f, 0.38f, 0.20f, Tinted(kRed)), Disc(0.67f, 0.38f, 0.20f, Tinted(kRed)),
             Tri({0.145f, 0.45f}, {0.855f, 0.45f}, {0.5f, 0.90f}, Tinted(kRed)), Disc(0.28f, 0.32f, 0.06f, Own(1.0f, 1.0f, 1.0f, 0.45f))}};
}

Sprite Coin() {
    // The darker disc under the tinted one shows as a rim 0.06 wide and does not change with the
    // tint.
    return {1.0f,
            {Disc(0.5f, 0.5f, 0.42f, Own(0.72f, 0.52f, 0.10f)), Disc(0.5f, 0.5f, 0.36f, Tinted(kGold)),
             Ring(0.5f, 0.5f, 0.28f, 0.23f, Own(0.80f, 0.58f, 0.12f)), Rect(0.45f, 0.33f, 0.55f, 0.67f, Own(0.80f, 0.58f, 0.12f)),
             Disc(0.38f, 0.34f, 0.06f, Own(1.0f, 1.0f, 1.0f, 0.5f))}};
}

Sprite Star() {
    Shapes s;
    const Vec2 centre{0.5f, 0.54f};
    // Corners alternate between points (even, radius 0.46) and notches (odd, radius 0.19), 36
    // degrees apart and starting straight up. The sine is negated because y runs down: corner 0 is
    // (0.5, 0.08), corner 1, at 126 degrees, about (0.39, 0.39).
    auto corner = [&](int i) {
        const float radius = i % 2 == 0 ? 0.46f : 0.19f;
        const float angle = (90.0f + 36.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        return centre + Vec2{std::cos(angle) * radius, -std::sin(angle) * radius};
    };
    // A fan of ten triangles around the centre. The last one uses corner(10), at 450 degrees,
    // which is corner 0 again and closes the star.
    for (int i = 0; i < 10; ++i) s.push_back(Tri(centre, corner(i), corner(i + 1), Tinted(kGold)));
    return {1.0f, s};
}

Sprite Skull() {
    const Paint bone = Tint(0.92f, 0.90f, 0.84f);
    // The jaw overlaps the round skull and shares its paint, so they read as one piece. The three
    // tooth lines end on the jaw's lower edge at 0.86.
    return {1.0f,
            {Disc(0.5f, 0.42f, 0.32f, bone), Rect(0.33f, 0.55f, 0.67f, 0.86f, bone), Disc(0.38f, 0.45f, 0.085f, kBlack),
             Disc(0.62f, 0.45f, 0.085f, kBlack), Tri({0.5f, 0.56f}, {0.45f, 0.65f}, {0.55f, 0.65f}, kBlack),
             Line(0.43f, 0.74f, 0.43f, 0.86f, 0.025f, kBlack), Line(0.5f, 0.74f, 0.5f, 0.86f, 0.025f, kBlack),
             Line(0.57f, 0.74f, 0.57f, 0.86f, 0.025f, kBlack)}};
}

Sprite Clock() {
    // The upright hand is 0.28 long and the level one 0.20, so the clock reads three. The red disc
    // comes last and covers the point where they meet.
    return {1.0f,
            {Disc(0.5f, 0.5f, 0.42f, Tint(0.95f, 0.95f, 0.97f)), Ring(0.5f, 0.5f, 0.42f, 0.36f, kDarkSteel),
             Line(0.5f, 0.5f, 0.5f, 0.22f, 0.05f, kBlack), Line(0.5f, 0.5f, 0.70f, 0.5f, 0.05f, kBlack), Disc(0.5f, 0.5f, 0.04f, kRed)}};
}

Sprite Target() {
    // Both rings are 0.09 wide and the centre has a radius of 0.09. The gaps are not painted, so
    // whatever lies behind the element shows through them.
    return {1.0f,
            {Ring(0.5f, 0.5f, 0.44f, 0.35f, Tinted(kRed)), Ring(0.5f, 0.5f, 0.26f, 0.17f, Tinted(kRed)), Disc(0.5f, 0.5f, 0.09f, Tinted(kRed))}};
}

Sprite Flashlight() {
    Shapes s;
    // The beam is translucent, so its two triangles share only the diagonal from (0.70, 0.33) to
    // (1.0, 0.88); an overlap would show as a brighter patch.
    s.push_back(Tri({0.70f, 0.33f}, {1.0f, 0.12f}, {1.0f, 0.88f}, Own(1.0f, 0.95f, 0.6f, 0.35f)));
    s.push_back(Tri({0.70f, 0.33f}, {1.0f, 0.88f}, {0.70f, 0.67f}, Own(1.0f, 0.95f, 0.6f, 0.35f)));
    s.push_back(Rect(0.06f, 0.40f, 0.52f, 0.60f, Tinted(kDarkSteel)));
    Quad(s, {0.52f, 0.38f}, {0.70f, 0.30f}, {0.70f, 0.70f}, {0.52f, 0.62f}, Tinted(kDarkSteel));
    s.push_back(Rect(0.22f, 0.37f, 0.30f, 0.40f, kRed));
    return {1.6f, s};
}

Sprite Pause() { return {1.0f, {Rect(0.27f, 0.2f, 0.43f, 0.8f, Tint(1.0f, 1.0f, 1.0f)), Rect(0.57f, 0.2f, 0.73f, 0.8f, Tint(1.0f, 1.0f, 1.0f))}}; }
Sprite Play() { return {1.0f, {Tri({0.30f, 0.18f}, {0.30f, 0.82f}, {0.82f, 0.5f}, Tint(1.0f, 1.0f, 1.0f))}}; }
Sprite Close() {
    return {1.0f, {Line(0.22f, 0.22f, 0.78f, 0.78f, 0.12f, Tint(1.0f, 1.0f, 1.0f)), Line(0.78f, 0.22f, 0.22f, 0.78f, 0.12f, Tint(1.0f, 1.0f, 1.0f))}};
}

SpriteTable Build() {
    SpriteTable t;
    // Locks, marks and unlocking.
    t.emplace("lock", Lock());
    t.emplace("check_on", CheckOn());
    t.emplace("check_off", CheckOff());
    t.emplace("video", Video());
    t.emplace("soldier", Soldier());
    t.emplace("soldier_locked", SoldierLocked());
    // The maps.
    t.emplace("map_house", MapHouse());
    t.emplace("map_office", MapOffice());
    t.emplace("map_supermarket", MapSupermarket());
    t.emplace("map_cafeteria", MapCafeteria());
    t.emplace("map_gallery", MapGallery());
    // The weapons by kind: knife, pistol (M1911), shotgun, smg (MP5), rifle (AK47), carbine
    // (M4), sniper, katana, bow, shield, grenade, bat.
    t.emplace("knife", Knife());
    t.emplace("pistol", Pistol());
    t.emplace("shotgun", Shotgun());
    t.emplace("smg", Smg());
    t.emplace("rifle", Rifle());
    t.emplace("carbine", Carbine());
    t.emplace("sniper", Sniper());
    t.emplace("katana", Katana());
    t.emplace("bow", Bow());
    t.emplace("shield", Shield());
    t.emplace("grenade", Grenade());
    t.emplace("bat", Bat());
    // Ammunition.
    t.emplace("ammo", Bullets());
    t.emplace("ammo_shells", Shells());
    t.emplace("ammo_arrows", Arrows());
    t.emplace("ammo_grenades", Grenades());
    // The head-up display, counters and screens.
    t.emplace("crosshair", Crosshair());
    t.emplace("life_bar", LifeBar());
    t.emplace("life_bar_back", LifeBarBack());
    t.emplace("heart", Heart());
    t.emplace("panel", Panel());
    t.emplace("coin", Coin());
    t.emplace("star", Star());
    t.emplace("skull", Skull());
    t.emplace("clock", Clock());
    t.emplace("target", Target());
    t.emplace("flashlight", Flashlight());
    t.emplace("pause", Pause());
    t.emplace("play", Play());
    t.emplace("close", Close());
    // Quarter turns go counter-clockwise from the right, so 1 is up, 2 is left and 3 is down.
    t.emplace("arrow_right", Sprite{1.0f, ArrowRight()});
    t.emplace("arrow_up", Sprite{1.0f, Turned(ArrowRight(), 1)});
    t.emplace("arrow_left", Sprite{1.0f, Turned(ArrowRight(), 2)});
    t.emplace("arrow_down", Sprite{1.0f, Turned(ArrowRight(), 3)});
    return t;
}

}  // namespace

const SpriteTable& SpriteCatalogue() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. The language makes this initialisation happen once even when several
    // threads call at the same time.
    static const SpriteTable table = Build();
    return table;
}

}  // namespace engine
