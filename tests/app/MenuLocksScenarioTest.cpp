// Runner scenario (5) of docs/SCENARIOS.md: on the real menus, locks and panels take the taps on
// what they cover. In the shop, a locked weapon's lock covers its Take button; on the map screen,
// the highlight panel of a chosen map keeps the main menu behind it out of reach until it closes.
#include <gtest/gtest.h>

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

class MenuLocksScenario : public ::testing::Test {
protected:
    MenuLocksScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("menu-locks-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~MenuLocksScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs a real scene with a script; the parsed report.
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
    static std::vector<std::string> SceneNames(const Json& report) {
        std::vector<std::string> names;
        for (const Json& scene : report["scenes"]) names.push_back(scene["name"]);
        return names;
    }

    std::filesystem::path dir_;
};

TEST_F(MenuLocksScenario, AShopLockKeepsItsWeaponFromBeingTaken) {
    // A fresh store: the shotgun is locked, and its lock sits on its Take button.
    const Json report = Run("Weapons", 1.0, R"([{"t": 0.5, "click": "Canvas/Shotgun/Take"}])");
    ASSERT_EQ(report["clicks"].size(), 1u);
    EXPECT_EQ(report["clicks"][0]["hit"], "Canvas/Shotgun/Lock");
    EXPECT_EQ(report["clicks"][0]["button"], nullptr);
    EXPECT_FALSE(report["store"].contains("Weapon")) << "no weapon was taken";
}

TEST_F(MenuLocksScenario, TheHighlightPanelKeepsTheMainMenuOutOfReachUntilItCloses) {
    const Json report = Run("Menu", 3.0, R"([
      {"t": 0.5, "click": "Canvas/MapScreen/MapList/Buttons/House"},
      {"t": 1.5, "click": "Canvas/MainPanel/Survival"},
      {"t": 2.0, "click": "Canvas/MapScreen/PrioritizePanel/No"},
      {"t": 2.5, "click": "Canvas/MainPanel/Survival"}
    ])");
    const Json& clicks = report["clicks"];
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[1]["hit"], "Canvas/MapScreen/PrioritizePanel") << "the panel's dim took the tap";
    EXPECT_EQ(clicks[1]["button"], nullptr);
    EXPECT_EQ(clicks[2]["button"], "Canvas/MapScreen/PrioritizePanel/No");
    EXPECT_EQ(clicks[3]["button"], "Canvas/MainPanel/Survival");
    // Survival starts only from the second tap, once the panel has closed.
    EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"Menu", "Loading"}));
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_NEAR(report["scenes"][1]["t"].get<double>(), 2.5 + 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace app::test
