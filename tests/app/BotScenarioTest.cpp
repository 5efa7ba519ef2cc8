// Runner scenarios of the bot (docs/SCENARIOS.md, "The bot plays"): it wins level 1 of the House
// by breaking furniture, wins a survival level by its kills, plays the same game for the same
// seed, and its recording plays back to the same report without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

class BotScenario : public ::testing::Test {
protected:
    BotScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("bot-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~BotScenario() override { std::filesystem::remove_all(dir_); }

    /// The bot in the House until the level's outcome (at most `seconds`): level 1 of the story,
    /// or survival as the menu starts it.
    static RunOptions House(bool survival, double seconds) {
        RunOptions options;
        options.scene = "House";
        options.map = 0;
        if (!survival) options.level = 1;
        options.setInts = {{"SurvivalMode", survival ? 1 : 0}};
        options.seconds = seconds;
        options.bot = true;
        options.untilOutcome = true;
        options.inspectObjects = {"LevelScreens/Win", "LevelScreens/Win/Kills", "Player/HUD/Lose"};
        return options;
    }
    static Json Run(const RunOptions& options) {
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    static bool Won(const Json& report) {
        return report["objects"]["LevelScreens/Win"]["active"] == true &&
               report["objects"]["Player/HUD/Lose"]["active"] == false && report["store"]["EndLevel"] == 1 &&
               report["store"]["GoldLevel"].get<int>() >= report["store"]["Gold"].get<int>();
    }
    std::filesystem::path dir_;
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
