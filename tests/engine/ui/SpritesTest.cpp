// The sprites drawn as shapes (engine/ui/Sprites.h): every picture of the catalogue stays inside
// its element, keeps its proportions, takes the element's colour where it is tinted, is cut (not
// squeezed) by a fill amount, and a name the catalogue lacks is an empty frame with one warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Sprites.h"

namespace engine {
namespace {

struct Bounds {
    Vec2 lo{1e9f}, hi{-1e9f};
    Vec2 size() const { return hi - lo; }
};
Bounds BoundsOf(const VertexStream& stream, std::size_t first = 0) {
    Bounds b;
    for (std::size_t i = first; i < stream.size(); ++i) {
        b.lo = glm::min(b.lo, Vec2(stream[i].position));
        b.hi = glm::max(b.hi, Vec2(stream[i].position));
    }
    return b;
}
// The area the triangles cover, counting overlaps twice (positions in the stream's units).
float Area(const VertexStream& stream) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        const Vec2 a{stream[i].position}, b{stream[i + 1].position}, c{stream[i + 2].position};
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}
// An element of `width` × `height` canvas pixels centred on the canvas (y up).
SpritePlacement On(float width, float height, Color tint = {1.0f, 1.0f, 1.0f, 1.0f}) {
    SpritePlacement place;
    place.topLeft = {-0.5f * width, 0.5f * height};
    place.bottomRight = {0.5f * width, -0.5f * height};
    place.tint = tint;
    return place;
}

class SpritesTest : public ::testing::Test {
protected:
    SpritesTest() {
        Statics::ResetAll();
        Log::Clear();
    }
};

// Every entry draws whole triangles inside its element, whatever the element's shape.
TEST_F(SpritesTest, EveryPictureOfTheCatalogueStaysInsideItsElement) {
    ASSERT_GE(SpriteNames().size(), 30u);
    for (const std::string_view name : SpriteNames()) {
        SCOPED_TRACE(std::string(name));
        for (const Vec2 size : {Vec2{64.0f, 64.0f}, Vec2{200.0f, 40.0f}, Vec2{40.0f, 120.0f}}) {
            VertexStream stream;
            AppendSprite(stream, *FindSprite(name), On(size.x, size.y));
            ASSERT_FALSE(stream.empty());
            EXPECT_EQ(stream.size() % 3, 0u);
            const Bounds b = BoundsOf(stream);
            EXPECT_GE(b.lo.x, -0.5f * size.x - 0.01f);
            EXPECT_LE(b.hi.x, 0.5f * size.x + 0.01f);
            EXPECT_GE(b.lo.y, -0.5f * size.y - 0.01f);
            EXPECT_LE(b.hi.y, 0.5f * size.y + 0.01f);
            for (const UiVertex& v : stream) {
                EXPECT_GE(std::min(v.uv0.x, v.uv0.y), -0.001f);
                EXPECT_LE(std::max(v.uv0.x, v.uv0.y), 1.001f);
            }
        }
    }
    EXPECT_EQ(Log::ProblemCount(), 0u);
}

TEST_F(SpritesTest, APictureKeepsItsProportionsAndAPlateFillsTheElement) {
    // The coin is round: on a wide element it stays a circle in the middle.
    VertexStream coin;
    AppendSprite(coin, *FindSprite("coin"), On(200.0f, 100.0f));
    const Bounds round = BoundsOf(coin);
    EXPECT_NEAR(round.size().x, round.size().y, 1.0f);
    EXPECT_NEAR(round.size().y, 84.0f, 1.0f) << "radius 0.42 of the height";
    EXPECT_NEAR(round.lo.x + round.hi.x, 0.0f, 0.01f) << "centred";

    // The lock's plate covers the whole element it is laid on, so that it hides a button there.
    VertexStream lock;
    AppendSprite(lock, *FindSprite("lock"), On(100.0f, 44.0f));
    const Bounds plate = BoundsOf(lock);
    EXPECT_FLOAT_EQ(plate.size().x, 100.0f);
    EXPECT_FLOAT_EQ(plate.size().y, 44.0f);

    // A window stream (y down) draws the same picture upside up: the shackle stays on top.
    SpritePlacement window;
    window.topLeft = {0.0f, 0.0f};
    window.bottomRight = {64.0f, 64.0f};
    VertexStream canvasLock, windowLock;
    AppendSprite(canvasLock, *FindSprite("lock"), On(64.0f, 64.0f));
    AppendSprite(windowLock, *FindSprite("lock"), window);
    ASSERT_EQ(canvasLock.size(), windowLock.size());
    for (std::size_t i = 0; i < canvasLock.size(); ++i) {
        EXPECT_NEAR(windowLock[i].position.y, 32.0f - canvasLock[i].position.y, 0.001f) << i;
    }
}

TEST_F(SpritesTest, TintedShapesTakeTheElementsColourAndEveryShapeItsOpacity) {
    const Color red{1.0f, 0.0f, 0.0f, 0.5f};
    VertexStream plain, tinted;
    AppendSprite(plain, *FindSprite("lock"), On(64.0f, 64.0f));
    AppendSprite(tinted, *FindSprite("lock"), On(64.0f, 64.0f, red));
    ASSERT_EQ(plain.size(), tinted.size());
    bool recoloured = false, kept = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const Color p = plain[i].color, t = tinted[i].color;
        EXPECT_FLOAT_EQ(t.a, 0.5f * p.a) << "the element's opacity fades every shape";
        if (p.g > 0.0f && t.g == 0.0f) recoloured = true;  // the lock's body, in red
        if (p.g > 0.0f && t.g == p.g) kept = true;         // the shackle and key hole keep theirs
    }
    EXPECT_TRUE(recoloured);
    EXPECT_TRUE(kept);

