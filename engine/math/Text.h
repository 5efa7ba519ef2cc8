// engine/math/Text.h: number formatting for the HUD (timers, health).
#pragma once

#include <string>

namespace engine::math {

/// `value` in decimal with at least two digits, a minus sign before the digits for
/// negatives: 5 -> "05", 123 -> "123", -1 -> "-01".
std::string TwoDigits(int value);
/// "MM:SS" from whole minutes and seconds, each through TwoDigits: (3, 7) -> "03:07".
std::string FormatClock(int minutes, int seconds);

}  // namespace engine::math
