// Rotations in the game's frame: the Euler convention and its read-back, look and from-to
// rotations, interpolation and orbiting.
#include "engine/math/Rotation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Constants.h"
#include "engine/math/Vector.h"

namespace engine::math {
namespace {

using test::SameRotation;
using test::VecNear;

const Quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// An independent axis-angle rotation, straight from glm, to check the composition against.
Quat Turn(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

TEST(Euler, TurnsTheWorldAxesTheGameWay) {
    const struct {
        Vec3 angles, input, output;
    } cases[] = {
        {{90, 0, 0}, kForward, {0, -1, 0}},  // positive pitch looks down
        {{-90, 0, 0}, kForward, kUp},        // negative pitch looks up
        {{0, 90, 0}, kForward, kRight},      // positive yaw turns right
        {{0, 90, 0}, kRight, -kForward},
        {{0, 0, 90}, kRight, kUp},  // positive roll lifts the right side
        // The order is z, then x, then y: each case below reads differently in reverse order.
        {{90, 90, 0}, kForward, {0, -1, 0}},
        {{0, 90, 90}, kRight, kUp},
        {{90, 0, 90}, kRight, kForward},
        {{90, 90, 90}, kRight, kRight},
    };
    for (const auto& c : cases) {
        EXPECT_PRED_FORMAT3(VecNear, Euler(c.angles) * c.input, c.output, 1e-6f)
            << "Euler" << test::Show(c.angles) << " applied to " << test::Show(c.input);
    }
}

TEST(Euler, ComposesYawTimesPitchTimesRoll) {
    for (const float x : {-60.0f, 0.0f, 25.0f, 90.0f}) {
        for (const float y : {0.0f, 45.0f, 200.0f}) {
            for (const float z : {-30.0f, 0.0f, 120.0f}) {
                const Quat expected = Turn(y, kUp) * Turn(x, kRight) * Turn(z, kForward);
                EXPECT_PRED_FORMAT3(SameRotation, Euler(x, y, z), expected, 1e-6f)
                    << x << ", " << y << ", " << z;
                EXPECT_PRED_FORMAT3(SameRotation, Euler(Vec3(x, y, z)), expected, 1e-6f);
            }
        }
    }
}

TEST(EulerAngles, ReadsBackInTheFixedRanges) {
    const struct {
        Vec3 angles, readBack;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-0.1f, 0, 0}, {359.9f, 0, 0}},  // a slight upward look is 359.9, never -0.1
        {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{30, 400, -20}, {30, 40, 340}},
        {{100, 0, 0}, {80, 180, 180}},  // past straight down reads as flipped yaw and roll
        {{-100, 10, 0}, {280, 190, 180}},
        {{90, 30, 20}, {90, 10, 0}},    // at a pole, roll folds into yaw: y - z looking down
        {{270, 30, 20}, {270, 50, 0}},  // and y + z looking up
    };
    for (const auto& c : cases) {
        const Vec3 read = EulerAngles(Euler(c.angles));
        EXPECT_PRED_FORMAT3(VecNear, read, c.readBack, 2e-3f) << "Euler" << test::Show(c.angles);
    }
    // Identity reads exact, positive zeros.
    const Vec3 zero = EulerAngles(kIdentity);
    EXPECT_FALSE(std::signbit(zero.x) || std::signbit(zero.y) || std::signbit(zero.z));
}

TEST(EulerAngles, RoundTripsOverAGridIncludingThePoles) {
    const float pitches[] = {-90.0f, -89.99f, -45.0f, -1e-4f, 0.0f,   0.1f,  45.0f,
                             89.99f, 90.0f,   135.0f, 180.0f, 270.0f, 359.9f};
    const float yaws[] = {0.0f, 45.0f, 179.9f, 180.0f, 270.0f, 359.0f};
    const float rolls[] = {0.0f, 30.0f, 180.0f, 315.0f, -0.01f};
    for (const float x : pitches) {
        for (const float y : yaws) {
            for (const float z : rolls) {
                const Quat q = Euler(x, y, z);
                const Vec3 e = EulerAngles(q);
                SCOPED_TRACE(::testing::Message() << "Euler(" << x << ", " << y << ", " << z
                                                  << ") read " << test::Show(e));
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    EXPECT_LT(e[i], 360.0f);
                }
                EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f);
                EXPECT_PRED_FORMAT3(SameRotation, Euler(e), q, 2e-6f);
            }
        }
    }
}

