// Colour blending: clamped per channel, alpha included.
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine::math {
namespace {

TEST(ColorLerp, BlendsEveryChannelWithAClampedFactor) {
    EXPECT_EQ(Lerp(kClear, kWhite, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Lerp(kRed, kGreen, 2.0f), kGreen);
    EXPECT_EQ(Lerp(kRed, kGreen, -1.0f), kRed);
    EXPECT_EQ(LerpUnclamped(kBlack, kYellow, 2.0f), (Color{2.0f, 2.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace engine::math