    // A faint picture leaves its plate as it is; none leaves the plate alone.
    SpritePlacement faint = On(64.0f, 64.0f);
    faint.pictureAlpha = 0.25f;
    VertexStream video;
    AppendSprite(video, *FindSprite("video"), faint);
    EXPECT_FLOAT_EQ(video.front().color.a, 1.0f) << "the plate";
    EXPECT_FLOAT_EQ(video.back().color.a, 0.25f) << "the play mark";
    faint.pictureAlpha = 0.0f;
    VertexStream plate;
    AppendSprite(plate, *FindSprite("video"), faint);
    EXPECT_EQ(plate.size(), 6u);
}

TEST_F(SpritesTest, AFillAmountCutsThePictureAndKeepsItsLeftPart) {
    struct Case {
        float cut;       // canvas x of the cut, on an element from -100 to 100
        float keptArea;  // of the 200 × 20 bar
    };
    const Case cases[] = {{100.0f, 4000.0f}, {0.0f, 2000.0f}, {-50.0f, 1000.0f}, {-100.0f, 0.0f}, {150.0f, 4000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        VertexStream bar;
        AppendSprite(bar, *FindSprite("life_bar"), On(200.0f, 20.0f));
        const float whole = Area(bar);
        CutRightOf(bar, 0, c.cut);
        EXPECT_EQ(bar.size() % 3, 0u);
        for (const UiVertex& v : bar) EXPECT_LE(v.position.x, c.cut + 0.001f);
        // The bar is three layers: its colour, a light and a dark stripe over part of its height.
        EXPECT_NEAR(Area(bar) / whole, c.keptArea / 4000.0f, 0.001f);
    }

    // A ring cut through its middle keeps the vertices it had left of the cut, and only the
    // triangles from `first` on are cut.
    VertexStream stream;
    AppendSprite(stream, *FindSprite("coin"), On(64.0f, 64.0f));
    const std::size_t first = stream.size();
    AppendSprite(stream, *FindSprite("coin"), On(64.0f, 64.0f));
    CutRightOf(stream, first, 0.0f);
    EXPECT_GT(BoundsOf(stream).hi.x, 20.0f) << "the first coin is whole";
    EXPECT_LE(BoundsOf(stream, first).hi.x, 0.001f);
    EXPECT_NEAR(BoundsOf(stream, first).lo.x, -0.42f * 64.0f, 0.5f);
}

TEST_F(SpritesTest, AnUnknownNameIsAnEmptyFrameWithOneWarningPerName) {
    const Sprite& first = SpriteOrUnknown("no_such_icon");
    EXPECT_EQ(&first, &UnknownSprite());
    SpriteOrUnknown("no_such_icon");
    SpriteOrUnknown("lock");
    ASSERT_EQ(Log::Lines().size(), 1u) << "one line per name, none for a known one";
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(Log::Lines()[0].text.find("\"no_such_icon\""), std::string::npos);
    SpriteOrUnknown("another_missing_icon");
    EXPECT_EQ(Log::Lines().size(), 2u);

    // A new run warns again.
    Statics::ResetAll();
    Log::Clear();
    SpriteOrUnknown("no_such_icon");
    EXPECT_EQ(Log::Lines().size(), 1u);

    // The frame is a neutral square that fills a square element with no text.
    VertexStream frame;
    AppendSprite(frame, UnknownSprite(), On(64.0f, 64.0f));
    const Bounds b = BoundsOf(frame);
    EXPECT_NEAR(b.size().x, b.size().y, 0.01f);
    EXPECT_GT(b.size().x, 40.0f);
    EXPECT_EQ(FindSprite("no_such_icon"), nullptr);
}

}  // namespace
}  // namespace engine
