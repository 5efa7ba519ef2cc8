// Runner scenario (5) of docs/SCENARIOS.md: on the real menus, locks and panels take the taps on
// what they cover. Every lock (the main menu's non-stop lock, the shops' weapon locks, the level
// screens' level locks) is drawn over its whole button and takes the taps on it, and the button
// works once it is unlocked; on the map screen, the highlight panel of a chosen map keeps the main
// menu behind it out of reach until it closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/ui/HitTest.h"
#include "tests/app/PlaySession.h"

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

    /// Runs a real scene with a script (and store keys written first); the parsed report.
    Json Run(const std::string& scene, double seconds, const std::string& script,
             std::vector<std::pair<std::string, int>> keys = {}) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = scene;
        options.seconds = seconds;
        options.script = file;
        options.setInts = std::move(keys);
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

/// A lock and the button it covers: the scene, the two paths, the store keys that unlock it.
struct LockCase {
    const char* scene;
    const char* button;
    const char* lock;
    std::vector<std::pair<std::string, int>> unlock;
};
const LockCase kLocks[] = {
    // Not the first launch, which starts the progress over.
    {"Menu", "Canvas/MainPanel/NonStop", "Canvas/MainPanel/UnlockNonstopmode", {{"FirstRun", 1}, {"LevelUnlock", 50}}},
    {"Weapons", "Canvas/Shotgun/Take", "Canvas/Shotgun/Lock", {{"Shotgun", 1}}},
    {"Weapons", "Canvas/MP5/Take", "Canvas/MP5/Lock", {{"MP5", 1}}},
    {"Weapons", "Canvas/AK47/Take", "Canvas/AK47/Lock", {{"AK47", 1}}},
    {"Weapons", "Canvas/M4/Take", "Canvas/M4/Lock", {{"M4", 1}}},
    {"Weapons", "Canvas/Sniper/Take", "Canvas/Sniper/Lock", {{"Sniper", 1}}},
    {"Weapons2", "Canvas/Bow/Take", "Canvas/Bow/Lock", {{"Bow", 1}}},
    {"Weapons2", "Canvas/Katana/Take", "Canvas/Katana/Lock", {{"Katana", 1}}},
    {"Weapons2", "Canvas/Grenade/Take", "Canvas/Grenade/Lock", {{"Grenade", 1}}},
    {"Weapons2", "Canvas/Shield/Take", "Canvas/Shield/Lock", {{"Shield", 1}}},
    {"Levels", "Canvas/Buttons/Level2", "Canvas/Buttons/Level2Lock", {{"Map0Level2", 1}}},
    {"Levels", "Canvas/Buttons/Level10", "Canvas/Buttons/Level10Lock", {{"Map0Level10", 1}}},
    {"Level2", "Canvas/Buttons/Level3", "Canvas/Buttons/Level3Lock", {{"Map0Level3", 1}}},
    {"Level3", "Canvas/Buttons/Level4", "Canvas/Buttons/Level4Lock", {{"Map0Level4", 1}}},
    {"Level4", "Canvas/Buttons/Level5", "Canvas/Buttons/Level5Lock", {{"Map0Level5", 1}}},
    {"Level5", "Canvas/Buttons/Level6", "Canvas/Buttons/Level6Lock", {{"Map0Level6", 1}}},
};

TEST_F(MenuLocksScenario, EveryLockTakesTheTapOnItsButtonAndTheUnlockedButtonWorks) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        const std::string script = std::string(R"([{"t": 0.5, "click": ")") + c.button + R"("}])";
        const Json locked = Run(c.scene, 1.0, script);
        const Json open = Run(c.scene, 1.0, script, c.unlock);
        if (locked["clicks"].size() != 1u || open["clicks"].size() != 1u) {
            ADD_FAILURE() << "one click in each run";
            continue;
        }
        EXPECT_EQ(locked["clicks"][0]["hit"], c.lock);
        EXPECT_EQ(locked["clicks"][0]["pressed"], false);
        EXPECT_EQ(SceneNames(locked), std::vector<std::string>{c.scene}) << "nothing started";
        EXPECT_EQ(open["clicks"][0]["button"], c.button);
        EXPECT_EQ(open["clicks"][0]["pressed"], true);
    }
}

TEST_F(MenuLocksScenario, EveryLockCoversItsWholeButton) {
    // Taps anywhere on a locked button's face, its corners too, reach the lock, not the button.
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        PlaySession play(c.scene);
        if (!play.ok()) continue;
        play.Frames(2);
        const engine::GameObject* button = play.Find(c.button);
        const engine::GameObject* lock = play.Find(c.lock);
        if (button == nullptr || lock == nullptr) continue;
        EXPECT_TRUE(lock->activeInHierarchy());
        const engine::UiFrame screen = play.Screen();
        const engine::UiTarget* face = nullptr;
        for (const engine::UiTarget& target : screen.targets) {
            if (target.object.get() == button && target.face) face = &target;
        }
        if (face == nullptr) {
            ADD_FAILURE() << "the button is not on the screen";
            continue;
        }
        const engine::GuiRect& r = face->rect;
        const engine::Vec2 points[] = {{r.x + 1, r.y + 1}, {r.x + r.width - 1, r.y + 1}, {r.x + 1, r.y + r.height - 1},
                                       {r.x + r.width - 1, r.y + r.height - 1}, {r.x + 0.5f * r.width, r.y + 0.5f * r.height}};
        for (const engine::Vec2 point : points) {
            const engine::UiHit hit = engine::HitAt(screen, point);
            const engine::GameObject* taker = hit.element != nullptr ? hit.element->object.get() : nullptr;
            EXPECT_TRUE(taker != nullptr && taker->transform().IsChildOf(lock->transform()))
                << "a tap at (" << point.x << ", " << point.y << ") reaches "
                << (taker != nullptr ? engine::io::PathOf(*taker) : "nothing");
        }
    }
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
