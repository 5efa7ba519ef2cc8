// The clocks: scaled frame time, physics steps from an accumulator, the unscaled audio clock.
#include <ostream>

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

struct LongFrameCase {
    float frameSeconds;   // real length of each frame
    int frames;
    double gameSeconds;   // game time they make: at most 1/3 s per frame
    int physicsSteps;     // 0.02 s steps in that game time
};

void PrintTo(const LongFrameCase& c, std::ostream* out) {
    *out << c.frames << " frames of " << c.frameSeconds << " s";
}

class LongFrameTest : public CoreTest, public ::testing::WithParamInterface<LongFrameCase> {};

// Physics keeps up with game time however long the frames are: every step the frame's game
// time needs runs, and game time itself grows by at most 1/3 s per frame.
TEST_P(LongFrameTest, PhysicsRunsEveryStepOfTheFramesGameTime) {
    const LongFrameCase c = GetParam();
    StepCounter& counter = world.CreateObject("c").AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) world.RunFrame(c.frameSeconds);
    EXPECT_NEAR(world.time().timeAsDouble, c.gameSeconds, 1e-5);
    EXPECT_EQ(counter.steps, c.physicsSteps);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LongFrameTest,
                         ::testing::Values(LongFrameCase{1.0f / 60.0f, 300, 5.0, 250},
                                           LongFrameCase{0.2f, 25, 5.0, 250},
                                           LongFrameCase{1.0f / 3.0f, 15, 5.0, 250},
                                           LongFrameCase{0.5f, 10, 10.0 / 3.0, 166},
                                           LongFrameCase{2.0f, 3, 1.0, 50}));

// A time scale above 1 does not take game time past the same 1/3 s per frame.
TEST_F(CoreTest, FastTimeScaleKeepsTheCapOnGameTime) {
    StepCounter& counter = world.CreateObject("c").AddComponent<StepCounter>();
    world.time().timeScale = 2.0f;
    world.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(world.time().deltaTime, world.time().maximumDeltaTime);
    EXPECT_EQ(counter.steps, 16);
    world.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0.2f);
}

}  // namespace
}  // namespace engine::test
