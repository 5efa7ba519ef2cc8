// Routines: scaled waits, next-frame waits, stopping by name and handle, ownership, nesting.
#include <limits>

#include "CoreFixture.h"

namespace engine::test {
namespace {

class Timer : public Behaviour {
public:
    float resumedAt = -1.0f;
    int resumedFrame = -1;
    int steps = 0;

    Routine WaitThenMark(float seconds) {
        co_await WaitSeconds(seconds);
        resumedAt = static_cast<float>(world().time().unscaledTime);
        resumedFrame = static_cast<int>(world().time().frameCount);
    }
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    // Restarts itself by name, then goes on with its own remaining steps.
    Routine Reload() {
        ++steps;
        co_await WaitSeconds(0.1f);
        if (steps < 3) StartRoutineByName("Reload");
        Note("reload tail " + std::to_string(steps));
    }
    static void Describe(TypeBuilder<Timer>& t) { t.Name("Timer").Op("Reload", &Timer::Reload); }
};

struct ScaleCase {
    float timeScale;
    float waitSeconds;
    float expectedRealSeconds;  // of unscaled time, at 60 Hz
};

class RoutineScaleTest : public CoreTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, WaitsCountScaledTime) {
    const ScaleCase c = GetParam();
    Timer& t = world.CreateObject("t").AddComponent<Timer>();
    world.time().timeScale = c.timeScale;
    t.StartRoutine(t.WaitThenMark(c.waitSeconds));
    Seconds(3.0f);
    if (c.expectedRealSeconds < 0.0f) {
        EXPECT_EQ(t.resumedAt, -1.0f) << "time scale 0 freezes waits";
    } else {
        EXPECT_NEAR(t.resumedAt, c.expectedRealSeconds, 1.0f / 60.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0f, 1.0f}, ScaleCase{0.3f, 0.3f, 1.0f},
                                           ScaleCase{0.3f, 0.6f, 2.0f}, ScaleCase{0.0f, 0.5f, -1.0f}));

TEST_F(CoreTest, ZeroAndNegativeWaitsResumeOnTheNextFrame) {
    Timer& t = world.CreateObject("t").AddComponent<Timer>();
    for (float wait : {0.0f, -1.0f}) {
        t.resumedFrame = -1;
        const int startFrame = static_cast<int>(world.time().frameCount);
        t.StartRoutine(t.WaitThenMark(wait));
        EXPECT_EQ(t.resumedFrame, -1) << "never inside the start call";
        Frames(1);
        EXPECT_EQ(t.resumedFrame, startFrame + 1);
    }
    // Next-frame waits go on while the game is paused.
    world.time().timeScale = 0.0f;
    t.StartRoutine(t.Count());
    Frames(3);
    EXPECT_EQ(t.steps, 4);
}

TEST_F(CoreTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    GameObject& go = world.CreateObject("t");
    Timer& t = go.AddComponent<Timer>();
    RoutineHandle h = t.StartRoutine(t.Count());
    t.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(t.steps, 3);
    EXPECT_TRUE(h.IsRunning());

    go.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    go.SetActive(true);
    Frames(2);
    EXPECT_EQ(t.steps, 3) << "re-activation does not resume";
}

TEST_F(CoreTest, RoutinesStartOnlyOnActiveObjects) {
    GameObject& go = world.CreateObject("t");
    Timer& t = go.AddComponent<Timer>();
    go.SetActive(false);
    EXPECT_FALSE(t.StartRoutine(t.Count()).IsRunning());
    EXPECT_EQ(t.steps, 0);
    EXPECT_EQ(Log::ProblemCount(), 1u);
}

TEST_F(CoreTest, StopByNameStopsEveryInstanceOfThatNameOnly) {
    Timer& t = world.CreateObject("t").AddComponent<Timer>();
    RoutineHandle a = t.StartRoutine("Count", t.Count());
    RoutineHandle b = t.StartRoutine("Count", t.Count());
    RoutineHandle other = t.StartRoutine("Other", t.Count());
    RoutineHandle unnamed = t.StartRoutine(t.Count());
    t.StopRoutine("Count");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(unnamed.IsRunning());
    t.StopRoutine(other);
    EXPECT_FALSE(other.IsRunning());
    t.StopAllRoutines();
    EXPECT_FALSE(unnamed.IsRunning());
}

TEST_F(CoreTest, RoutineRestartingItselfByNameGoesOnAndStopByNameEndsAll) {
    Timer& t = world.CreateObject("t").AddComponent<Timer>();
    t.StartRoutineByName("Reload");
    Seconds(1.0f);
    // Each instance starts the next before finishing its own tail.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"reload tail 2", "reload tail 3", "reload tail 3"}));

    Journal().clear();
    t.steps = 0;
    t.StartRoutineByName("Reload");
    Seconds(0.15f);  // the second instance is waiting now
    t.StopRoutine("Reload");
    Seconds(1.0f);
    EXPECT_EQ(Journal(), std::vector<std::string>{"reload tail 2"});
    EXPECT_EQ(world.scheduler().Count(), 0u);
}

class Nested : public Behaviour {
public:
    RoutineHandle inner;
    Routine Inner() {
        co_await WaitSeconds(0.5f);
        Note("inner done");
    }
    Routine Outer() {
        Note("outer begins");
        co_await Inner();
        Note("outer after inner");
    }
    Routine OuterOnHandle() {
        co_await inner;
        Note("outer after handle");
    }
};

TEST_F(CoreTest, RoutineWaitsForAnotherRoutine) {
    Nested& n = world.CreateObject("n").AddComponent<Nested>();
    n.StartRoutine(n.Outer());
    Seconds(1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"outer begins", "inner done", "outer after inner"}));

    // Stopping the awaited routine still lets the waiter go on.
    Journal().clear();
    n.inner = n.StartRoutine("inner", n.Inner());
    n.StartRoutine(n.OuterOnHandle());
    Frames(2);
    n.StopRoutine("inner");
    Frames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"outer after handle"});

    // Stop-all stops both the outer routine and the one it waits on.
    Journal().clear();
    n.StartRoutine(n.Outer());
    n.StopAllRoutines();
    Seconds(1.0f);
    EXPECT_EQ(Journal(), std::vector<std::string>{"outer begins"});
}

