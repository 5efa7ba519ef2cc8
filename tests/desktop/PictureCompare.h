// Comparing a screenshot with its reference within a tolerance that lets the software
// rasteriser's own noise through (an edge or a one-pixel outline drawn one pixel over, a slightly
// different anti-aliasing, a colour off by a few steps) and catches what a player would see as
// wrong (a button moved, a text missing, a screen of another colour).
//
// A pixel counts as differing when every pixel within `reach` of the same spot in the other
// picture is further than `channel` away in some channel, looked at both ways (a pixel of the
// reference missing from the screenshot, or one of the screenshot missing from the reference).
// The pictures match when at most `share` of their pixels differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/desktop/SmokeRun.h"

namespace desktop::test {

/// How far a screenshot may stray from its reference.
struct Tolerance {
    int channel = 32;       ///< largest difference of one channel (0..255) that still matches
    int reach = 1;          ///< pixels: a pixel matches one this close in the other picture (>= 0)
    double share = 0.001;   ///< largest share (0..1) of differing pixels of a match
};

/// The tolerance of the screenshot tests: 0.1 % of the pixels (about 920 of 1280 × 720), where
/// moving one button by 16 pixels makes about 0.3 % differ and the two software rasterisers of
/// Mesa (llvmpipe, softpipe) differ by about 0.03 % on the same frame.
inline constexpr Tolerance kScreenshotTolerance{};

/// What a comparison found.
struct Comparison {
    bool sameSize = false;           ///< both pictures have the same width and height
    std::size_t pixels = 0;          ///< pixels compared (width × height)
    std::size_t differing = 0;       ///< pixels that differ beyond the tolerance
    std::vector<std::uint8_t> diff;  ///< RGBA of the size: the screenshot at half brightness, differing pixels red

    /// The share of differing pixels (1 when the sizes differ).
    double share() const { return sameSize && pixels > 0 ? static_cast<double>(differing) / static_cast<double>(pixels) : 1.0; }
    /// True when the pictures match within the tolerance.
    bool Matches(const Tolerance& tolerance) const { return sameSize && share() <= tolerance.share; }
};

/// Compares a screenshot with its reference (both RGB, as ReadPng gives them).
Comparison ComparePictures(const Picture& reference, const Picture& screenshot, const Tolerance& tolerance);

}  // namespace desktop::test
