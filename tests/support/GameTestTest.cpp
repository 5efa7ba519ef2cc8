// The test support itself: the operation checks report what is missing as ordinary failures
// (the test program goes on), and the fresh start comes before a fixture's own members.
#include "tests/support/GameTest.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"

namespace game::test {
namespace {

// A type with one plain operation and one that takes an argument and starts a routine.
const engine::TypeInfo& ProbeType() {
    static const engine::TypeInfo type = [] {
        engine::TypeInfo t;
        t.name = "SupportProbe";
        t.AddOperation(engine::Operation{"Ping", 0, false, {}});
        t.AddOperation(engine::Operation{"Wait", 1, true, {}});
        return t;
    }();
    return type;
}

class OperationChecks : public GameTest {
protected:
    OperationChecks() { engine::TypeRegistry::Add(ProbeType()); }

    // Runs a check with its failures caught, and returns their messages.
    static std::vector<std::string> FailuresOf(const std::function<void()>& check) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            check();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) {
            EXPECT_TRUE(results.GetTestPartResult(i).nonfatally_failed())
                << "a missing piece never ends the test";
            messages.emplace_back(results.GetTestPartResult(i).message());
        }
        return messages;
    }
};

// The form the data-model tests used to write dereferenced the type it looked up, and a missing
// type ended the whole test program; the check reports it and returns.
TEST_F(OperationChecks, MissingTypeIsOneFailureNamingIt) {
    EXPECT_NONFATAL_FAILURE(ExpectOperations("NoSuchProbe", {"Ping", "Wait"}),
                            "type NoSuchProbe is not registered");
    EXPECT_NONFATAL_FAILURE(ExpectSignatures({{"NoSuchProbe", "Ping", 0, false}}),
                            "type NoSuchProbe is not registered");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(RegisteredType("NoSuchProbe"), nullptr), "NoSuchProbe");
}

TEST_F(OperationChecks, EveryCaseIsCheckedAndEachFailureNamesItsOperation) {
    struct Case {
        const char* what;
        std::function<void()> check;
        std::vector<std::string> failures;  // what each failure says, in order
    };
    const Case cases[] = {
        {"all present",
         [] {
             ExpectOperations("SupportProbe", {"Ping", "Wait"});
         },
         {}},
        {"registered, no operations asked", [] { ExpectOperations("SupportProbe", {}); }, {}},
        {"two missing operations",
         [] {
             ExpectOperations("SupportProbe", {"Ping", "Pong", "Stop"});
         },
         {"operation SupportProbe.Pong is not registered",
          "operation SupportProbe.Stop is not registered"}},
        {"signatures that hold",
         [] {
             ExpectSignatures(
                 {{"SupportProbe", "Ping", 0, false}, {"SupportProbe", "Wait", 1, true}});
         },
         {}},
        {"a missing type does not stop the cases after it",
         [] {
             ExpectSignatures({{"NoSuchProbe", "Ping", 0, false},
                               {"SupportProbe", "Pong", 0, false},
                               {"SupportProbe", "Wait", 2, false}});
         },
         {"type NoSuchProbe is not registered", "operation SupportProbe.Pong is not registered",
          "SupportProbe.Wait takes 1 arguments, expected 2", "SupportProbe.Wait starts a routine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> failures = FailuresOf(c.check);
        ASSERT_EQ(failures.size(), c.failures.size());
        for (std::size_t i = 0; i < failures.size(); ++i) {
            EXPECT_NE(failures[i].find(c.failures[i]), std::string::npos) << failures[i];
        }
    }
}

int probeStatic = 0;  // a process-wide value with a registered reset
const bool probeStaticRegistered = (engine::Statics::OnReset([] { probeStatic = 0; }), true);

// Records how the process looked when a fixture's first own member was made.
struct SeenAtMemberConstruction {
    int statics = probeStatic;
    std::size_t logLines = engine::Log::Lines().size();
    int storedGold = engine::Prefs::GetInt("Gold");
    std::size_t urls = engine::Platform::openedUrls().size();
};

struct Fixture : FreshStartFirst {
    SeenAtMemberConstruction seen;
};

TEST(FreshStartTest, ComesBeforeTheMembersOfTheFixture) {
    ASSERT_TRUE(probeStaticRegistered);
    engine::MemoryStore other;
    probeStatic = 7;
    engine::Log::Warning("left from the last test");
    engine::Prefs::SetInt("Gold", 500);
    engine::Platform::OpenUrl("market://details?id=game");
    engine::Prefs::Use(&other);  // a test that chose its own store and left it in use
    engine::Prefs::SetInt("Gold", 300);
    const Fixture fixture;
    EXPECT_EQ(fixture.seen.statics, 0);
    EXPECT_EQ(fixture.seen.logLines, 0u);
    EXPECT_EQ(fixture.seen.storedGold, 0) << "the empty in-memory store is in use";
    EXPECT_EQ(fixture.seen.urls, 0u);
    EXPECT_EQ(other.GetInt("Gold"), 300) << "the other store is only let go, not emptied";
}

}  // namespace
}  // namespace game::test