// A routine belongs to the component it is started on, not to the one that defines it; it also
// ends once the component that defines it is destroyed, so its body never runs on a dead object.
TEST_F(CoreTest, RoutineEndsWithItsOwnerOrWithTheDestroyedDefiner) {
    GameObject& player = world.CreateObject("player");
    Timer& owner = player.AddComponent<Timer>();
    GameObject& crate = world.CreateObject("crate");
    Timer& definer = crate.AddComponent<Timer>();
    RoutineHandle onPlayer = owner.StartRoutine(definer.Count());
    crate.SetActive(false);
    Frames(2);
    EXPECT_TRUE(onPlayer.IsRunning()) << "switching the crate off does not end the player's routine";
    EXPECT_EQ(definer.steps, 3);
    player.SetActive(false);
    EXPECT_FALSE(onPlayer.IsRunning());

    player.SetActive(true);
    crate.SetActive(true);
    RoutineHandle again = owner.StartRoutine(definer.Count());
    world.Destroy(crate);
    Frames(2);
    EXPECT_FALSE(again.IsRunning()) << "the crate is gone: its routine ends";
}

class Dialog : public Behaviour {
public:
    int hides = 0;
    void No() { ++hides; }
    static void Describe(TypeBuilder<Dialog>& t) { t.Name("Dialog").Op("No", &Dialog::No); }
};

// A crate whose member routines wait on conditions that read the crate itself.
class Crate : public Behaviour {
public:
    static inline int checksAfterDestroy = 0;  // condition checks once the crate is gone
    static inline bool destroyed = false;      // set when the crate's destruction has run
    bool open = false;
    void OnDestroy() override { destroyed = true; }
    bool Check() {
        if (destroyed) ++checksAfterDestroy;  // counted without touching the crate
        return open;
    }
    Routine UntilOpen() {
        co_await WaitUntil([this] { return Check(); });
        Note("crate opened");
    }
    Routine WhileShut() {
        co_await WaitWhile([this] { return !Check(); });
        Note("crate opened");
    }
};

