// Game code that throws: a routine, a message receiver, a delayed call or a wait condition that
// raises any exception fails alone, with what it said in the log; the frame and the rest of the
// game go on.
#include <stdexcept>

#include "CoreFixture.h"

namespace engine::test {
namespace {

// Raises a library error (not the game's own ValueError) from each kind of game code.
class Fuse : public Behaviour {
public:
    void Blow() { throw std::out_of_range("fuse index 7 out of range"); }
    void Arg() { throw ValueError{"fuse wants a number"}; }
    void Odd() { throw 42; }
    Routine BlowAtOnce() {
        Blow();
        co_return;
    }
    Routine BlowLater() {
        co_await NextFrame();
        Blow();
    }
    Routine BlowInCondition() {
        co_await WaitUntil([this] {
            Blow();
            return true;
        });
        Note("past the condition");
    }
    static void Describe(TypeBuilder<Fuse>& t) {
        t.Name("Fuse").Op("Blow", &Fuse::Blow).Op("Arg", &Fuse::Arg).Op("Odd", &Fuse::Odd)
            .Op("BlowAtOnce", &Fuse::BlowAtOnce);
    }
};

// Answers the same messages after the fuse, to show the message still reaches it.
class Witness : public Behaviour {
public:
    void Blow() { Note("witness heard Blow"); }
    void Arg() { Note("witness heard Arg"); }
    void Odd() { Note("witness heard Odd"); }
    static void Describe(TypeBuilder<Witness>& t) {
        t.Name("Witness").Op("Blow", &Witness::Blow).Op("Arg", &Witness::Arg).Op("Odd", &Witness::Odd);
    }
};

// Counts frames on the same object, to show its routines go on.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

struct FailureCase {
    const char* name;
    void (*act)(GameObject& fuse);
    const char* logged;   // what the error line must say
    const char* journal;  // what the rest of the game did ("" for nothing)
};

const FailureCase kFailures[] = {
    {"RoutineAtStart", [](GameObject& go) { go.GetComponent<Fuse>()->StartRoutineByName("BlowAtOnce"); },
     "fuse index 7 out of range", ""},
    {"RoutineAfterAWait",
     [](GameObject& go) { go.GetComponent<Fuse>()->StartRoutine(go.GetComponent<Fuse>()->BlowLater()); },
     "fuse index 7 out of range", ""},
    {"WaitCondition",
     [](GameObject& go) { go.GetComponent<Fuse>()->StartRoutine(go.GetComponent<Fuse>()->BlowInCondition()); },
     "fuse index 7 out of range", ""},
    {"Message", [](GameObject& go) { go.SendMessage("Blow"); }, "fuse index 7 out of range",
     "witness heard Blow"},
    {"MessageWithTheGamesError", [](GameObject& go) { go.SendMessage("Arg"); }, "fuse wants a number",
     "witness heard Arg"},
    {"MessageWithAnythingElse", [](GameObject& go) { go.SendMessage("Odd"); }, "Odd",
     "witness heard Odd"},
    {"DelayedCall", [](GameObject& go) { go.GetComponent<Fuse>()->Invoke("Blow", 0.0f); },
     "fuse index 7 out of range", ""},
};

class FailureTest : public CoreTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, FailsOnlyThatCallWithItsTextInTheLog) {
    const FailureCase& c = GetParam();
    GameObject& go = world.CreateObject("fusebox");
    go.AddComponent<Fuse>();
    go.AddComponent<Witness>();
    Ticker& ticker = go.AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Tick());
    Frames(1);

    ASSERT_NO_THROW({
        c.act(go);
        Frames(3);
    });
    ASSERT_EQ(Log::ProblemCount(), 1u);
    const LogLine& line = Log::Lines().back();
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(c.logged), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("fusebox"), std::string::npos) << line.text;
    EXPECT_EQ(Journal(), std::string(c.journal).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.journal});
    EXPECT_EQ(ticker.ticks, 4) << "the object's other routines go on";
    EXPECT_EQ(world.scheduler().Count(), 1u) << "the failed routine is over";
}

INSTANTIATE_TEST_SUITE_P(Throwers, FailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace engine::test
