/*
 * Turns a sprite's list of shapes into coloured triangles at the end of a vertex stream, and trims
 * such triangles at a vertical line. Lookup by name goes through the catalogue, and a miss yields
 * a built-in placeholder plus one warning per name. For each shape the painter first chooses the
 * frame and colour, then emits vertices that read both from its members, so these must be set
 * before any geometry is produced. Trimming works on plain triangles, three vertices each, so it
 * runs after the shapes have been appended.
 */
#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/SpriteCatalogue.h"

namespace engine {
namespace {

// The names already warned about in this run.
std::set<std::string, std::less<>>& WarnedNames() {
    // The transparent comparator lets a string_view be looked up without building a string.
    static std::set<std::string, std::less<>> names;
    return names;
}
// The comma expression gives the call a value, so that the reset handler is registered during
// static initialisation. After a reset each missing name warns once more.
const bool staticsRegistered = (Statics::OnReset([] { WarnedNames().clear(); }), true);

// A unit square laid on a rectangle of the stream: a unit point's place, and which way is up.
struct Frame {
    Vec2 origin{0.0f};  // where the unit square's (0, 0) lands
    Vec2 extent{0.0f};  // the stream offset of its (1, 1) from there
    float height() const { return std::fabs(extent.y); }
    // A negative y extent means the bottom lies at a smaller y than the top, so up is +1 there and
    // -1 in a y-down stream.
    float up() const { return extent.y < 0.0f ? 1.0f : -1.0f; }  // the stream's y sign of "up"
    Vec2 At(Vec2 unit) const { return origin + unit * extent; }
};

// The largest rectangle of the aspect centred in the frame.
Frame Fitted(const Frame& whole, float aspect) {
    // Sizes are compared as absolute values because the extent is signed. Extent (200, -100) with
    // aspect 1 fits a 100 by 100 square; the signs are put back to give (100, -100), and half the
    // difference moves the origin by (50, 0).
    const float width = std::fabs(whole.extent.x), height = std::fabs(whole.extent.y);
    if (width <= 0.0f || height <= 0.0f || aspect <= 0.0f) return whole;
    const Vec2 size = width > aspect * height ? Vec2{aspect * height, height} : Vec2{width, width / aspect};
    const Vec2 sign{whole.extent.x < 0.0f ? -1.0f : 1.0f, whole.extent.y < 0.0f ? -1.0f : 1.0f};
    const Vec2 extent = size * sign;
    return {whole.origin + 0.5f * (whole.extent - extent), extent};
}

class Painter {
public:
    Painter(VertexStream& stream, const SpritePlacement& place) : stream_(stream), place_(place) {
        whole_ = {place.topLeft, place.bottomRight - place.topLeft};
    }

    void Draw(const Sprite& sprite) {
        const Frame picture = Fitted(whole_, sprite.aspect);
        for (const SpriteShape& shape : sprite.shapes) {
            const bool onPicture = shape.frame == ShapeFrame::Picture;
            // Only picture shapes are dropped at zero opacity; shapes on the whole rectangle are
            // still emitted.
            if (onPicture && place_.pictureAlpha <= 0.0f) continue;
            frame_ = onPicture ? picture : whole_;
            color_ = ColourOf(shape, onPicture ? place_.pictureAlpha : 1.0f);
            switch (shape.kind) {
                case ShapeKind::Rect: Rect(shape); break;
                case ShapeKind::Ring: Ring(shape); break;
                case ShapeKind::Triangle: Triangle(frame_.At(shape.a), frame_.At(shape.b), frame_.At(shape.c)); break;
                case ShapeKind::Line: Line(shape); break;
            }
        }
    }

private:
    Color ColourOf(const SpriteShape& shape, float alpha) const {
        const Color& t = place_.tint;
        Color c = shape.color;
        // A tinted shape multiplies all four channels, an untinted one keeps its own colour and
        // takes only the tint's alpha. Own alpha 0.5, tint alpha 0.8 and picture alpha 0.5 give
        // 0.2.
        if (shape.tint) c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
        else c.a *= t.a;
        c.a *= alpha;
        return c;
    }

    void Vertex(Vec2 p) {
        UiVertex v;
        v.position = {p.x, p.y, 0.0f};
        v.color = color_;
        const Vec2 extent = whole_.extent;
        // Measured against the whole element even for picture shapes: with x running from 100 to
        // 300, a point at 150 gets 0.25. A signed extent cancels out, so v grows downwards in
        // either y direction; a zero extent would divide by zero.
        v.uv0 = {extent.x != 0.0f ? (p.x - whole_.origin.x) / extent.x : 0.0f,
                 extent.y != 0.0f ? (p.y - whole_.origin.y) / extent.y : 0.0f};
        stream_.push_back(v);
    }
    void Triangle(Vec2 a, Vec2 b, Vec2 c) {
        Vertex(a);
        Vertex(b);
        Vertex(c);
    }
    // The corners must follow the outline in order, since the quad is split along the diagonal
    // from a to c.
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        Triangle(a, b, c);
        Triangle(c, d, a);
    }

    void Rect(const SpriteShape& s) {
        Quad(frame_.At(s.a), frame_.At({s.b.x, s.a.y}), frame_.At(s.b), frame_.At({s.a.x, s.b.y}));
    }

