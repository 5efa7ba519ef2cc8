// The player's own on-screen menu in a level: the stored game type (0 to 2, anything else
// refused with one line), showing and hiding, and the restart through the player.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "game/player/MainMenu.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Checks the player's menu component in a bare world through its public fields, the preference
// store and the log. Menu() builds the component and runs one frame, so anything a test stores
// beforehand is what the menu finds when it starts. Later changes go through SetGameType, which
// has to leave the field and the stored value equal.
class MainMenuTest : public game::test::GameTest {
protected:
    MainMenu& Menu() {
        auto& menu = world.CreateObject("Menu").AddComponent<MainMenu>();
        world.RunFrame(0.02f);
        return menu;
    }
    engine::World world;
};

TEST_F(MainMenuTest, TheStoredGameTypeIsReadAndOnlyTypesZeroToTwoAreTaken) {
    // The value is stored before Menu() runs its frame, because the menu picks it up on starting.
    engine::Prefs::SetInt(progress::keys::GameType, 2);
    MainMenu& menu = Menu();
    EXPECT_EQ(menu.gameType, 2);
    struct Case {
        int type;
        int kept;
        std::size_t warnings;
    };
    // The rows share one menu, so order matters: 3 and -1 come after 0 was taken and must leave 0
    // with one warning each, and the final 2 shows a valid type is still taken after refusals.
    for (const Case c : {Case{1, 1, 0}, Case{0, 0, 0}, Case{3, 0, 1}, Case{-1, 0, 1}, Case{2, 2, 0}}) {
        engine::Log::Clear();
        menu.SetGameType(c.type);
        EXPECT_EQ(menu.gameType, c.kept) << c.type;
        EXPECT_EQ(engine::Prefs::GetInt(progress::keys::GameType), c.kept) << c.type;
        EXPECT_EQ(game::test::LinesOf(engine::LogLevel::Warning).size(), c.warnings) << c.type;
    }
}

TEST_F(MainMenuTest, AStoredTypeOutOfRangeStartsAtZero) {
    engine::Prefs::SetInt(progress::keys::GameType, 7);
    EXPECT_EQ(Menu().gameType, 0);
}

TEST_F(MainMenuTest, RestartHidesTheMenuAndRestartsTheMapThroughThePlayer) {
    auto& player = world.CreateObject("Player").AddComponent<progress::FPSPlayer>();
    MainMenu& menu = Menu();
    menu.FPSPlayerComponent = &player;
    menu.ShowMenu();
    EXPECT_TRUE(menu.menuDisplayed);
    // Nothing runs between the call and the checks, so both the hiding and the player's restarting
    // flag must be set within Restart itself.
    menu.Restart();
    EXPECT_FALSE(menu.menuDisplayed);
    EXPECT_TRUE(player.restarting);
}

}  // namespace
}  // namespace player
