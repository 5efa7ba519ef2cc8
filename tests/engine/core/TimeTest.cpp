// The clocks: scaled frame time, physics steps from an accumulator, the unscaled audio clock.
#include "CoreFixture.h"

namespace engine::test {
namespace {

class StepCounter : public Behaviour {
public:
    int steps = 0;
    float stepDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        stepDelta = world().time().deltaTime;
    }
};

TEST_F(CoreTest, PhysicsStepsFollowScaledTimeAndStopWhilePaused) {
    StepCounter& c = world.CreateObject("c").AddComponent<StepCounter>();
    Seconds(1.0f);
    EXPECT_EQ(c.steps, 50) << "0.02 s steps over one second";
    EXPECT_FLOAT_EQ(c.stepDelta, 0.02f) << "frame time inside a physics step is the step";
    EXPECT_FLOAT_EQ(world.time().deltaTime, kStep);

    world.time().timeScale = 0.0f;
    const double dspBefore = world.time().dspTime;
    const float gameBefore = world.time().time();
    Seconds(1.0f);
    EXPECT_EQ(c.steps, 50);
    EXPECT_EQ(world.time().deltaTime, 0.0f);
    EXPECT_EQ(world.time().smoothDeltaTime, 0.0f);
    EXPECT_EQ(world.time().time(), gameBefore);
    EXPECT_NEAR(world.time().dspTime - dspBefore, 1.0, 1e-6) << "the audio clock keeps running";

    // Bullet time: half speed and a step shortened to match keeps 50 steps per real second.
    world.time().timeScale = 0.5f;
    world.time().fixedDeltaTime = 0.01f;
    Seconds(1.0f);
    EXPECT_EQ(c.steps, 100);
    EXPECT_NEAR(world.time().smoothDeltaTime, kStep * 0.5f, 1e-5f);
}

TEST_F(CoreTest, LongFramesAreCutAndCountFrames) {
    world.RunFrame(2.0f);
    EXPECT_FLOAT_EQ(world.time().deltaTime, world.time().maximumDeltaTime);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 2.0f);
    EXPECT_EQ(world.time().frameCount, 1u);
}

}  // namespace
}  // namespace engine::test
