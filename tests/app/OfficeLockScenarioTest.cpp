// Runner scenario (3) of docs/SCENARIOS.md: on the real main menu, the Office lock is opened by
// a rewarded video that the stand-in host answers, and the Office's level screen opens. Also run
// with a host that never answers, and with an answer that arrives after the menu is gone. The
// taps land where a player's would: the Office's lock covers the Office, and the unlock panel
// covers the map screen while it is up.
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

/// The script of the scenario, as the doc gives it.
constexpr const char* kOfficeScript = R"([
  {"t": 0.5, "click": "Canvas/MapScreen/MapList/Buttons/Office"},
  {"t": 1.0, "click": "Canvas/MapScreen/MapList/Buttons/Office/Lock"},
  {"t": 1.5, "click": "Canvas/UnlockPanel/Image/Yes"},
  {"t": 2.5, "click": "Canvas/MapScreen/MapList/Buttons/Office"},
  {"t": 3.5, "click": "Canvas/MapScreen/PrioritizePanel/Yes"}
])";

/// The locks the map screen writes to the log while their maps are closed.
const std::string kRow = "Canvas/MapScreen/MapList/Buttons/";

class OfficeLockScenario : public ::testing::Test {
protected:
    OfficeLockScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("office-lock-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~OfficeLockScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs the real main menu for 5 s with a script and a host policy; the parsed report.
    Json Run(const std::string& script, engine::VideoPolicy videos) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = "Menu";
        options.seconds = 5.0;
        options.script = file;
        options.videos = videos;
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    static std::vector<std::string> SceneNames(const Json& report) {
        std::vector<std::string> names;
        for (const Json& scene : report["scenes"]) names.push_back(scene["name"]);
        return names;
    }
    static std::vector<Json> LogLines(const Json& report) {
        std::vector<Json> lines;
        for (const Json& line : report["log"]) lines.push_back({line["t"], line["level"], line["text"]});
        return lines;
    }

    std::filesystem::path dir_;
};

TEST_F(OfficeLockScenario, TheWatchedVideoOpensTheOfficeAndItsLevelScreen) {
    const Json report = Run(kOfficeScript, engine::VideoPolicy::Succeed());
    EXPECT_EQ(report["scene"], "Level2");
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0], (Json{{"name", "Menu"}, {"t", 0.0}}));
    EXPECT_EQ(report["scenes"][1]["name"], "Level2");
    EXPECT_NEAR(report["scenes"][1]["t"].get<double>(), 3.5 + 1.0 / 60, 1e-9);

    // The four closed maps at the start; the request; the three still closed after the answer,
    // which arrives in the frame after the request.
    const double answered = 1.5 + 1.0 / 60;
    const std::vector<Json> expected = {
        {0.0, "info", kRow + "Office/Lock"},     {0.0, "info", kRow + "Supermarket/Lock"},
        {0.0, "info", kRow + "Cafeteria/Lock"},  {0.0, "info", kRow + "Gallery/Lock"},
        {1.5, "info", "视频广告VideoClick"},
        {answered, "info", kRow + "Supermarket/Lock"}, {answered, "info", kRow + "Cafeteria/Lock"},
        {answered, "info", kRow + "Gallery/Lock"},
    };
    const std::vector<Json> lines = LogLines(report);
    ASSERT_EQ(lines.size(), expected.size()) << report["log"].dump(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i][0].get<double>(), expected[i][0].get<double>(), 1e-9) << i;
        EXPECT_EQ(lines[i][1], expected[i][1]) << i;
        EXPECT_EQ(lines[i][2], expected[i][2]) << i;
    }
    ASSERT_EQ(report["host_calls"].size(), 1u);
    EXPECT_EQ(report["host_calls"][0], (Json{{"t", 1.5}, {"method", "GameVideo1"}, {"args", {"1"}}}));

    // The locked Office's tap lands on its lock, which opens the unlock panel; the tap on the lock
    // then lands on the panel's dim and does nothing. Once the video opened the Office, its lock
    // is gone and the tap reaches the Office.
    const Json& clicks = report["clicks"];
    ASSERT_EQ(clicks.size(), 5u);
    const std::vector<std::pair<Json, Json>> took = {
        {kRow + "Office/Lock", kRow + "Office/Lock"},
        {"Canvas/UnlockPanel/Image", nullptr},
        {"Canvas/UnlockPanel/Image/Yes", "Canvas/UnlockPanel/Image/Yes"},
        {kRow + "Office", kRow + "Office"},
        {"Canvas/MapScreen/PrioritizePanel/Yes", "Canvas/MapScreen/PrioritizePanel/Yes"},
    };
    for (std::size_t i = 0; i < took.size(); ++i) {
        EXPECT_EQ(clicks[i]["hit"], took[i].first) << i;
        EXPECT_EQ(clicks[i]["button"], took[i].second) << i;
    }
    EXPECT_EQ(clicks[0]["at"], Json::array({700.0, 360.0})) << "the Office's centre on the 1280 × 720 screen";

    const Json& store = report["store"];
    EXPECT_EQ(store["Map2"], 1) << "the Office's key";
    EXPECT_EQ(store["Map1Level1"], 1) << "the Office's level screen opened its first level";
    EXPECT_EQ(store["FirstRun"], 1);
    EXPECT_EQ(store["LevelUnlock"], 1);
    for (const char* closed : {"Map3", "Map4", "Map5"}) EXPECT_FALSE(store.contains(closed)) << closed;
}

TEST_F(OfficeLockScenario, WithoutTheHostsAnswerTheOfficeStaysLocked) {
    const Json report = Run(kOfficeScript, engine::VideoPolicy::Never());
    EXPECT_EQ(SceneNames(report), std::vector<std::string>{"Menu"});
    EXPECT_EQ(report["host_calls"].size(), 1u) << "the video was asked for";
    EXPECT_FALSE(report["store"].contains("Map2"));
}

TEST_F(OfficeLockScenario, AnAnswerAfterTheMenuIsGoneStillOpensTheOffice) {
    // The player asks for the video once the unlock panel is up, then, once it has gone again,
    // plays the first map before the host answers.
    const Json report = Run(R"([
      {"t": 0.5, "click": "Canvas/MapScreen/MapList/Buttons/Office/Lock"},
      {"t": 1.0, "click": "Canvas/UnlockPanel/Image/Yes"},
      {"t": 1.5, "click": "Canvas/MapScreen/MapList/Buttons/House"},
      {"t": 2.0, "click": "Canvas/MapScreen/PrioritizePanel/Yes"}
    ])", engine::VideoPolicy::After(3.0));
    EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"Menu", "Levels"}));
    ASSERT_EQ(report["host_calls"].size(), 1u);
    EXPECT_GT(report["scenes"][1]["t"].get<double>(), report["host_calls"][0]["t"].get<double>()) << "asked for before the menu went";
    EXPECT_LT(report["scenes"][1]["t"].get<double>(), report["host_calls"][0]["t"].get<double>() + 3.0) << "answered after it went";
    EXPECT_EQ(report["store"]["Map2"], 1);
    for (const Json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
}

}  // namespace
}  // namespace app::test
