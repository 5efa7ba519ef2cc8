// Runner scenario: the player in survival on "House". Hits of 30 and 100 leave 85 then 35
// (the player loses half of what it is sent) with the yellow health text and the clip painBig;
// a hit that takes the health below 1 shows the lost screen 2 s later; a "Pause" press asks the
// host for "ShowPause", stops time and shows the pause menu, and a second press gives the time
// scale back. A one-frame sprint tap while walking keeps sprinting on every frame phase at 60
// frames per second, including the frames without a physics step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

class PlayerScenario : public ::testing::Test {
protected:
    PlayerScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("player-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~PlayerScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs survival on House for `seconds` with a script, inspecting the given component
    /// types; the parsed report.
    Json Run(double seconds, const std::string& script,
             std::vector<std::string> inspect = {"FPSPlayer", "HealthText"}) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = "House";
        options.seconds = seconds;
        options.script = file;
        options.setInts = {{"SurvivalMode", 1}};
        options.inspectTypes = std::move(inspect);
        options.inspectObjects = {"Player/HUD/Lose", "Player/HUD/PauseMenu"};
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    static bool Played(const Json& report, const std::string& clip) {
        for (const Json& s : report["sounds"]) {
            if (s["clip"] == clip) return true;
        }
        return false;
    }

    std::filesystem::path dir_;
};

constexpr const char* kTwoHits = R"([
  {"t": 1.0, "call": "FPSPlayer.ApplyDamage", "arg": 30.0},
  {"t": 2.0, "call": "FPSPlayer.ApplyDamage", "arg": 100.0}
])";

TEST_F(PlayerScenario, TwoHitsLeaveHalfTheirDamageWithAYellowText) {
    const Json first = Run(1.5, R"([{"t": 1.0, "call": "FPSPlayer.ApplyDamage", "arg": 30.0}])");
    EXPECT_NEAR(first["inspect"]["FPSPlayer"]["fields"]["hitPoints"].get<double>(), 85.0, 1e-4);

    const Json both = Run(2.5, kTwoHits);
    EXPECT_NEAR(both["inspect"]["FPSPlayer"]["fields"]["hitPoints"].get<double>(), 35.0, 1e-4);
    EXPECT_EQ(both["inspect"]["HealthText"]["state"]["colorMode"], "Yellow");
    EXPECT_TRUE(Played(both, "painBig"));
    EXPECT_EQ(both["objects"]["Player/HUD/Lose"]["active"], false);
}

TEST_F(PlayerScenario, AHitBelowOneHealthShowsTheLostScreenTwoSecondsLater) {
    const std::string script = R"([
      {"t": 1.0, "call": "FPSPlayer.ApplyDamage", "arg": 30.0},
      {"t": 2.0, "call": "FPSPlayer.ApplyDamage", "arg": 100.0},
      {"t": 3.0, "call": "FPSPlayer.ApplyDamage", "arg": 100.0}
    ])";
    EXPECT_EQ(Run(4.9, script)["objects"]["Player/HUD/Lose"]["active"], false);
    EXPECT_EQ(Run(5.1, script)["objects"]["Player/HUD/Lose"]["active"], true);
}

TEST_F(PlayerScenario, PausePressStopsTimeAndASecondPressGivesItBack) {
    const Json paused = Run(1.5, R"([{"t": 1.0, "press": "Pause"}])");
    bool showPause = false;
    for (const Json& call : paused["host_calls"]) showPause = showPause || call["method"] == "ShowPause";
    EXPECT_TRUE(showPause);
    EXPECT_EQ(paused["time_scale"].get<double>(), 0.0);
    EXPECT_EQ(paused["objects"]["Player/HUD/PauseMenu"]["active"], true);

    const Json resumed = Run(2.5, R"([{"t": 1.0, "press": "Pause"}, {"t": 2.0, "press": "Pause"}])");
    EXPECT_EQ(resumed["time_scale"].get<double>(), 1.0);
}

TEST_F(PlayerScenario, ASprintTapKeepsSprintingOnEveryFramePhase) {
    // 60 frames against 50 physics steps a second: the taps below fall on each frame of the
    // six-frame cycle once, one of them on a frame without a step.
    for (int frame = 30; frame < 36; ++frame) {
        SCOPED_TRACE(frame);
        // Half a frame before the frame that sees it, so that rounding never merges two phases.
        const std::string script = R"([{"t": 0, "press": "Forward", "for": 3}, {"t": )" +
                                   std::to_string((frame - 0.5) / 60.0) + R"(, "press": "Sprint"}])";
        const Json report = Run(1.2, script, {"FPSRigidBodyWalker"});
        const Json& walker = report["inspect"]["FPSRigidBodyWalker"]["state"];
        EXPECT_EQ(walker["sprintActive"], true);
        EXPECT_EQ(walker["canRun"], true);
    }
}

}  // namespace
}  // namespace app::test
