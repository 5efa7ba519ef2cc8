// On the real menus, headless: the main menu's and the pause menu's "设置" buttons ask the device
// for its settings screen (a headless run has none: one log line, the run goes on), and the main
// menu's "退出游戏" is not on the screen, since a headless run cannot quit by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

class DeviceButtonsScenario : public ::testing::Test {
protected:
    DeviceButtonsScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("device-buttons-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~DeviceButtonsScenario() override { std::filesystem::remove_all(dir_); }

    Json Run(const std::string& scene, double seconds, const std::string& script) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = scene;
        options.seconds = seconds;
        options.script = file;
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    static int LinesSaying(const Json& report, const std::string& text) {
        int count = 0;
        for (const Json& line : report["log"]) count += line["text"] == text ? 1 : 0;
        return count;
    }

    std::filesystem::path dir_;
};

constexpr const char* kAskedFor = "settings asked for; this device has no settings screen";

TEST_F(DeviceButtonsScenario, TheMainMenuAsksForTheSettingsAndHasNoQuitButtonHeadless) {
    const Json report = Run("Menu", 1.0, R"([{"t": 0.5, "click": "Canvas/MainPanel/Settings"},
                                             {"t": 0.5, "click": "Canvas/MainPanel/QuitGame"}])");
    ASSERT_EQ(report["clicks"].size(), 2u);
    EXPECT_EQ(report["clicks"][0]["button"], "Canvas/MainPanel/Settings");
    EXPECT_EQ(report["clicks"][0]["pressed"], true);
    EXPECT_TRUE(report["clicks"][1]["at"].is_null()) << "the quit button is not on the screen";
    EXPECT_EQ(LinesSaying(report, kAskedFor), 1);
    EXPECT_EQ(report["scene"], "Menu");
}

TEST_F(DeviceButtonsScenario, ThePauseMenuAsksForTheSettings) {
    const Json report = Run("House", 2.0, R"([{"t": 1.0, "press": "Pause"},
                                              {"t": 1.5, "click": "Player/HUD/PauseMenu/Main/Settings"}])");
    ASSERT_EQ(report["clicks"].size(), 1u);
    EXPECT_EQ(report["clicks"][0]["pressed"], true) << report["clicks"][0].dump();
    EXPECT_EQ(LinesSaying(report, kAskedFor), 1);
    EXPECT_EQ(report["time_scale"], 0) << "the game stays paused behind the settings";
}

}  // namespace
}  // namespace app::test
