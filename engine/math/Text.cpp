// engine/math/Text.cpp: number formatting for the HUD.
#include "engine/math/Text.h"

#include <cstdint>

#include <fmt/format.h>

namespace engine::math {

std::string TwoDigits(int value) {
    // The width pads the digits alone, so the sign goes in front of the padding; widen
    // first so that the most negative int has a magnitude.
    const std::int64_t wide = value;
    if (wide < 0) return fmt::format("-{:02}", -wide);
    return fmt::format("{:02}", wide);
}

std::string FormatClock(int minutes, int seconds) {
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace engine::math
