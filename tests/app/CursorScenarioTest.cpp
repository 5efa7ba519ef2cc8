// The cursor on the real content, as the window follows it: locked while the player plays (the
// mouse turns the view), free whenever a screen with buttons is up (the level's start offer, the
// pause menu and its quit question, the won and the lost screens) and locked again when play
// resumes, Esc closing the pause menu as Continue does; free on the menus the game goes back to.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "game/progress/FPSPlayer.h"
#include "tests/app/PlaySession.h"

namespace app::test {
namespace {

/// The House with its start offer answered: the player plays.
class CursorScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.ok());
        play.Frames(10);
    }
    /// Closes the level's start offer; the game is in play afterwards.
    void DeclineTheOffer() {
        ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
        play.Frames(2);
    }
    bool Locked() { return play.input().cursorLocked(); }
    bool Active(const std::string& path) {
        const engine::GameObject* object = play.Find(path);
        return object != nullptr && object->activeInHierarchy();
    }

    PlaySession play{"House"};
};

TEST_F(CursorScenario, FreeForTheStartOfferThenLockedInPlay) {
    EXPECT_TRUE(Active("Player/HUD/VideoPanel"));
    EXPECT_FALSE(Locked()) << "the start offer's buttons need the pointer";
    EXPECT_TRUE(play.input().cursorLockWanted()) << "play itself asks for the lock";
    EXPECT_FALSE(Active("Player/HUD/Crosshair")) << "no crosshair while the pointer is free";
    DeclineTheOffer();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Active("Player/HUD/Crosshair"));
}

TEST_F(CursorScenario, ThePauseMenuFreesItAndEscOrContinueLockItAgain) {
    DeclineTheOffer();
    struct Case {
        const char* label;
        bool byContinue;  // else a second press of Esc
    };
    for (const Case c : {Case{"Esc closes the menu", false}, Case{"Continue closes the menu", true}}) {
        SCOPED_TRACE(c.label);
        play.Press("Pause");
        ASSERT_TRUE(Active("Player/HUD/PauseMenu"));
        EXPECT_EQ(play.world().time().timeScale, 0.0f);
        EXPECT_FALSE(Locked());
        if (c.byContinue) {
            EXPECT_TRUE(play.Tap("Player/HUD/PauseMenu/Main/Continue").pressed);
            play.Frames(2);
        } else {
            play.Press("Pause");
        }
        EXPECT_FALSE(Active("Player/HUD/PauseMenu"));
        EXPECT_EQ(play.world().time().timeScale, 1.0f);
        EXPECT_TRUE(Locked()) << "back in play";
        play.Frames(5);
    }
}

TEST_F(CursorScenario, TheQuitQuestionKeepsItFreeAndTheMenuStaysFree) {
    DeclineTheOffer();
    play.Press("Pause");
    ASSERT_TRUE(play.Tap("Player/HUD/PauseMenu/Main/Quit").pressed);
    play.Frames(2);
    EXPECT_TRUE(Active("Player/HUD/PauseMenu/NoBack"));
    EXPECT_FALSE(Locked());
    ASSERT_TRUE(play.Tap("Player/HUD/PauseMenu/NoBack/No").pressed);
    play.Frames(2);
    EXPECT_TRUE(Active("Player/HUD/PauseMenu/Main"));
    EXPECT_FALSE(Locked());
    ASSERT_TRUE(play.Tap("Player/HUD/PauseMenu/Main/Quit").pressed);
    play.Frames(2);
    ASSERT_TRUE(play.Tap("Player/HUD/PauseMenu/NoBack/Yes").pressed);
    play.Frames(2);
    EXPECT_EQ(play.world().scenes().activeSceneName(), "Loading");
    EXPECT_FALSE(Locked()) << "the loading scene does not ask for the lock";
}

TEST_F(CursorScenario, TheWonScreenFreesIt) {
    DeclineTheOffer();
    engine::Prefs::SetInt("GoldLevel", 500);  // the target of level 0
    play.Frames(2);
    ASSERT_TRUE(Active("LevelScreens/Win"));
    EXPECT_FALSE(Locked());
    play.Frames(120);  // in the end screen's bullet time, the level runs on behind it
    EXPECT_GT(play.world().time().timeScale, 0.0f);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(play.Tap("LevelScreens/Win/Menu").pressed);
}

TEST(CursorLostScreen, TheLostScreenFreesIt) {
    PlaySession play("House", {{"SurvivalMode", 1}});
    ASSERT_TRUE(play.ok());
    play.Frames(2);
    ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
    play.Frames(2);
    ASSERT_TRUE(play.input().cursorLocked());
    engine::GameObject* player = play.Find("Player");
    ASSERT_NE(player, nullptr);
    player->GetComponent<progress::FPSPlayer>()->ApplyDamage(500.0f);
    play.Frames(60);
    EXPECT_TRUE(play.input().cursorLocked()) << "still locked while the player falls";
    play.Frames(120);
    ASSERT_TRUE(play.Find("Player/HUD/Lose")->activeInHierarchy());
    EXPECT_FALSE(play.input().cursorLocked());
    EXPECT_TRUE(play.Tap("Player/HUD/Lose/Retry").pressed);
}

}  // namespace
}  // namespace app::test
