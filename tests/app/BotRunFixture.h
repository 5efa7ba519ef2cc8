// Runs of the bot on the real content: a scratch folder for recordings and scripts, the options
// of a bot run that ends at the level's outcome, and what its report says of the outcome.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {

class BotRunFixture : public ::testing::Test {
protected:
    using Json = nlohmann::json;

    BotRunFixture() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("bot-run-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~BotRunFixture() override { std::filesystem::remove_all(dir_); }

    /// The bot on a scene, stopping a second after the level's outcome (at most `seconds`), with
    /// the end screens inspected.
    static RunOptions BotRun(const std::string& scene, double seconds) {
        RunOptions options;
        options.scene = scene;
        options.seconds = seconds;
        options.bot = true;
        options.untilOutcome = true;
        options.inspectObjects = {"LevelScreens/Win", "LevelScreens/Win/Kills", "Player/HUD/Lose"};
        return options;
    }
    /// Runs and parses the report (an empty object when there is none).
    static Json Run(const RunOptions& options) {
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    /// The win screen is up, the lost screen is not, and the score reached the target.
    static bool WinShown(const Json& report) {
        return report["objects"]["LevelScreens/Win"]["active"] == true &&
               report["objects"]["Player/HUD/Lose"]["active"] == false &&
               report["store"]["GoldLevel"].get<int>() >= report["store"]["Gold"].get<int>();
    }

    std::filesystem::path dir_;
};

}  // namespace app::test
