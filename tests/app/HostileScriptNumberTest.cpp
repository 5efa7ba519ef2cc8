// Numbers no action can take, in a script: beyond the range of a double (which used to end the
// runner with an escaped exception, exit 134 and no report), beyond int64 and uint64, beyond a
// float and beyond 32 bits; alone and in lists. Each stops the run as a bad script (status 3)
// with a line naming the file and where.
#include "tests/app/RunnerFixture.h"

namespace app::test {
namespace {

TEST_F(RunnerTest, HostileNumbersInAScriptAreScriptErrors) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    const Case cases[] = {
        // Beyond a double: not JSON that the runner reads; the line and column say where.
        {"[{\"t\": 0,\n \"call\": \"RunnerProbe.Add\", \"arg\": 1e999}]", "the number 1e999 at line 2"},
        {"[{\"t\": 0, \"call\": \"RunnerProbe.Mix\", \"args\": [1, -1e999, true]}]", "the number -1e999 at line 1"},
        {"[{\"t\": 1e999, \"press\": \"Fire\"}]", "the number 1e999 at line 1"},
        {"[{\"t\": 0, \"press\": \"Fire\", \"for\": -1e999}]", "the number -1e999"},
        {"[{\"t\": 0, \"axis\": \"Horizontal\", \"value\": [1e999]}]", "the number 1e999"},
        // Beyond a float: it used to become an infinity.
        {R"([{"t": 0, "call": "RunnerProbe.Mix", "args": [1, 1e39, true]}])", "action 0: argument 2: expected a number within the range of a float"},
        {R"([{"t": 0, "call": "RunnerProbe.Place", "arg": [0, -1e300, 0]}])", "action 0: argument 1: expected a number within"},
        {R"([{"t": 0, "axis": "Horizontal", "value": 1e39}])", "action 0: \"value\": expected a number within"},
        // Beyond 32 bits; within uint64 but beyond int64 used to wrap round to -1.
        {R"([{"t": 0, "call": "RunnerProbe.Add", "arg": 18446744073709551615}])", "argument 1 is not a 32-bit"},
        {R"([{"t": 0, "call": "RunnerProbe.Mix", "args": [-9223372036854775808, 1, true]}])", "argument 1 is not a 32-bit"},
        {R"([{"t": 0, "set": {"key": "Gold", "int": 18446744073709551615}}])", "\"int\" must be a 32-bit"},
        {R"([{"t": 0, "set": {"key": "Gold", "int": 99999999999999999999}}])", "\"int\" must be a 32-bit"},
    };
    for (const Case& c : cases) {
        const Json report = Report(LabScript(c.script));
        EXPECT_EQ(last_.status, kContentError) << c.script;
        EXPECT_NE(last_.message.find("script.json"), std::string::npos) << c.script << " -> " << last_.message;
        EXPECT_NE(last_.message.find(c.mentions), std::string::npos) << c.script << " -> " << last_.message;
        EXPECT_TRUE(last_.report.empty()) << c.script;
    }
}

// A whole number beyond int64 reads as a fraction: a float parameter takes it, an int parameter
// refuses it when the call runs, as for any argument of the wrong kind.
TEST_F(RunnerTest, AWholeNumberBeyondInt64IsAFraction) {
    const Json report = Report(LabScript(R"([{"t": 0.5, "call": "RunnerProbe.Add", "arg": 99999999999999999999}])"));
    EXPECT_EQ(last_.status, kContentError);
    EXPECT_NE(last_.message.find("cannot pass"), std::string::npos) << last_.message;
    ASSERT_FALSE(last_.report.empty());
    EXPECT_EQ(report["status"], kContentError);
}

}  // namespace
}  // namespace app::test
