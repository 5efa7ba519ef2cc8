// Vector helpers: the zero-length guards, reciprocal of 0, stepping and angles.
#include "engine/math/Vector.h"

#include <cmath>

#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Constants.h"

namespace engine::math {
namespace {

using test::VecNear;

TEST(Normalized, GivesUnitLengthAndZeroForDegenerateVectors) {
    EXPECT_PRED_FORMAT3(VecNear, Normalized(Vec3(3.0f, 0.0f, 4.0f)), Vec3(0.6f, 0.0f, 0.8f), 1e-6f);
    EXPECT_EQ(Normalized(kZero), kZero);
    // The cut-off for a degenerate vector lies between this length, 1e-6, and the 2e-5 below,
    // which must still normalize.
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0.0f, 0.0f)), kZero);
    // Every ordered comparison with NaN is false, so a guard that only asks whether the length is
    // too small would let this through. The test has to be whether the length is large enough.
    EXPECT_EQ(Normalized(Vec3(std::nanf(""), 0.0f, 0.0f)), kZero);
    EXPECT_NEAR(Magnitude(Normalized(Vec3(2e-5f, 0.0f, 0.0f))), 1.0f, 1e-6f);
}

TEST(Reciprocal, InvertsEachComponentAndKeepsZeroAtZero) {
    // Tolerance 0 works because these reciprocals are exact in binary. The zero component must
    // stay 0 where a plain division would give infinity.
    EXPECT_PRED_FORMAT3(VecNear, Reciprocal(Vec3(2.0f, -4.0f, 0.0f)), Vec3(0.5f, -0.25f, 0.0f),
                        0.0f);
}

TEST(VectorBasics, FollowTheGameFrame) {
    // The order of the operands fixes the handedness: swapping them would give -kRight.
    EXPECT_EQ(Cross(kUp, kForward), kRight);
    EXPECT_FLOAT_EQ(Dot(Vec3(1.0f, 2.0f, 3.0f), Vec3(4.0f, 5.0f, 6.0f)), 32.0f);
    EXPECT_FLOAT_EQ(Distance(Vec3(1.0f, 1.0f, 1.0f), Vec3(1.0f, 4.0f, 5.0f)), 5.0f);
    EXPECT_EQ(Scale(Vec3(1.0f, 2.0f, 3.0f), Vec3(2.0f, 0.5f, -1.0f)), Vec3(2.0f, 1.0f, -3.0f));
}

TEST(MoveTowardsVec3, StepsAlongTheLineByAtMostMaxDistance) {
    // The target is 5 away, so a step of 1 covers a fifth of each component.
    EXPECT_PRED_FORMAT3(VecNear, MoveTowards(kZero, Vec3(0.0f, 3.0f, 4.0f), 1.0f),
                        Vec3(0.0f, 0.6f, 0.8f), 1e-6f);
    // A step equal to the distance, or longer, returns the target exactly.
    EXPECT_EQ(MoveTowards(kZero, Vec3(0.0f, 3.0f, 4.0f), 5.0f), Vec3(0.0f, 3.0f, 4.0f));
    EXPECT_EQ(MoveTowards(kZero, Vec3(0.0f, 3.0f, 4.0f), 50.0f), Vec3(0.0f, 3.0f, 4.0f));
    // Start and target coincide, so there is no direction to normalize and the distance must not
    // be divided by.
    EXPECT_EQ(MoveTowards(kOne, kOne, 0.0f), kOne);
    // Small steps (the roll's dt x 0.05) end exactly on the target.
    Vec3 p = kZero;
    // The distance is about 0.0224, so the 28th step arrives and the remaining frames check that
    // the point does not jitter around the target.
    for (int frame = 0; frame < 1000; ++frame)
        p = MoveTowards(p, Vec3(0.01f, 0.0f, 0.02f), 0.0008f);
    EXPECT_EQ(p, Vec3(0.01f, 0.0f, 0.02f));
}

TEST(LerpVec3, ClampsTheFactor) {
    EXPECT_EQ(Lerp(kZero, Vec3(2.0f), 0.5f), Vec3(1.0f));
    EXPECT_EQ(Lerp(kZero, Vec3(2.0f), 4.0f), Vec3(2.0f));
    EXPECT_EQ(Lerp(kZero, Vec3(2.0f), -4.0f), kZero);
}

TEST(Angle, IsUnsignedDegreesAndPreciseForNearlyParallelVectors) {
    EXPECT_NEAR(Angle(kForward, kRight), 90.0f, 1e-5f);
    // Swapping the arguments does not change the sign.
    EXPECT_NEAR(Angle(kRight, kForward), 90.0f, 1e-5f);
    EXPECT_NEAR(Angle(kForward, -kForward), 180.0f, 1e-5f);
    EXPECT_NEAR(Angle(Vec3(2.0f, 0.0f, 2.0f), kForward), 45.0f, 1e-5f);
    // A zero vector has no direction; the expected angle is 0, not NaN.
    EXPECT_EQ(Angle(kZero, kForward), 0.0f);
    // 0.01 degree apart: acos of the dot product would read 0 or a coarse value here.
    const float tiny = 0.01f * 3.14159265f / 180.0f;
    EXPECT_NEAR(Angle(kForward, Vec3(std::sin(tiny), 0.0f, std::cos(tiny))), 0.01f, 1e-4f);
}

TEST(HorizontalAngle, IgnoresHeight) {
    // A target high above and to the right is 45 degrees off in the horizontal plane.
    EXPECT_NEAR(HorizontalAngle(kForward, Vec3(1.0f, 50.0f, 1.0f)), 45.0f, 1e-4f);
    EXPECT_NEAR(HorizontalAngle(Vec3(0.0f, -3.0f, 1.0f), Vec3(-1.0f, 0.0f, 0.0f)), 90.0f, 1e-4f);
    // Without its height kUp has no length left, so this falls under the same zero-vector rule as
    // Angle.
    EXPECT_EQ(HorizontalAngle(kUp, kForward), 0.0f);
}

TEST(ProjectOnPlane, RemovesTheNormalComponent) {
    // The normal need not have unit length. Here the dot product is 10 and the squared length 25,
    // so 10/25 of the normal, (0, 2, 0), is removed.
    EXPECT_PRED_FORMAT3(VecNear, ProjectOnPlane(Vec3(1.0f, 2.0f, 3.0f), Vec3(0.0f, 5.0f, 0.0f)),
                        Vec3(1.0f, 0.0f, 3.0f), 1e-6f);
    // A zero normal defines no plane and would divide by zero, so the vector comes back unchanged.
    EXPECT_EQ(ProjectOnPlane(Vec3(1.0f, 2.0f, 3.0f), kZero), Vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace engine::math
