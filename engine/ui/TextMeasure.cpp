#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr float kNarrow = 0.55f;      // font sizes per narrow character
constexpr float kWide = 1.0f;         // font sizes per wide character
constexpr float kLineHeight = 1.18f;  // font sizes per line

// The code point starting at text[i] (advancing i past it); a stray byte is itself.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) > text.size()) return lead;
    std::uint32_t code = lead & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) return lead;
        code = (code << 6) | (next & 0x3Fu);
        ++i;
    }
    return code;
}

// Characters drawn one font size wide: Hangul Jamo, the CJK blocks (radicals to Yi), Hangul
// syllables, compatibility ideographs, full-width forms and the supplementary ideographs.
bool Wide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

Vec2 EstimateTextSize(std::string_view text, int pixelSize) {
    const auto size = static_cast<float>(std::max(pixelSize, 0));
    float widest = 0.0f, line = 0.0f;
    int lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t c = NextCodePoint(text, i);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        line += (Wide(c) ? kWide : kNarrow) * size;
    }
    return {std::max(widest, line), static_cast<float>(lines) * kLineHeight * size};
}

}  // namespace engine