TEST(EulerAngles, RoundTripsArbitraryRotations) {
    for (int i = 0; i < 200; ++i) {
        // Axes and angles spread over the sphere by fixed irrational steps.
        const float theta = static_cast<float>(i) * 2.399963f;
        const float height = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 200.0f;
        const float ring = std::sqrt(1.0f - height * height);
        const Vec3 axis(ring * std::cos(theta), height, ring * std::sin(theta));
        const Quat q = Turn(static_cast<float>(i) * 37.3f, axis);
        EXPECT_PRED_FORMAT3(SameRotation, Euler(EulerAngles(q)), q, 2e-6f) << "case " << i;
    }
}

TEST(AngleAxis, AcceptsAnyAxisLength) {
    EXPECT_PRED_FORMAT3(SameRotation, AngleAxis(30.0f, Vec3(0.0f, 5.0f, 0.0f)), Euler(0, 30, 0),
                        1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, AngleAxis(30.0f, kZero), kIdentity, 0.0f);
    // Positive about +x pitches forward down, as Euler does.
    EXPECT_LT((AngleAxis(10.0f, kRight) * kForward).y, 0.0f);
}

TEST(LookRotation, PointsForwardAndKeepsUpright) {
    const Vec3 directions[] = {kForward, kRight, -kForward, {1, 1, 0}, {-3, -2, 5}, {0, 0.2f, -1}};
    for (const Vec3 direction : directions) {
        const Quat q = LookRotation(direction);
        SCOPED_TRACE(test::Show(direction));
        EXPECT_PRED_FORMAT3(VecNear, q * kForward, Normalized(direction), 1e-6f);
        EXPECT_NEAR((q * kRight).y, 0.0f, 1e-6f);  // no roll: right stays level
        EXPECT_GT((q * kUp).y, 0.0f);              // and up stays up
    }
    EXPECT_PRED_FORMAT3(SameRotation, LookRotation(kForward), kIdentity, 1e-7f);
    EXPECT_PRED_FORMAT3(SameRotation, LookRotation(-kForward), Euler(0, 180, 0), 1e-6f);
}

TEST(LookRotation, HandlesACustomUpAndDegenerateForwards) {
    const Quat rolled = LookRotation(kForward, kRight);
    EXPECT_PRED_FORMAT3(VecNear, rolled * kUp, kRight, 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, LookRotation(kZero), kIdentity, 0.0f);
    // Straight along the up vector: a pure pitch from the world forward, right kept.
    EXPECT_PRED_FORMAT3(SameRotation, LookRotation(kUp), Euler(-90, 0, 0), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, LookRotation(-kUp), Euler(90, 0, 0), 1e-6f);
    // Any forward parallel to up: the shortest turn from +z onto it.
    const Vec3 slanted(1.0f, 2.0f, -3.0f);
    const Quat q = LookRotation(slanted, 2.0f * slanted);
    EXPECT_PRED_FORMAT3(VecNear, q * kForward, Normalized(slanted), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, q, FromToRotation(kForward, slanted), 1e-6f);
}