    void Line(const SpriteShape& s) {
        const Vec2 p = frame_.At(s.a), q = frame_.At(s.b);
        const Vec2 along = q - p;
        const float length = std::hypot(along.x, along.y);
        if (length <= 0.0f) return;
        // The perpendicular is as long as the line, so dividing by length leaves half the width:
        // size 0.1 in a frame 100 high puts each edge 5 units from the axis. The return above
        // keeps the divisor positive.
        const Vec2 side = Vec2{-along.y, along.x} * (0.5f * s.size * frame_.height() / length);
        Quad(p + side, q + side, q - side, p - side);
    }

    void Ring(const SpriteShape& s) {
        const Vec2 centre = frame_.At(s.a);
        const float outer = s.size * frame_.height();
        const float inner = std::clamp(s.inner, 0.0f, s.size) * frame_.height();
        // An arc whose end is not past its start draws nothing, and one over a full turn is capped
        // so it does not overlap itself.
        const float sweep = std::clamp(s.to - s.from, 0.0f, 360.0f);
        if (outer <= 0.0f || sweep <= 0.0f) return;
        // Rounding up keeps each step within curveStep: 90 degrees at 12 gives 8 steps of 11.25.
        // The floor of one degree limits a ring to 360 steps.
        const int steps = std::max(1, static_cast<int>(std::ceil(sweep / std::max(place_.curveStep, 1.0f))));
        auto point = [&](float radius, int step) {
            const float angle = (s.from + sweep * static_cast<float>(step) / static_cast<float>(steps)) *
                                std::numbers::pi_v<float> / 180.0f;
            return centre + Vec2{std::cos(angle) * radius, std::sin(angle) * radius * frame_.up()};
        };
        for (int i = 0; i < steps; ++i) {
            if (inner <= 0.0f) {
                Triangle(centre, point(outer, i), point(outer, i + 1));
            } else {
                Quad(point(inner, i), point(outer, i), point(outer, i + 1), point(inner, i + 1));
            }
        }
    }

    VertexStream& stream_;
    const SpritePlacement& place_;
    Frame whole_;
    Frame frame_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

// A vertex part of the way from a to b, every value between them.
UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    auto mix = [t](auto x, auto y) { return x + (y - x) * t; };
    UiVertex v = a;
    v.position = mix(a.position, b.position);
    v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)};
    v.uv0 = mix(a.uv0, b.uv0);
    v.uv1 = mix(a.uv1, b.uv1);
    v.uv2 = mix(a.uv2, b.uv2);
    v.uv3 = mix(a.uv3, b.uv3);
    return v;
}

}  // namespace

const Sprite* FindSprite(std::string_view name) {
    const auto& catalogue = SpriteCatalogue();
    const auto it = catalogue.find(name);
    return it == catalogue.end() ? nullptr : &it->second;
}

std::vector<std::string_view> SpriteNames() {
    std::vector<std::string_view> names;
    // The views point at the map's own keys, so they are valid only while those entries exist.
    for (const auto& entry : SpriteCatalogue()) names.emplace_back(entry.first);
    return names;  // the catalogue is a sorted map
}

const Sprite& UnknownSprite() {
    static const Sprite unknown = [] {
        Sprite s;
        SpriteShape frame;
        frame.kind = ShapeKind::Rect;
        frame.a = {0.1f, 0.1f};
        frame.b = {0.9f, 0.9f};
        frame.color = {0.62f, 0.62f, 0.66f, 1.0f};
        SpriteShape inside = frame;
        inside.a = {0.18f, 0.18f};
        inside.b = {0.82f, 0.82f};
        inside.color = {0.30f, 0.30f, 0.33f, 1.0f};
        // Order matters: the inner square is painted over the outer one, leaving a border 0.08
        // wide.
        s.shapes = {frame, inside};
        return s;
    }();
    return unknown;
}

const Sprite& SpriteOrUnknown(std::string_view name) {
    if (const Sprite* sprite = FindSprite(name)) return *sprite;
    auto& warned = WarnedNames();
    if (warned.find(name) == warned.end()) {
        // Stores its own copy of the name, so the caller's characters need not outlive the call.
        warned.emplace(name);
        Log::Warningf("UI: no sprite named \"{}\"; it is drawn as an empty frame", name);
    }
    return UnknownSprite();
}

void AppendSprite(VertexStream& stream, const Sprite& sprite, const SpritePlacement& place) {
    Painter(stream, place).Draw(sprite);
}

void CutRightOf(VertexStream& stream, std::size_t first, float cut) {
    if (first >= stream.size()) return;
    VertexStream kept(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(first));
    // Rounds down to whole triangles: 8 vertices after first give 6, and the 2 left over are not
    // kept.
    const std::size_t end = first + (stream.size() - first) / 3 * 3;
    for (std::size_t i = first; i < end; i += 3) {
        // The triangle's part left of the cut: a polygon of up to four corners, as a fan.
        UiVertex corners[4];
        int count = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const UiVertex& p = stream[i + k];
            const UiVertex& q = stream[i + (k + 1) % 3];
            const bool pIn = p.position.x <= cut, qIn = q.position.x <= cut;
            if (pIn) corners[count++] = p;
            // Differing sides mean differing x values, so the divisor is never zero. With the cut
            // at 30, an edge from 10 to 50 is split at 0.5.
            if (pIn != qIn) corners[count++] = Between(p, q, (cut - p.position.x) / (q.position.x - p.position.x));
        }
        // One corner inside gives three points and one triangle, two inside give four points and
        // two triangles, none inside gives nothing.
        for (int k = 1; k + 1 < count; ++k) kept.insert(kept.end(), {corners[0], corners[k], corners[k + 1]});
    }
    stream = std::move(kept);
}

}  // namespace engine
