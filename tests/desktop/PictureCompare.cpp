#include "tests/desktop/PictureCompare.h"

#include <algorithm>
#include <cstdlib>

namespace desktop::test {
namespace {

// True when the pixel at index i of `a` and the one at index j of `b` are within `channel`.
bool Close(const std::vector<png_byte>& a, std::size_t i, const std::vector<png_byte>& b, std::size_t j, int channel) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (std::abs(static_cast<int>(a[i * 3 + k]) - static_cast<int>(b[j * 3 + k])) > channel) return false;
    }
    return true;
}

// True when the pixel of `from` at x, y has a close one within `reach` of the same spot in `in`.
bool FoundNearby(const Picture& from, const Picture& in, int x, int y, const Tolerance& tolerance) {
    const auto width = static_cast<int>(from.width);
    const auto height = static_cast<int>(from.height);
    const auto at = static_cast<std::size_t>(y) * from.width + static_cast<std::size_t>(x);
    for (int dy = -tolerance.reach; dy <= tolerance.reach; ++dy) {
        for (int dx = -tolerance.reach; dx <= tolerance.reach; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const auto there = static_cast<std::size_t>(ny) * from.width + static_cast<std::size_t>(nx);
            if (Close(from.pixels, at, in.pixels, there, tolerance.channel)) return true;
        }
    }
    return false;
}

}  // namespace

Comparison ComparePictures(const Picture& reference, const Picture& screenshot, const Tolerance& tolerance) {
    Comparison result;
    result.sameSize = reference.width == screenshot.width && reference.height == screenshot.height &&
                      reference.pixels.size() == screenshot.pixels.size() && !reference.pixels.empty();
    if (!result.sameSize) return result;
    result.pixels = static_cast<std::size_t>(reference.width) * reference.height;
    result.diff.resize(result.pixels * 4);
    for (unsigned y = 0; y < reference.height; ++y) {
        for (unsigned x = 0; x < reference.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * reference.width + x;
            const auto ix = static_cast<int>(x), iy = static_cast<int>(y);
            // Most pixels are equal; only the others need their neighbourhoods searched.
            const bool differs = !Close(reference.pixels, i, screenshot.pixels, i, tolerance.channel) &&
                                 (!FoundNearby(reference, screenshot, ix, iy, tolerance) ||
                                  !FoundNearby(screenshot, reference, ix, iy, tolerance));
            std::uint8_t* out = &result.diff[i * 4];
            if (differs) {
                ++result.differing;
                out[0] = 255;
                out[1] = 0;
                out[2] = 0;
            } else {
                for (std::size_t k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(screenshot.pixels[i * 3 + k] / 2);
            }
            out[3] = 255;
        }
    }
    return result;
}

}  // namespace desktop::test
