// The buttons that ask the device for something: "设置" asks for the settings screen (a device
// without one only notes it), "退出游戏" shows only where the game can quit by itself and quits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Platform.h"
#include "engine/ui/Ui.h"
#include "game/frontend/QuitButton.h"
#include "game/frontend/SettingsButton.h"
#include "tests/game/frontend/FrontendFixture.h"

namespace frontend {
namespace {

using engine::Platform;

class DeviceButtonsTest : public test::FrontendTest {
protected:
    ~DeviceButtonsTest() override { Platform::Reset(); }

    /// A menu scene with the two buttons wired as the game's menus wire them.
    void OpenMenu() {
        Open("DeviceMenu", [this](engine::World& w) {
            engine::GameObject& open = w.CreateObject("Settings");
            open.AddComponent<SettingsButton>();
            open.AddComponent<engine::Button>().onClick.push_back(
                {engine::Ref<engine::GameObject>(&open), "SettingsButton", "OpenSettings", {}});
            engine::GameObject& end = w.CreateObject("QuitGame");
            end.AddComponent<QuitButton>();
            end.AddComponent<engine::Button>().onClick.push_back(
                {engine::Ref<engine::GameObject>(&end), "QuitButton", "Quit", {}});
            settings = &open;
            quit = &end;
        });
    }

    engine::GameObject* settings = nullptr;
    engine::GameObject* quit = nullptr;
};

TEST_F(DeviceButtonsTest, TheSettingsButtonAsksTheDeviceAndADeviceWithoutAScreenNotesIt) {
    OpenMenu();
    EXPECT_TRUE(Click(settings));
    EXPECT_EQ(Platform::settingsRequests(), 1);
    EXPECT_EQ(game::test::LinesOf(engine::LogLevel::Info),
              std::vector<std::string>{"settings asked for; this device has no settings screen"});
    EXPECT_EQ(Problems(), 0u);

    int opened = 0;
    Platform::SetSettingsOpener([&] { ++opened; });
    EXPECT_TRUE(Click(settings));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Requested(), "") << "the game stays where it is";
}

TEST_F(DeviceButtonsTest, TheQuitButtonShowsOnlyWhereTheGameCanQuit) {
    OpenMenu();
    EXPECT_FALSE(quit->activeSelf()) << "a headless run or a phone cannot quit by itself";

    int quits = 0;
    Platform::SetQuitHandler([&] { ++quits; });
    OpenMenu();
    ASSERT_TRUE(quit->activeSelf());
    EXPECT_TRUE(Click(quit));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Problems(), 0u);
}

}  // namespace
}  // namespace frontend
