// HUD number formatting: at least two digits, sign before the padding.
#include "engine/math/Text.h"

#include <limits>

#include <gtest/gtest.h>

namespace engine::math {
namespace {

TEST(TwoDigits, PadsToTwoDigitsWithTheSignInFront) {
    // The sign does not count as a digit, so -1 becomes -01. The smallest int has no positive
    // counterpart, and negating it as an int would overflow.
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"},      {5, "05"},
                 {42, "42"},     {123, "123"},
                 {-1, "-01"},    {-42, "-42"},
                 {-123, "-123"}, {std::numeric_limits<int>::min(), "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(TwoDigits(c.value), c.text) << c.value;
}

TEST(FormatClock, JoinsMinutesAndSeconds) {
    EXPECT_EQ(FormatClock(3, 7), "03:07");
    EXPECT_EQ(FormatClock(0, 0), "00:00");
    // Minutes are neither carried into hours nor cut to two digits.
    EXPECT_EQ(FormatClock(125, 59), "125:59");
}

}  // namespace
}  // namespace engine::math
