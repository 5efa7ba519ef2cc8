// A steady frame allocates nothing: once every routine is waiting (on time, on the next frame,
// on a condition, on another routine) and nothing new is started, running frames takes no
// memory from the heap. This program counts every allocation (tests/support/CountedAllocations.h).
#include "CoreFixture.h"
#include "tests/support/CountedAllocations.h"

namespace engine::test {
namespace {

// A ghost that keeps waiting in every way a routine can.
class Ghost : public Behaviour {
public:
    int wakes = 0;
    bool seen = false;

    Routine Wander() {  // short timed waits: wakes every other frame or so
        for (;;) {
            co_await WaitSeconds(0.03f);
            ++wakes;
        }
    }
    Routine Sleep() {  // a long timed wait: never due in the test
        co_await WaitSeconds(1000.0f);
    }
    Routine Flicker() {  // every frame
        for (;;) {
            co_await NextFrame();
            ++wakes;
            seen = !seen;
        }
    }
    Routine Watch() {  // a condition that holds every other frame
        for (;;) {
            co_await WaitUntil([this] { return seen; });
            ++wakes;
            co_await WaitWhile([this] { return seen; });
            ++wakes;
        }
    }
    Routine Lurk() {  // a condition that never holds
        co_await WaitUntil([] { return false; });
    }
    Routine Haunt() {  // waits for another routine that never ends
        co_await Sleep();
    }
};

TEST_F(CoreTest, SteadyFramesAllocateNothing) {
    for (int i = 0; i < 50; ++i) {
        Ghost& g = world.CreateObject("ghost").AddComponent<Ghost>();
        g.StartRoutine("Wander", g.Wander());
        g.StartRoutine(g.Sleep());
        g.StartRoutine(g.Flicker());
        g.StartRoutine(g.Watch());
        g.StartRoutine(g.Lurk());
        g.StartRoutine(g.Haunt());
    }
    // The first frames size the scheduler's lists.
    Frames(10);
    const std::size_t before = counted_allocations::newCalls;
    Frames(120);
    EXPECT_EQ(counted_allocations::newCalls - before, 0u);
    int wakes = 0;
    for (GameObject* go : world.FindAll("ghost")) wakes += go->GetComponent<Ghost>()->wakes;
    EXPECT_GT(wakes, 50 * 120) << "the routines did run";
}

}  // namespace
}  // namespace engine::test
