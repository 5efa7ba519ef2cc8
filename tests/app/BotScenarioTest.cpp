// Runner scenarios of the bot (docs/SCENARIOS.md, "The bot plays"): it wins level 1 of the House
// by breaking furniture, wins a survival level by its kills, plays the same game for the same
// seed, and its recording plays back to the same report without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "tests/app/BotRunFixture.h"

namespace app::test {
namespace {

class BotScenario : public BotRunFixture {
protected:
    /// The bot in the House until the level's outcome (at most `seconds`): level 1 of the story,
    /// or survival as the menu starts it.
    static RunOptions House(bool survival, double seconds) {
        RunOptions options = BotRun("House", seconds);
        options.map = 0;
        if (!survival) options.level = 1;
        options.setInts = {{"SurvivalMode", survival ? 1 : 0}};
        return options;
    }
    static bool Won(const Json& report) { return WinShown(report) && report["store"]["EndLevel"] == 1; }
};

TEST_F(BotScenario, TheBotBreaksFurnitureUntilItWinsLevelOneOfTheHouse) {
    const Json report = Run(House(false, 300.0));
    EXPECT_TRUE(Won(report)) << report["store"].dump();
    EXPECT_EQ(report["store"]["Gold"], 700) << "level 1's target";
    // It turned the video offer down by tapping its button, and the run ended a second after the
    // win, well before the level's clock.
    ASSERT_FALSE(report["clicks"].empty());
    EXPECT_EQ(report["clicks"][0]["button"], "Player/HUD/VideoPanel/NoThanks");
    EXPECT_EQ(report["clicks"][0]["pressed"], true);
    EXPECT_LT(report["time"].get<double>(), 290.0);
}

TEST_F(BotScenario, TheBotWinsASurvivalLevelByItsKills) {
    const Json report = Run(House(true, 300.0));
    EXPECT_TRUE(Won(report)) << report["store"].dump();
    EXPECT_EQ(report["store"]["Gold"], 500) << "survival's target, paid by kills only";
    const Json kills = report["objects"]["LevelScreens/Win/Kills"]["texts"];
    ASSERT_EQ(kills.size(), 1u) << report["objects"].dump();
    EXPECT_GE(std::stoi(kills[0].get<std::string>()), 7) << "at 25 to 75 a kill";
}

TEST_F(BotScenario, TheSameSeedPlaysTheSameGameAndAnotherSeedAnotherOne) {
    RunOptions options = House(true, 30.0);
    const RunResult first = RunHeadless(options);
    const RunResult again = RunHeadless(options);
    ASSERT_EQ(first.status, kCompleted) << first.message;
    EXPECT_EQ(first.report, again.report);
    options.seed = 2;
    EXPECT_NE(RunHeadless(options).report, first.report) << "the bot's choices come from the seed";
}

TEST_F(BotScenario, ARecordingOfTheBotPlaysBackToItsReportWithoutTheBot) {
    RunOptions options = House(true, 30.0);
    options.record = dir_ / "bot.recording";
    const RunResult recorded = RunHeadless(options);
    ASSERT_EQ(recorded.status, kCompleted) << recorded.message;
    RunOptions replay;
    replay.replay = options.record;
    replay.inspectObjects = options.inspectObjects;
    const RunResult replayed = RunHeadless(replay);
    ASSERT_EQ(replayed.status, kCompleted) << replayed.message;
    EXPECT_EQ(replayed.report, recorded.report);
}

TEST_F(BotScenario, TheBotTakesNoPartInAReplay) {
    EXPECT_EQ(ParseCommandLine({"--replay", "x.recording", "--bot"}).status, kBadArguments);
    RunOptions options;
    options.replay = dir_ / "x.recording";
    options.bot = true;
    EXPECT_EQ(RunHeadless(options).status, kBadArguments);
}

}  // namespace
}  // namespace app::test