TEST(FromToRotation, TakesOneDirectionOntoAnother) {
    const struct {
        Vec3 from, to;
    } cases[] = {
        {kUp, {0, 0, -1}},
        {kUp, {0.3f, 0.9f, 0.1f}},
        {kUp, kUp},
        {{0, 2, 0}, {5, 0, 0}},  // lengths do not matter
        // Opposite directions, vertical and not.
        {kUp, -kUp},
        {-kUp, kUp},
        {kForward, -kForward},
        {kRight, -kRight},
        {{1, 2, 3}, {-2, -4, -6}},
        // Nearly opposite.
        {kUp, {1e-4f, -1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Quat q = FromToRotation(c.from, c.to);
        SCOPED_TRACE(test::Show(c.from) + " to " + test::Show(c.to));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        EXPECT_PRED_FORMAT3(VecNear, q * Normalized(c.from), Normalized(c.to), 2e-4f);
    }
    EXPECT_PRED_FORMAT3(SameRotation, FromToRotation(kZero, kUp), kIdentity, 0.0f);
    // It is the shortest rotation: the axis is perpendicular to both directions.
    EXPECT_PRED_FORMAT3(SameRotation, FromToRotation(kForward, kRight), Euler(0, 90, 0), 1e-6f);
}

TEST(Slerp, ClampsTheFactorAndTakesTheShorterArc) {
    const Quat a = kIdentity;
    const Quat b = Euler(0, 90, 0);
    EXPECT_PRED_FORMAT3(SameRotation, Slerp(a, b, 0.5f), Euler(0, 45, 0), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, Slerp(a, b, 2.0f), b, 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, Slerp(a, b, -1.0f), a, 1e-6f);
    // -b is the same rotation; the path must still be the 45-degree one, not the 135.
    EXPECT_PRED_FORMAT3(SameRotation, Slerp(a, -b, 0.5f), Euler(0, 45, 0), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, SlerpUnclamped(a, b, 1.5f), Euler(0, 135, 0), 1e-6f);
    // Nearly equal rotations still give a unit result.
    EXPECT_NEAR(glm::length(Slerp(a, Euler(0, 1e-4f, 0), 0.3f)), 1.0f, 1e-6f);
}

TEST(QuatAngle, IsTheTurnBetweenTwoRotations) {
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 90, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 270, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Euler(10, 0, 0), Euler(10, 0, 0) * Euler(0, 0, 25)), 25.0f, 1e-4f);
    EXPECT_NEAR(Angle(Euler(0, 30, 0), -Euler(0, 30, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(Angle(kIdentity, Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
}

TEST(RotateTowards, TurnsByAtMostTheStep) {
    const Quat to = Euler(0, 90, 0);
    EXPECT_PRED_FORMAT3(SameRotation, RotateTowards(kIdentity, to, 30.0f), Euler(0, 30, 0), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, RotateTowards(kIdentity, to, 200.0f), to, 0.0f);
    EXPECT_PRED_FORMAT3(SameRotation, RotateTowards(to, to, 5.0f), to, 0.0f);
}

TEST(Inverse, UndoesTheRotation) {
    const Quat q = Euler(20, 130, -40);
    EXPECT_PRED_FORMAT3(SameRotation, q * Inverse(q), kIdentity, 1e-6f);
    EXPECT_PRED_FORMAT3(VecNear, Inverse(q) * Rotate(q, Vec3(1, 2, 3)), Vec3(1, 2, 3), 1e-5f);
}

TEST(RotateAround, OrbitsAPoseAboutAWorldPoint) {
    Vec3 position(1.0f, 5.0f, 0.0f);
    Quat rotation = kIdentity;
    RotateAround(position, rotation, Vec3(2.0f, 0.0f, 0.0f), Vec3(0.0f, 3.0f, 0.0f), 90.0f);
    EXPECT_PRED_FORMAT3(VecNear, position, Vec3(2.0f, 5.0f, 1.0f), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, rotation, Euler(0, 90, 0), 1e-6f);
    // The offset from the point keeps its length; the pose turns with it.
    RotateAround(position, rotation, Vec3(2.0f, 5.0f, 0.0f), kForward, 90.0f);
    EXPECT_PRED_FORMAT3(VecNear, position, Vec3(2.0f, 5.0f, 1.0f), 1e-6f);
    EXPECT_PRED_FORMAT3(SameRotation, rotation, Euler(0, 0, 90) * Euler(0, 90, 0), 1e-6f);
}

}  // namespace
}  // namespace engine::math
