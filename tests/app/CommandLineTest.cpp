// The runner's options: what they set, and every way to get them wrong (exit status 2).
#include "tests/app/RunnerFixture.h"

namespace app::test {
namespace {

// Checks option parsing at two depths. Direct calls to ParseCommandLine and ParseVideoPolicy
// compare the parsed values, while the table of bad arguments goes through RunArgs, so that
// status, message and report are checked together. A parsed line either has run set and carries
// usable options, or has it clear and carries a status, with a text beside it for help and for
// errors.
TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line = ParseCommandLine(
        {"--scene", "Menu", "--frames", "30", "--step", "0.02", "--seed", "7", "--store", "p.db",
         "--set", "Gold=500", "--set", "Easy=-1", "--set-text", "Name=a=b", "--map", "2", "--level", "9",
         "--script", "s.json", "--host-videos", "after:2.5", "--inspect", "Menu", "--inspect", "Loading",
         "--inspect-object", "Canvas/Start", "--report", "r.json"});
    // Stops here on a refused line, because the options below mean something only when run is set.
    ASSERT_TRUE(line.run) << line.message;
    const RunOptions& o = line.options;
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.frames, 30);
    // A length in frames leaves the length in seconds empty; giving both is an error, as the table
    // of bad arguments shows.
    EXPECT_FALSE(o.seconds);
    EXPECT_DOUBLE_EQ(o.step, 0.02);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.store, std::filesystem::path("p.db"));
    // The pairs are compared as a list, so the order on the command line counts too, and a
    // negative value is accepted.
    EXPECT_EQ(o.setInts, (std::vector<std::pair<std::string, int>>{{"Gold", 500}, {"Easy", -1}}));
    // Only the first '=' separates: the text may hold more.
    EXPECT_EQ(o.setTexts, (std::vector<std::pair<std::string, std::string>>{{"Name", "a=b"}}));
    EXPECT_EQ(o.map, 2);
    EXPECT_EQ(o.level, 9);
    EXPECT_EQ(o.script, std::filesystem::path("s.json"));
    EXPECT_EQ(o.videos.delaySeconds, 2.5);
    EXPECT_EQ(o.inspectTypes, (std::vector<std::string>{"Menu", "Loading"}));
    EXPECT_EQ(o.inspectObjects, (std::vector<std::string>{"Canvas/Start"}));
    EXPECT_EQ(o.report, std::filesystem::path("r.json"));
    EXPECT_TRUE(o.transcript);
    EXPECT_FALSE(o.contentRoot);
}

TEST(CommandLine, DefaultsAreTenSecondsAtSixtyFramesWithSucceedingVideos) {
    const CommandLine line = ParseCommandLine({"--scene", "Menu", "--quiet"});
    ASSERT_TRUE(line.run);
    // Both lengths stay empty when neither option is given, so whoever reads the options can tell
    // a default run from an explicit one.
    EXPECT_FALSE(line.options.seconds);
    EXPECT_FALSE(line.options.frames);
    EXPECT_DOUBLE_EQ(line.options.step, 1.0 / 60.0);
    EXPECT_EQ(line.options.seed, 1u);
    // Zero is a value that is present: videos succeed at once. An empty delay would mean that they
    // never do.
    EXPECT_EQ(line.options.videos.delaySeconds, 0.0);
    EXPECT_FALSE(line.options.store);
    EXPECT_FALSE(line.options.transcript);
}

TEST(CommandLine, HelpRunsNothingAndSucceeds) {
    const CommandLine line = ParseCommandLine({"--help"});
    EXPECT_FALSE(line.run);
    // A clear run flag alone is no error: help ends with the status of a completed run, and its
    // text is in output, not in message.
    EXPECT_EQ(line.status, kCompleted);
    EXPECT_NE(line.output.find("--host-videos"), std::string::npos);
}

