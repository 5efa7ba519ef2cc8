// Scalar helpers: the wrapping, rounding and stepping rules the game's logic leans on.
#include "engine/math/Scalar.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine::math {
namespace {

// Angles are in degrees and need not lie within one turn: the rows include 720 and negative
// values. delta is target minus current after wrapping.
struct AngleCase {
    float current, target, delta;
};

TEST(DeltaAngle, IsTheShortestSignedDifferenceInMinus180To180) {
    // A half turn comes out as +180 whichever way it is asked: 0 to 180, 180 to 0 and 0 to -180
    // all expect 180. One degree further, 0 to 181, flips to -179. The last row catches a tiny
    // negative difference that wraps to nearly 360.
    const AngleCase cases[] = {
        {350.0f, 10.0f, 20.0f},    {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {180.0f, 0.0f, 180.0f},    {0.0f, -180.0f, 180.0f}, {0.0f, 181.0f, -179.0f},
        {-170.0f, 170.0f, -20.0f}, {720.0f, 30.0f, 30.0f},  {45.0f, 45.0f, 0.0f},
        {0.0f, -1e-6f, -1e-6f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << "from " << c.current << " to " << c.target;
    }
}

TEST(FMod, KeepsTheSignOfTheDividend) {
    EXPECT_FLOAT_EQ(FMod(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(FMod(-370.0f, 360.0f), -10.0f);
    EXPECT_FLOAT_EQ(FMod(-10.0f, 360.0f), -10.0f);
    // The sign of the divisor plays no part, as with std::fmod.
    EXPECT_FLOAT_EQ(FMod(370.0f, -360.0f), 10.0f);
}

TEST(Repeat, WrapsIntoZeroToLength) {
    EXPECT_FLOAT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Repeat(370.0f, 360.0f), 10.0f);
    // The range is half open, so the length itself wraps to 0.
    EXPECT_FLOAT_EQ(Repeat(360.0f, 360.0f), 0.0f);
    // A tiny negative value must not come back as `length` itself.
    const float wrapped = Repeat(-1e-9f, 360.0f);
    // Floats near 360 are about 3e-5 apart, so -1e-9 + 360 rounds to exactly 360. The strict upper
    // bound below is what catches that.
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
}

TEST(RoundToInt, RoundsTiesToEven) {
    // 0.49999997 is the float just below 0.5. Adding 0.5 and truncating would round the sum up to
    // 1 and return 1 instead of 0.
    const struct {
        float value;
        int rounded;
    } cases[] = {
        {0.5f, 0},   {1.5f, 2},        {2.5f, 2},        {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {0.50000006f, 1}, {-0.6f, -1}, {99.4f, 99}, {7.0f, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

// Casting a NaN or an out-of-range float to int is undefined in C++, so these inputs have to be
// handled before the cast. NaN has no nearest limit and is expected as 0.
TEST(RoundToInt, SaturatesOutsideTheIntRange) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-kInf), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(FloorToInt(kInf), std::numeric_limits<int>::max());
}

TEST(FloorToInt, GoesDownForNegatives) {
    // A plain cast truncates towards zero and would give 0 here.
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(FloorToInt(2.999f), 2);
    EXPECT_EQ(FloorToInt(-3.0f), -3);
}

TEST(MoveTowards, StepsByAtMostMaxDeltaAndNeverOvershoots) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left and the step is 3, so the result is the target, not 12.
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(MoveTowards(11.0f, 10.0f, 3.0f), 10.0f);
    // Settling a speed at 12/s in 60 Hz steps lands exactly on the target.
    float speed = 0.0f;
    // Each step is 0.2, so 7 is reached after about 35 frames and the rest check that it stays
    // there. Repeated adding of 0.2 gathers rounding error, so the exact comparison holds only if
    // the last step returns the target itself.
    for (int frame = 0; frame < 200; ++frame) speed = MoveTowards(speed, 7.0f, 12.0f / 60.0f);
    EXPECT_EQ(speed, 7.0f);
}

TEST(Lerp, ClampsTheFactorWhileLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would divide 0 by 0; the expected answer is 0, not NaN.
    EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Clamp, LimitsToTheRange) {
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(Clamp(-5.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Clamp(7, 1, 3), 3);
    EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);
}

TEST(Approximately, ToleratesRoundingButNotRealDifferences) {
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // The tolerance has to grow with the values, as 0.5 is only 5e-7 of a million. Near zero a
    // relative tolerance shrinks to nothing, so an absolute floor is needed that accepts 1e-7 and
    // still rejects 1e-4.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-4f));
}

}  // namespace
}  // namespace engine::math
