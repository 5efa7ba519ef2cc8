// Runner scenarios (1) and (2) of docs/SCENARIOS.md, run in-process through the real scenes: a
// story level won through the score and followed by Next and the pause menu's quit, and a level
// lost on time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

/// Scenario (1): the House from the menu, won by the score, then level 2 and the pause menu.
constexpr const char* kWinScript = R"([
  {"t": 0.5, "click": "Canvas/MapScreen/MapList/Buttons/House"},
  {"t": 1.5, "click": "Canvas/MapScreen/PrioritizePanel/Yes"},
  {"t": 2.5, "click": "Canvas/Buttons/Level1"},
  {"t": 10.0, "set": {"key": "GoldLevel", "int": 700}},
  {"t": 11.0, "click": "LevelScreens/Win/Next"},
  {"t": 16.0, "press": "Pause"},
  {"t": 17.0, "click": "Player/HUD/PauseMenu/Main/Quit"},
  {"t": 17.5, "click": "Player/HUD/PauseMenu/NoBack/Yes"}
])";

// Gives each test a scratch directory, a way to play a run to its end, and helpers that pick
// scenes, host calls and log lines out of the parsed report. Nothing carries over between runs but
// the directory.
class LevelFlowScenario : public ::testing::Test {
protected:
    LevelFlowScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("level-flow-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~LevelFlowScenario() override { std::filesystem::remove_all(dir_); }

    // The options are taken by value, so the script path set here never reaches the caller's copy.
    // An empty script means a run without one. The file name is fixed: a second call in the same
    // test overwrites the first script, which is fine because the earlier run has ended by then.
    Json Run(RunOptions options, const std::string& script = "") {
        if (!script.empty()) {
            const std::filesystem::path file = dir_ / "script.json";
            std::ofstream(file, std::ios::binary) << script;
            options.script = file;
        }
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    // Scenes in the order they were loaded, repeats included, so a level entered twice shows up
    // twice.
    static std::vector<std::string> SceneNames(const Json& report) {
        std::vector<std::string> names;
        for (const Json& scene : report["scenes"]) names.push_back(scene["name"]);
        return names;
    }
    // Gives the times of the calls to one host method as JSON number text; a caller that needs the
    // value converts it. The size of the list is the number of calls.
    static std::vector<std::string> Calls(const Json& report, const std::string& method) {
        std::vector<std::string> times;
        for (const Json& call : report["host_calls"]) {
            if (call["method"] == method) times.push_back(call["t"].dump());
        }
        return times;
    }
    // Counts lines whose whole text is equal to the given one; a line that merely contains it does
    // not count.
    static long Logged(const Json& report, const std::string& text) {
        return std::count_if(report["log"].begin(), report["log"].end(),
                             [&](const Json& l) { return l["text"] == text; });
    }
    // Any level other than "info" is a problem. An empty log passes.
    static bool NoProblems(const Json& report) {
        return std::none_of(report["log"].begin(), report["log"].end(),
                            [](const Json& l) { return l["level"] != "info"; });
    }

    std::filesystem::path dir_;
};

// The run lasts one second longer than the 300 s clock, so the lost screen is already up when the
// objects are inspected.
TEST_F(LevelFlowScenario, TimeOutAtLevelZeroShowsTheLostScreen) {
    RunOptions options;
    options.scene = "House";
    options.seconds = 301.0;
    options.inspectObjects = {"Player/HUD/Lose", "LevelScreens/Win", "LevelFlow"};
    const Json report = Run(options);
    EXPECT_EQ(report["scene"], "House");
    EXPECT_EQ(report["objects"]["Player/HUD/Lose"]["active"], true);
    EXPECT_EQ(report["objects"]["LevelScreens/Win"]["active"], false);
    // The log says 失败 for a lost level and 胜利 for a won one. Exactly one of the first shows that
    // the end was handled once and not again in the frames that follow.
    EXPECT_EQ(Logged(report, "失败"), 1);
    EXPECT_EQ(Logged(report, "胜利"), 0);
    const auto interstitials = Calls(report, "ChaPing");
    // Stops the test here if the count is wrong, since front() on an empty list is undefined.
    ASSERT_EQ(interstitials.size(), 1u);
    // 300 s counted down in 1/60 s frames: the clock runs out in the frame that ends at 300 s
    // (give or take the rounding of the count).
    EXPECT_NEAR(std::stod(interstitials.front()), 300.0, 0.05);
    const Json& store = report["store"];
    EXPECT_EQ(store["EndLevel"], 1);
    // The target at level 0: 200 × 0 + 500, by the same sum the win test uses for its second
    // level.
    EXPECT_EQ(store["Gold"], 500);
    EXPECT_EQ(store["GoldLevel"], 0);
    EXPECT_EQ(report["objects"]["LevelFlow"]["texts"], Json::array({""}));
    EXPECT_TRUE(NoProblems(report)) << report["log"].dump(1);
}

// The other side of the time-out test: at 299 s, one second short of the clock, there is no lost
// screen, no interstitial and no EndLevel.
TEST_F(LevelFlowScenario, BeforeTheTimeOutTheLevelIsStillOpen) {
    RunOptions options;
    options.scene = "House";
    options.seconds = 299.0;
    options.inspectObjects = {"Player/HUD/Lose"};
    const Json report = Run(options);
    EXPECT_EQ(report["objects"]["Player/HUD/Lose"]["active"], false);
    EXPECT_TRUE(Calls(report, "ChaPing").empty());
    EXPECT_EQ(report["store"]["EndLevel"], 0);
}

// Plays the whole script: menu, map, first level, a score of 700 set against a target of 500,
// Next, then pause and quit through the confirming question.
TEST_F(LevelFlowScenario, AWonLevelAdvancesAndThePauseMenuQuitsToTheMenu) {
    RunOptions options;
    options.scene = "Menu";
    options.seconds = 20.0;
    const Json report = Run(options, kWinScript);
    // Every click reached the button it named, as a tap at its centre would.
    ASSERT_EQ(report["clicks"].size(), 6u);
    // The script has eight actions but only six clicks; the set and the key press are not in this
    // list.
    for (const Json& click : report["clicks"]) {
        EXPECT_EQ(click["button"], click["click"]) << click.dump();
        EXPECT_EQ(click["pressed"], true) << click.dump();
    }
    // The first Loading and House pair comes from the level button, the second from Next; the last
    // Loading leads back to the menu after the quit.
    EXPECT_EQ(SceneNames(report),
              (std::vector<std::string>{"Menu", "Levels", "Loading", "House", "Loading", "House",
                                        "Loading", "Menu"}));
    EXPECT_EQ(Logged(report, "胜利"), 1);
    const Json& store = report["store"];
    EXPECT_EQ(store["LevelUnlock"], 2);
    EXPECT_EQ(store["Map0Level2"], 1) << "Next opened the second level";
    // The second House level set its own target (200 × 2 + 500).
    EXPECT_EQ(store["Gold"], 900);
    EXPECT_EQ(store["ExitMenu"], 0) << "the quit sent the loading scene to the menu, once";
    for (const char* mode : {"FREEMODE", "NonStopMode", "SurvivalMode", "EndLevel"})
        EXPECT_EQ(store[mode], 0) << mode;
    // One interstitial for the win, one for the press of the pause button.
    EXPECT_EQ(Calls(report, "ChaPing").size(), 2u);
    // The script presses Pause once, so the host hears of one pause.
    EXPECT_EQ(Calls(report, "ShowPause").size(), 1u);
    EXPECT_EQ(report["scene"], "Menu");
}

// The click comes at 0.5 s and the loading scene takes about a second, so at 4.0 s the House has
// run for about 2.5 s and its banner, up for three, is still showing.
TEST_F(LevelFlowScenario, SurvivalFromTheMenuShowsItsBannerAndTarget) {
    RunOptions options;
    options.scene = "Menu";
    options.seconds = 4.0;
    options.inspectObjects = {"LevelScreens/Begin",  "LevelScreens/Begin/Panel/Text",
                              "LevelHUD/TargetText", "LevelHUD/GoldText",
                              "Waves/Zombies",       "Waves/Robots"};
    // The list has no Levels scene: this button goes straight to loading, unlike the story path.
    const Json report = Run(options, R"([{"t": 0.5, "click": "Canvas/MainPanel/Survival"}])");
    // Survival plays the selected map (the House on a fresh run) at level 0.
    EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"Menu", "Loading", "House"}));
    const Json& objects = report["objects"];
    EXPECT_EQ(objects["LevelScreens/Begin"]["active"], true);
    EXPECT_EQ(objects["LevelScreens/Begin/Panel/Text"]["texts"],
              Json::array({"粉碎僵尸和机器人\n \n  1"}));
    EXPECT_EQ(objects["LevelHUD/TargetText"]["texts"], Json::array({"目标得分: 500\n 波数 1"}));
    EXPECT_EQ(objects["LevelHUD/GoldText"]["texts"], Json::array({"得分: 0"}));
    // Survival forces both wave kinds on, whatever the menu's choice.
    EXPECT_EQ(objects["Waves/Zombies"]["active"], true);
    EXPECT_EQ(objects["Waves/Robots"]["active"], true);
    const Json& store = report["store"];
    EXPECT_EQ(store["Broldainitwave"], 5);
    EXPECT_EQ(store["SurvivalMode"], 1);
    EXPECT_EQ(store["Gold"], 500);
    EXPECT_TRUE(Calls(report, "ChaPing").empty());
    EXPECT_TRUE(NoProblems(report)) << report["log"].dump(1);
}

