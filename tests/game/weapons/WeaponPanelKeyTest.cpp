// The weapon panel's key: a press shows the hidden panel and the next press hides it again; a
// press while the game is paused does nothing (the pause menu is up then).
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/weapons/WeaponPanelKey.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

class WeaponPanelKeyTest : public game::test::GameTest {
protected:
    WeaponPanelKeyTest() {
        panel.SetActive(false);
        key.panel = panel;
    }
    void Press() {
        input.SetButton("Weapon Panel", true);
        world.RunFrame(1.0f / 60.0f);
        input.SetButton("Weapon Panel", false);
        world.RunFrame(1.0f / 60.0f);
    }

    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& panel = world.CreateObject("WeaponPanel");
    WeaponPanelKey& key = world.CreateObject("HUD").AddComponent<WeaponPanelKey>();
};

TEST_F(WeaponPanelKeyTest, EachPressFlipsThePanelWhileTheGameRuns) {
    Press();
    EXPECT_TRUE(panel.activeSelf());
    world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(panel.activeSelf()) << "held or not, one press is one flip";
    Press();
    EXPECT_FALSE(panel.activeSelf());
    world.time().timeScale = 0.0f;
    Press();
    EXPECT_FALSE(panel.activeSelf()) << "not while paused";
}

TEST(WeaponPanelKeyData, Defaults) {
    game::test::FreshStart();
    game::test::ExpectDefaults({{"WeaponPanelKey", "panel", nullptr}, {"WeaponPanelKey", "button", "Weapon Panel"}});
    game::test::ExpectOperations("WeaponPanelKey", {"TogglePanel"});
}

}  // namespace
}  // namespace weapons