TEST(CommandLine, VideoPolicies) {
    EXPECT_EQ(ParseVideoPolicy("succeed")->delaySeconds, 0.0);
    // Two levels of optional meet here: the policy itself is present, since "never" is valid, but
    // its delay is empty. A text that is no policy gives an empty outer value instead.
    EXPECT_FALSE(ParseVideoPolicy("never")->delaySeconds);
    EXPECT_EQ(ParseVideoPolicy("after:0")->delaySeconds, 0.0);
    EXPECT_EQ(ParseVideoPolicy("after:1.25")->delaySeconds, 1.25);
    // Names are case-sensitive, and the number after "after:" must be there, use up the whole text
    // (so "1s" fails), be finite and not be negative; zero is allowed.
    for (const char* bad : {"", "Succeed", "always", "after", "after:", "after:-1", "after:x", "after:1s",
                            "after:inf", "after:nan"}) {
        EXPECT_FALSE(ParseVideoPolicy(bad)) << bad;
    }
}

// Every bad argument stops before anything runs, with exit status 2 and a message naming it.
TEST_F(RunnerTest, BadArgumentsExitWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The expected fragment tells two failures apart: "inf" and "-1" read as numbers and fail the
    // range check on the run time, while "soon" is no number and fails under the option's name. In
    // the "too long" case each value is finite and positive, but 1e300 / 1e-300 would be 1e600
    // steps, beyond a double's range of about 1.8e308. 99999999999 has the form of an integer but
    // does not fit a 32-bit int.
    const std::vector<Case> cases = {
        {{}, "--scene"},
        {{"--scene", "Lab", "--scene", "Other"}, "--scene"},
        {{"--scene", "Nowhere"}, "Nowhere"},
        {{"--scene", "Lab", "--bogus"}, "--bogus"},
        {{"--scene", "Lab", "--seconds", "1", "--frames", "60"}, "--frames"},
        {{"--scene", "Lab", "--seconds", "-1"}, "run time"},
        {{"--scene", "Lab", "--seconds", "inf"}, "run time"},
        {{"--scene", "Lab", "--seconds", "soon"}, "--seconds"},
        {{"--scene", "Lab", "--frames", "-5"}, "frames"},
        {{"--scene", "Lab", "--frames", "1.5"}, "--frames"},
        {{"--scene", "Lab", "--step", "0"}, "step"},
        {{"--scene", "Lab", "--step", "-0.01"}, "step"},
        {{"--scene", "Lab", "--seconds", "1e300", "--step", "1e-300"}, "too long"},
        {{"--scene", "Lab", "--seed", "x"}, "--seed"},
        {{"--scene", "Lab", "--set", "Gold"}, "KEY=INT"},
        {{"--scene", "Lab", "--set", "=5"}, "KEY=INT"},
        {{"--scene", "Lab", "--set", "Gold=five"}, "KEY=INT"},
        {{"--scene", "Lab", "--set", "Gold=5.5"}, "KEY=INT"},
        {{"--scene", "Lab", "--set", "Gold=99999999999"}, "KEY=INT"},
        {{"--scene", "Lab", "--set-text", "Name"}, "KEY=TEXT"},
        {{"--scene", "Lab", "--map", "first"}, "--map"},
        {{"--scene", "Lab", "--level", ""}, "--level"},
        {{"--scene", "Lab", "--host-videos", "sometimes"}, "--host-videos"},
        {{"--scene", "Lab", "--host-videos", "after:-2"}, "--host-videos"},
        {{"--scene", "Lab", "--inspect", "NoSuchType"}, "NoSuchType"},
        {{"--scene", "Lab", "--script", "/no/such/script.json"}, "--script"},
        {{"--scene", "Lab", "--report", "/no/such/dir/report.json"}, "--report"},
        {{"--scene", "Lab", "--store", "/proc/no/store.db"}, "--store"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        const RunResult result = RunArgs(c.args);
        EXPECT_EQ(result.status, kBadArguments) << joined;
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << joined << "-> " << result.message;
        EXPECT_TRUE(result.report.empty()) << joined;
    }
}

// Repeated options each take one value, so a value can never be read as the scene's name.
TEST_F(RunnerTest, RepeatedOptionsTakeOneValueEach) {
    // "--set" takes "A=1" and leaves "B=2" without an option; the whole line is then refused,
    // rather than the stray word being set or skipped.
    const CommandLine line = ParseCommandLine({"--set", "A=1", "B=2", "--scene", "Lab"});
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.status, kBadArguments);
}

}  // namespace
}  // namespace app::test
