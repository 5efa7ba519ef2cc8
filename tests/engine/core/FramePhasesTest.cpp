// The per-phase timers of the frame: with a clock installed (the window's), each phase's time is
// what passed between entering it and entering the next; without one, nothing reads a clock and
// every time is 0.
#include "CoreFixture.h"

namespace engine::test {
namespace {

// A clock the test moves by hand: components of the frame spend "time" by moving it on.
double gClock = 0.0;

class Spender : public Behaviour {
public:
    void FixedUpdate() override { gClock += 2.0; }
    void Update() override { gClock += 5.0; }
    void LateUpdate() override { gClock += 0.5; }
    void OnGUI() override { gClock += 0.25; }
};

class FramePhasesTest : public CoreTest {
protected:
    FramePhasesTest() {
        gClock = 0.0;
        world.time().fixedDeltaTime = 0.02f;
        world.CreateObject("Spender").AddComponent<Spender>();
    }
};

TEST_F(FramePhasesTest, EachPhaseGetsTheTimeSpentInIt) {
    world.SetPhaseClock([] { return gClock; });
    world.RunFrame(0.05f);  // two physics steps of 0.02 s
    const FramePhaseTimes& times = world.phaseTimes();
    EXPECT_DOUBLE_EQ(times.of(FramePhase::Physics), 4.0);
    EXPECT_DOUBLE_EQ(times.of(FramePhase::Update), 5.0);
    EXPECT_DOUBLE_EQ(times.of(FramePhase::LateUpdate), 0.5);
    EXPECT_DOUBLE_EQ(times.of(FramePhase::Gui), 0.25);
    EXPECT_DOUBLE_EQ(times.of(FramePhase::Routines), 0.0);
    EXPECT_DOUBLE_EQ(times.total(), 9.75);

    // What passes between frames belongs to no frame; the next frame has its own times.
    gClock += 100.0;
    world.RunFrame(0.005f);  // with the 0.01 s left over, still short of a step
    EXPECT_DOUBLE_EQ(world.phaseTimes().of(FramePhase::Physics), 0.0);
    EXPECT_DOUBLE_EQ(world.phaseTimes().total(), 5.75);
}

TEST_F(FramePhasesTest, WithoutAClockEveryTimeIsZero) {
    world.RunFrame(0.05f);
    EXPECT_EQ(world.phaseTimes().total(), 0.0);
    world.SetPhaseClock([] { return gClock; });
    world.RunFrame(0.05f);
    EXPECT_GT(world.phaseTimes().total(), 0.0);
    world.SetPhaseClock(nullptr);
    EXPECT_EQ(world.phaseTimes().total(), 0.0) << "a clock taken away forgets its times";
    world.RunFrame(0.05f);
    EXPECT_EQ(world.phaseTimes().total(), 0.0);
}

}  // namespace
}  // namespace engine::test