TEST_F(LevelFlowScenario, AfterQuittingToTheMenuStoryPlayStartsAgain) {
    // Scenario (1) ends on the menu; the House's second level is then chosen from the map screen.
    std::string script = kWinScript;
    // Drops the closing bracket so that more actions can be appended to the same array. This
    // relies on kWinScript ending in exactly that character; a trailing newline would be removed
    // instead and leave invalid JSON.
    script.pop_back();
    script += R"(,
  {"t": 19.5, "click": "Canvas/MapScreen/MapList/Buttons/House"},
  {"t": 20.5, "click": "Canvas/MapScreen/PrioritizePanel/Yes"},
  {"t": 21.5, "click": "Canvas/Buttons/Level2"}
])";
    RunOptions options;
    options.scene = "Menu";
    // Leaves 2.5 s after the last click, enough for the loading scene to pass and the House to
    // open.
    options.seconds = 24.0;
    const Json report = Run(options, script);
    const std::vector<std::string> scenes = SceneNames(report);
    // Guards the step back of three from the end, which needs at least three scenes.
    ASSERT_GE(scenes.size(), 3u);
    // Only the tail is compared, as the path up to the menu is checked by the win test.
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"Levels", "Loading", "House"}));
    EXPECT_EQ(report["store"]["ExitMenu"], 0);
}