struct DefinerCase {
    const char* name;
    Routine (Crate::*routine)();
};

class DefinerWaitTest : public CoreTest, public ::testing::WithParamInterface<DefinerCase> {};

// The definer check comes before the wait is looked at: a condition of a destroyed crate is
// never called again, so it never reads freed memory.
TEST_P(DefinerWaitTest, ConditionOfADestroyedDefinerIsNeverChecked) {
    Crate::checksAfterDestroy = 0;
    Crate::destroyed = false;
    Timer& owner = world.CreateObject("player").AddComponent<Timer>();
    GameObject& crateObject = world.CreateObject("crate");
    Crate& crate = crateObject.AddComponent<Crate>();
    RoutineHandle h = owner.StartRoutine((crate.*GetParam().routine)());
    Frames(2);
    ASSERT_TRUE(h.IsRunning());
    world.Destroy(crateObject);
    Frames(3);
    EXPECT_TRUE(Crate::destroyed);
    EXPECT_EQ(Crate::checksAfterDestroy, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Journal().empty());
}

INSTANTIATE_TEST_SUITE_P(Conditions, DefinerWaitTest,
                         ::testing::Values(DefinerCase{"WaitUntil", &Crate::UntilOpen},
                                           DefinerCase{"WaitWhile", &Crate::WhileShut}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A wait that is not a number of seconds (NaN, infinite) or is negative is logged and resumes
// on the next frame; it never holds up the timed waits behind it.
TEST_F(CoreTest, BadWaitsAreLoggedAndResumeOnTheNextFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, -inf, -1.0f}) {
        Log::Clear();
        Timer& bad1 = world.CreateObject("bad").AddComponent<Timer>();
        Timer& good = world.CreateObject("good").AddComponent<Timer>();
        Timer& bad2 = world.CreateObject("bad").AddComponent<Timer>();
        const int startFrame = static_cast<int>(world.time().frameCount);
        bad1.StartRoutine(bad1.WaitThenMark(bad));
        good.StartRoutine(good.WaitThenMark(0.25f));
        bad2.StartRoutine(bad2.WaitThenMark(bad));
        Frames(1);
        EXPECT_EQ(bad1.resumedFrame, startFrame + 1) << "wait of " << bad;
        EXPECT_EQ(bad2.resumedFrame, startFrame + 1) << "wait of " << bad;
        Seconds(0.5f);
        EXPECT_EQ(good.resumedFrame, startFrame + 15) << "the timed wait behind a wait of " << bad;
        ASSERT_EQ(Log::ProblemCount(), 2u) << "wait of " << bad;
        EXPECT_NE(Log::Lines()[0].text.find("\"bad\""), std::string::npos) << Log::Lines()[0].text;
    }
    // A delayed call with such a delay runs on the next frame too.
    Dialog& d = world.CreateObject("d").AddComponent<Dialog>();
    Log::Clear();
    d.Invoke("No", nan);
    Frames(1);
    EXPECT_EQ(d.hides, 1);
    EXPECT_EQ(Log::ProblemCount(), 1u);
}

TEST_F(CoreTest, DelayedCallsAllRunAfterTheirDelayInScaledTime) {
    GameObject& go = world.CreateObject("d");
    Dialog& d = go.AddComponent<Dialog>();
    d.Invoke("No", 1.0f);
    Seconds(0.5f);
    d.Invoke("No", 1.0f);
    world.time().timeScale = 0.0f;
    Seconds(2.0f);
    EXPECT_EQ(d.hides, 0);
    world.time().timeScale = 1.0f;
    Seconds(0.55f);
    EXPECT_EQ(d.hides, 1);
    go.SetActive(false);  // deactivation does not cancel them
    Seconds(0.5f);
    EXPECT_EQ(d.hides, 2);
}

}  // namespace
}  // namespace engine::test
