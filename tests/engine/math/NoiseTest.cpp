// Gradient noise: bounded, smooth, varied and the same on every run.
#include "engine/math/Noise.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace engine::math {
namespace {

TEST(PerlinNoise, StaysInZeroToOneAndCoversMostOfIt) {
    float lo = 1.0f;
    float hi = 0.0f;
    // Seeds up to 65535 as x and game time as y, as the weather uses it.
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 400; ++j) {
            const float x = static_cast<float>(i) * 163.7f + 0.31f;
            const float y = static_cast<float>(j) * 0.0731f;
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, IsSmoothInTime) {
    float previous = PerlinNoise(1234.5f, 0.0f);
    for (int frame = 1; frame < 600; ++frame) {
        const float n = PerlinNoise(1234.5f, static_cast<float>(frame) / 60.0f);
        ASSERT_LT(std::fabs(n - previous), 0.1f) << "jump at frame " << frame;
        previous = n;
    }
}

TEST(PerlinNoise, GivesPinnedValues) {
    // Replays and the determinism hash depend on these staying put across builds.
    EXPECT_NEAR(PerlinNoise(0.3f, 0.7f), 0.5f + 0.5f * -0.427569032f, 1e-6f);
    EXPECT_NEAR(PerlinNoise(12345.25f, 3.5f), 0.5f + 0.5f * -0.158158958f, 1e-6f);
    EXPECT_NEAR(PerlinNoise(-2.75f, 100.125f), 0.5f + 0.5f * -0.267878979f, 1e-6f);
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, 7.0f), 0.5f);  // lattice points are 0.5
    EXPECT_NE(PerlinNoise(3.5f, 7.5f), PerlinNoise(4.5f, 7.5f));
}

}  // namespace
}  // namespace engine::math