// Both cases leave a won level through Next while something that changes the flow of time is
// active or being asked for, then look for traces of it in the loading scene and in the next
// level.
TEST_F(LevelFlowScenario, NoBulletTimeOrPauseFollowsALeaveButtonIntoTheNextLevel) {
    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"Next during the end screen's bullet time",
         R"([{"t": 1.0, "set": {"key": "GoldLevel", "int": 700}}, {"t": 2.0, "click": "LevelScreens/Win/Next"}])"},
        {"a pause press in the frame of Next",
         R"([{"t": 1.0, "set": {"key": "GoldLevel", "int": 700}}, {"t": 2.0, "click": "LevelScreens/Win/Next"},
             {"t": 2.0, "press": "Pause"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions options;
        options.scene = "House";
        options.seconds = 4.5;
        const Json report = Run(options, c.script);
        EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"House", "Loading", "House"}));
        // Makes sure the indexes 1 and 2 below exist.
        ASSERT_EQ(report["scenes"].size(), 3u);
        // One second of the loading scene is one second of run time again.
        const double loadingTime = report["scenes"][2]["t"].get<double>() - report["scenes"][1]["t"].get<double>();
        // Measures from the entry into Loading to the entry into the second House. A time scale
        // left below 1 would stretch this: at half speed the one-second wait would take two.
        EXPECT_NEAR(loadingTime, 1.0, 0.02);
        // The scale at the end of the run, inside the new level, where a leftover pause or slow
        // motion would still show.
        EXPECT_EQ(report["time_scale"], 1.0);
    }
}

TEST_F(LevelFlowScenario, TheStartBannerShowsThreeSecondsThenFadesAndGoesOff) {
    struct Case {
        double seconds;
        bool shown;
        double alpha;
    };
    // Each case is a fresh run. The values fit a one-second linear fade that starts at 3 s: at 3.5
    // s half of it is over, so alpha is 0.5, and at 4.5 s it has ended and the banner is off.
    for (const Case& c : {Case{2.0, true, 1.0}, Case{3.5, true, 0.5}, Case{4.5, false, 0.0}}) {
        SCOPED_TRACE(c.seconds);
        RunOptions options;
        options.scene = "House";
        options.seconds = c.seconds;
        options.inspectObjects = {"LevelScreens/Begin", "LevelScreens/Begin/Panel/Text"};
        const Json report = Run(options);
        const Json& objects = report["objects"];
        EXPECT_EQ(objects["LevelScreens/Begin"]["active"], c.shown);
        // Index 3 of the colour is its alpha. The tolerance of 0.02 is a little more than one
        // frame of the fade, 1/60 or about 0.017. The text is read in the last case too, when the
        // banner is inactive.
        EXPECT_NEAR(objects["LevelScreens/Begin/Panel/Text"]["components"]["Text"]["color"][3].get<double>(),
                    c.alpha, 0.02);
    }
}

}  // namespace
}  // namespace app::test
