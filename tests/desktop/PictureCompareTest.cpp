// The comparison of screenshots with their references: what the rasteriser's noise looks like
// passes, what a player would see as changed does not.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/desktop/PictureCompare.h"

namespace {

using desktop::test::Comparison;
using desktop::test::ComparePictures;
using desktop::test::Picture;
using desktop::test::Tolerance;

// Draws small grey pictures and checks what ComparePictures counts, shares and paints for pairs of
// them. WithButton puts a button at a chosen place and Empty gives the background alone at the
// same size, so a screenshot differs from its reference in one known way. Comparisons use the
// default Tolerance (32 steps of a channel, 1 pixel of reach) unless a test passes its own. The
// greys sit around that limit: background 20 and button 60 lie 40 apart, so a lost button counts.
constexpr unsigned kW = 160;
constexpr unsigned kH = 90;

// A dark picture with a grey 40 × 20 button outlined in light grey, its top-left corner at
// (left, top); `shade` is added to every channel.
Picture WithButton(int left, int top, int shade = 0, bool outline = true) {
    Picture p;
    p.width = kW;
    p.height = kH;
    p.pixels.assign(static_cast<std::size_t>(kW) * kH * 3, static_cast<png_byte>(20 + shade));
    for (int y = top; y < top + 20; ++y) {
        for (int x = left; x < left + 40; ++x) {
            const bool edge = y == top || y == top + 19 || x == left || x == left + 39;
            const int value = (edge && outline ? 180 : 60) + shade;
            // Nothing is clipped here: the button has to fit the picture (left 0 to 120, top 0 to
            // 70), or the index lands in a neighbouring row or past the end.
            for (std::size_t k = 0; k < 3; ++k) p.pixels[(static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 3 + k] = static_cast<png_byte>(value);
        }
    }
    return p;
}

Picture Empty() {
    Picture p = WithButton(0, 0);
    p.pixels.assign(p.pixels.size(), 20);
    return p;
}

TEST(PictureCompare, CountsOnlyWhatMovedOrChangedBeyondTheNoise) {
    const Picture reference = WithButton(60, 30);
    // Both bounds are inclusive. With shade 60 the new background (80) is within 32 of the old
    // button (60), but the outline keeps them two pixels apart, out of reach, so all 14400 pixels
    // count. The 8-pixel move gives 348: 158 in each uncovered or covered strip, 16 in each
    // displaced side edge.
    const struct {
        const char* what;
        Picture screenshot;
        std::size_t atLeast;
        std::size_t atMost;
    } cases[] = {
        {"the same picture", WithButton(60, 30), 0, 0},
        {"the button one pixel over (an edge rasterised differently)", WithButton(61, 29), 0, 0},
        {"every colour a little off", WithButton(60, 30, 20), 0, 0},
        {"the outline missing along its 40 + 40 + 18 + 18 pixels", WithButton(60, 30, 0, false), 116, 116},
        {"every colour far off", WithButton(60, 30, 60), kW * kH, kW * kH},
        {"the button 8 pixels to the right", WithButton(68, 30), 300, 400},
        {"the button gone", Empty(), 40 * 20, 40 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Comparison comparison = ComparePictures(reference, c.screenshot, Tolerance{});
        ASSERT_TRUE(comparison.sameSize);
        EXPECT_EQ(comparison.pixels, static_cast<std::size_t>(kW) * kH);
        EXPECT_GE(comparison.differing, c.atLeast);
        EXPECT_LE(comparison.differing, c.atMost);
    }
}

TEST(PictureCompare, MatchesUpToTheShareOfDifferingPixels) {
    const Picture reference = WithButton(60, 30);
    const Comparison moved = ComparePictures(reference, WithButton(68, 30), Tolerance{});
    const double share = moved.share();
    // Matches reads only the share of the tolerance passed to it; channel and reach did their work
    // in ComparePictures. The limit is inclusive, so the exact share (348 / 14400, about 0.024)
    // still matches.
    EXPECT_TRUE(moved.Matches(Tolerance{32, 1, share}));
    EXPECT_FALSE(moved.Matches(Tolerance{32, 1, 0.99 * share}));
    // A wider reach takes the move for noise.
    EXPECT_EQ(ComparePictures(reference, WithButton(68, 30), Tolerance{32, 8, 0.0}).differing, 0u);
}

TEST(PictureCompare, PicturesOfAnotherSizeOrNoneNeverMatch) {
    const Picture reference = WithButton(60, 30);
    Picture smaller = reference;
    smaller.height = kH - 1;
    smaller.pixels.resize(static_cast<std::size_t>(kW) * (kH - 1) * 3);
    for (const Picture& other : {smaller, Picture{}}) {
        const Comparison comparison = ComparePictures(reference, other, Tolerance{});
        EXPECT_FALSE(comparison.sameSize);
        EXPECT_EQ(comparison.share(), 1.0);
        // Even a tolerance of 1.0, which the share of 1 would satisfy, fails, because Matches asks
        // for sameSize first.
        EXPECT_FALSE(comparison.Matches(Tolerance{32, 1, 1.0}));
    }
    // Two empty pictures agree in size, yet sameSize stays false when there are no pixels, so a
    // picture that holds nothing cannot pass as a match.
    EXPECT_FALSE(ComparePictures(Picture{}, Picture{}, Tolerance{}).Matches(Tolerance{32, 1, 1.0}));
}

TEST(PictureCompare, TheDiffShowsDifferingPixelsRedOverTheScreenshotDimmed) {
    const Comparison comparison = ComparePictures(WithButton(60, 30), Empty(), Tolerance{});
    // Asserted rather than expected, since the lambda below indexes the vector without a check.
    ASSERT_EQ(comparison.diff.size(), static_cast<std::size_t>(kW) * kH * 4);
    auto pixel = [&](unsigned x, unsigned y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        return std::vector<int>{comparison.diff[i], comparison.diff[i + 1], comparison.diff[i + 2], comparison.diff[i + 3]};
    };
    EXPECT_EQ(pixel(70, 40), (std::vector<int>{255, 0, 0, 255})) << "inside the button that is gone";
    EXPECT_EQ(pixel(5, 5), (std::vector<int>{10, 10, 10, 255})) << "the background, at half its brightness";
}

}  // namespace
