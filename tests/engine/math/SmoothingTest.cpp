// Critically damped smoothing: convergence without overshoot, speed limit, and the angle form.
#include "engine/math/Smoothing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Scalar.h"

namespace engine::math {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(SmoothDamp, ApproachesMonotonicallyAndSettlesOnTheTarget) {
    for (const float smoothTime : {0.05f, 0.14f, 1.0f}) {
        float value = 0.0f;
        // SmoothDamp updates the velocity in place and reads it back on the next call, so each
        // smoothed value needs its own, kept between frames and reset for a new run.
        float velocity = 0.0f;
        float previous = value;
        // 600 frames are 10 s, ten times the longest smooth time.
        for (int frame = 0; frame < 600; ++frame) {
            value = SmoothDamp(value, 10.0f, velocity, smoothTime, kStep);
            ASSERT_GE(value, previous) << "turned back at frame " << frame;
            ASSERT_LE(value, 10.0f) << "overshot at frame " << frame;
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << "smooth time " << smoothTime;
    }
}

TEST(SmoothDamp, HalfWayTakesAboutTheSmoothTime) {
    // A critically damped spring from rest covers most of the distance in about T.
    float value = 0.0f;
    float velocity = 0.0f;
    // 30 frames are 0.5 s, exactly one smooth time. An ideal critically damped spring of angular
    // frequency 2/T has then covered 1 - 3/e^2, about 0.59, which the bounds below enclose
    // loosely.
    for (int frame = 0; frame < 30; ++frame) value = SmoothDamp(value, 1.0f, velocity, 0.5f, kStep);
    EXPECT_GT(value, 0.4f);
    EXPECT_LT(value, 0.8f);
}

TEST(SmoothDamp, SmoothTimeEqualToTheStepStaysStable) {
    // The roll smoothing uses a smooth time equal to the frame time.
    float value = 30.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        value = SmoothDamp(value, 0.0f, velocity, kStep, kStep);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 30.0f);
    }
    EXPECT_NEAR(value, 0.0f, 1e-3f);
}

TEST(SmoothDamp, OvershootClampsToTheTargetAndStopsTheVelocity) {
    // A large velocity towards the target carries past it within one frame.
    float velocity = 1000.0f;
    // 1000 units/s over 1/60 s is about 17 units, far past the target 1 unit away. The velocity
    // must be zeroed along with the clamp, or the next frame would push past the target again.
    const float value = SmoothDamp(0.0f, 1.0f, velocity, 0.3f, kStep);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, MaxSpeedLimitsTheStep) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        // The target is far enough away that the limit governs the whole run: at most 5/60, about
        // 0.083 units a frame, with 1% allowed for rounding.
        value = SmoothDamp(value, 100.0f, velocity, 0.1f, kStep, 5.0f);
        ASSERT_LE(value - before, 5.0f * kStep * 1.01f) << "frame " << frame;
    }
    EXPECT_NEAR(value, 5.0f, 0.5f);  // about 1 s at 5 units/s
}

TEST(SmoothDamp, ZeroStepLeavesTheValue) {
    float velocity = 3.0f;
    EXPECT_EQ(SmoothDamp(2.0f, 5.0f, velocity, 0.2f, 0.0f), 2.0f);
    // The velocity must survive a frame of zero length too, so that motion resumes at the same
    // speed.
    EXPECT_EQ(velocity, 3.0f);
    // A smooth time of 0 is raised to 0.0001 instead of dividing by zero.
    EXPECT_TRUE(std::isfinite(SmoothDamp(2.0f, 5.0f, velocity, 0.0f, kStep)));
}

TEST(SmoothDampAngle, TakesTheShortWayAcross360AndDoesNotOvershoot) {
    const struct {
        // direction is the sign of the shorter way round. Multiplying each movement by it lets one
        // assertion cover turns both ways.
        float from, to, direction;
    } cases[] = {{350.0f, 10.0f, +1.0f}, {10.0f, 350.0f, -1.0f}, {-170.0f, 170.0f, -1.0f}};
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = 0.0f;
        float previous = value;
        for (int frame = 0; frame < 300; ++frame) {
            value = SmoothDampAngle(value, c.to, velocity, 0.14f, kStep);
            ASSERT_GE((value - previous) * c.direction, 0.0f) << c.from << " -> " << c.to;
            // Each pair is 20 degrees apart the short way. The value is not wrapped on the way:
            // 350 to 10 ends near 370, so its distance from the start can be measured directly,
            // while arrival is compared through DeltaAngle.
            ASSERT_LE(std::fabs(value - c.from), 20.0f + 1e-3f) << c.from << " -> " << c.to;
            previous = value;
        }
        EXPECT_NEAR(DeltaAngle(value, c.to), 0.0f, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_NEAR(std::fabs(value - c.from), 20.0f, 1e-3f) << "went the long way";
    }
}

TEST(SmoothDampVec3, SmoothsEachComponentOnItsOwn) {
    Vec3 value(0.0f);
    Vec3 velocity(0.0f);
    const Vec3 target(1.0f, -2.0f, 0.0f);
    float x = 0.0f, vx = 0.0f, y = 0.0f, vy = 0.0f;
    // Ten frames are 1/6 s, less than the smooth time, so the vector and the scalar runs are
    // compared while still moving and not after both have settled.
    for (int frame = 0; frame < 10; ++frame) {
        value = SmoothDamp(value, target, velocity, 0.2f, kStep);
        x = SmoothDamp(x, target.x, vx, 0.2f, kStep);
        y = SmoothDamp(y, target.y, vy, 0.2f, kStep);
    }
    EXPECT_PRED_FORMAT3(test::VecNear, value, Vec3(x, y, 0.0f), 1e-6f);
    EXPECT_PRED_FORMAT3(test::VecNear, velocity, Vec3(vx, vy, 0.0f), 1e-5f);
}

}  // namespace
}  // namespace engine::math
