// The end screen (kills, score, time, retry, menu, next level and what follows a map's last
// level), the pause menu and the credits' "MENU" button.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"
#include "game/npc/WaveManager.h"
#include "game/player/CameraControl.h"
#include "game/progress/DinosaurCount.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/Final.h"
#include "game/progress/Menugraphicspause.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "game/progress/back_to_menu4.h"
#include "tests/support/GameTest.h"

namespace progress::test {
namespace {

using engine::Prefs;

constexpr float kStep = 1.0f / 60.0f;

/// A world with the scene table the screens load from, a camera that leads to a player, a
/// level controller, and an inactive end screen with its texts.
class EndScreens : public game::test::GameTest {
protected:
    EndScreens() {
        // The scenes have empty bodies, as the tests mostly look at which one is asked for. Intro
        // has to stay first: the credits button loads the first scene, and its test expects that
        // name.
        for (const char* name : {"Intro", "Menu", "Loading", "House", "Office"}) {
            world.scenes().Register(engine::SceneDefinition{name, {}, [](engine::World&) {}});
        }
        engine::GameObject& player = world.CreateObject("Player");
        fps = &player.AddComponent<FPSPlayer>();
        engine::GameObject& camera = world.CreateObject("Main Camera", &player.transform());
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // The end screen has no field for the player. This link from the tagged camera is the way
        // to him, and the test of the shown screen relies on it for invulnerability and bullet
        // time.
        camera.AddComponent<player::CameraControl>().FPSPlayerComponent = fps;

        engine::GameObject& controller = world.CreateObject("LevelFlow");
        dc = &controller.AddComponent<DinosaurCount>();
        waves = &world.CreateObject("Waves").AddComponent<npc::WaveManager>();
        pauseButton = &world.CreateObject("PauseButton");

        screen = &world.CreateObject("Win");
        // The object is switched off before Final is added, so the work done on showing the screen
        // waits until a test activates it, by which time its references are filled in.
        screen->SetActive(false);
        final = &screen->AddComponent<Final>();
        final->pause = pauseButton;
        final->WaveManager = waves;
        final->Kills = &Child("Kills");
        final->Gold = &Child("Gold");
        final->TimeText = &Child("Time");
        final->Dinocounter = &controller;
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // A requested load stays pending until a frame runs, so a test can read the scene's name
    // without leaving the current one. An empty string means that no load was asked for.
    std::string Pending() const { return world.scenes().pending().value_or(""); }

    // The world must be declared before the two references, which are initialised from it. Both
    // subsystems then exist before the constructor body adds its first component.
    engine::World world;
    engine::HostBridge& host = world.AddSubsystem<engine::HostBridge>();
    engine::Gui& gui = world.AddSubsystem<engine::Gui>();
    // These pointers do not own anything: the objects belong to the world, so they must not be
    // used after a scene load has replaced them.
    FPSPlayer* fps = nullptr;
    DinosaurCount* dc = nullptr;
    npc::WaveManager* waves = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* screen = nullptr;
    Final* final = nullptr;

private:
    engine::Text& Child(const char* name) {
        return world.CreateObject(name, &screen->transform()).AddComponent<engine::Text>();
    }
};

TEST_F(EndScreens, ShownScreenEndsTheLevelAndFillsItsTexts) {
    Prefs::SetInt(keys::GoldLevel, 740);
    waves->killedNpcs = 12;
    dc->Timepositive = 125.9f;
    // Cleared first, so that the true value below can only come from showing the screen.
    fps->invulnerable = false;
    screen->SetActive(true);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 1);
    EXPECT_TRUE(fps->invulnerable);
    EXPECT_FALSE(pauseButton->activeSelf());
    // No frame has run since the activation, so the texts must be filled in during SetActive
    // itself. For the time, 125.9 s is two minutes and 5.9 s, and the fraction is dropped.
    EXPECT_EQ(final->Kills.get()->text, "12");
    EXPECT_EQ(final->Gold.get()->text, "+ 740");
    EXPECT_EQ(final->TimeText.get()->text, "02:05");
    EXPECT_TRUE(fps->bulletTimeActive);
}

TEST_F(EndScreens, ElapsedTimes) {
    EXPECT_EQ(Final::ElapsedText(0.0f), "00:00");
    // Seconds are cut off, not rounded: rounding 59.99 would give a full minute.
    EXPECT_EQ(Final::ElapsedText(59.99f), "00:59");
    EXPECT_EQ(Final::ElapsedText(125.9f), "02:05");
    // Minutes do not carry over into hours, so 3600 s reads as 60 minutes.
    EXPECT_EQ(Final::ElapsedText(3600.0f), "60:00");
}

TEST_F(EndScreens, RetryAndBackMenuResetTimeAndKeys) {
    screen->SetActive(true);
    engine::time().timeScale = 0.3f;
    engine::time().fixedDeltaTime = 0.3f * FPSPlayer::NormalFixedStep();  // bullet time's step
    final->Retry();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
    // Bullet time shortens the physics step together with the time scale, so both must be
    // restored. Resetting the scale alone would leave the next level with steps of 0.3 times the
    // normal length.
    EXPECT_FLOAT_EQ(engine::time().fixedDeltaTime, FPSPlayer::NormalFixedStep());
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 0);
    EXPECT_EQ(Pending(), "Loading");

    // Each key is set to 1 first, because a key without a value reads as 0 as well and would look
    // as if it had been cleared.
    for (auto k : {keys::Broldanumber, keys::Easy1, keys::Robot1, keys::Brolda1, keys::EndLevel,
                   keys::SurvivalMode}) {
        Prefs::SetInt(k, 1);
    }
    engine::time().timeScale = 0.0f;
    final->BackMenu();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
    EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 1);
    for (auto k : {keys::Broldanumber, keys::Easy1, keys::Robot1, keys::Brolda1, keys::EndLevel}) {
        EXPECT_EQ(Prefs::GetInt(k), 0) << k;
    }
    // The mode flags wait for the next menu start.
    EXPECT_EQ(Prefs::GetInt(keys::SurvivalMode), 1);
    EXPECT_EQ(Pending(), "Loading");
}

TEST_F(EndScreens, NextLevelOpensAndSelectsTheFollowingLevelOrMap) {
    struct Case {
        // In these rows maps count from 0 and the levels of a map from 1 to 10.
        int map, level;
        int nextMap, nextLevel;
        std::vector<std::string> written;
        std::vector<std::string> untouched;
    };
    // The largest int shows that nothing wraps around: adding 1 to it would overflow, so the next
    // level and the map number in a key stay at 2147483647.
    constexpr int kMax = std::numeric_limits<int>::max();
    // Level 9 of map 0 writes just the key of level 10. Level 10 of map 1 also writes Map2 and
    // Map3 and selects map 2, level 1. Map 4 is the last: it writes Map5 but no Map6, and the
    // selection returns to map 0. A level above 10 still writes the map keys but keeps its map.
    const std::vector<Case> cases = {
        {2, 3, 2, 4, {"Map2Level4"}, {"Map3", "Map4"}},
        {0, 9, 0, 10, {"Map0Level10"}, {"Map1", "Map2"}},
        // The last level of a map opens the next map (its key is one above its index + 1).
        {0, 10, 1, 1, {"Map0Level11", "Map1", "Map2"}, {"Map3"}},
        {1, 10, 2, 1, {"Map1Level11", "Map2", "Map3"}, {"Map4"}},
        {3, 10, 4, 1, {"Map4", "Map5"}, {"Map6"}},
        // After the last map the run goes on from the first, which is always open.
        {4, 10, 0, 1, {"Map4Level11", "Map5"}, {"Map6"}},
        // Numbers at the int limits (a broken store, the command line) hold there.
        {2, kMax, 2, kMax, {"Map2Level2147483647", "Map3", "Map4"}, {"Map5"}},
        {kMax, 10, 0, 1, {"Map2147483647Level11", "Map2147483647"}, {"Map1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " level " << c.level);
        // Every row needs an empty store. Map5, for example, is written by the rows for maps 3 and
        // 4 and must be unset again in the row after them.
        Prefs::ResetFallback();
        Prefs::SetInt(keys::FREEMODE, 0);
        // The selection is static state shared by the whole program: NextLevel reads the finished
        // level from it and leaves the next one there.
        UIStatic::intoMap = c.map;
        UIStatic::intoLevel = c.level;
        engine::time().timeScale = 0.5f;
        final->NextLevel();
        EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
        EXPECT_EQ(UIStatic::intoMap, c.nextMap);
        EXPECT_EQ(UIStatic::intoLevel, c.nextLevel);
        for (const auto& k : c.written) EXPECT_EQ(Prefs::GetInt(k), 1) << k;
        for (const auto& k : c.untouched) EXPECT_EQ(Prefs::GetInt(k), 0) << k;
        // Reaching level 10 this way does not turn free mode on.
        EXPECT_EQ(Prefs::GetInt(keys::FREEMODE), 0);
        EXPECT_EQ(Pending(), "Loading");
    }
}

/// The pause menu with its panels and check marks.
class PauseMenu : public EndScreens {
protected:
    PauseMenu() {
        menuObject = &world.CreateObject("PauseMenu");
        menu = &menuObject->AddComponent<Menugraphicspause>();
        // Each pair holds the address of a menu reference and a name, so the loop can create the
        // child object and bind it to that reference in one step.
        for (const auto& [ref, name] :
             {std::pair{&menu->check1, "Check1"}, std::pair{&menu->check2, "Check2"},
              std::pair{&menu->check3, "Check3"}, std::pair{&menu->noback, "NoBack"},
              std::pair{&menu->main, "Main"}}) {
            *ref = &world.CreateObject(name, &menuObject->transform());
        }
        menu->noback.get()->SetActive(false);
    }
    // Reads the object's own flag, so a panel still counts as on while the menu above it is
    // hidden.
    bool On(const engine::Ref<engine::GameObject>& o) const { return o.get()->activeSelf(); }

    engine::GameObject* menuObject = nullptr;
    Menugraphicspause* menu = nullptr;
};

TEST_F(PauseMenu, QualityButtonsMoveTheCheckMark) {
    // The order goes down as well as up, so the mark has to leave a higher button as well as a
    // lower one.
    for (const int level : {2, 0, 1}) {
        if (level == 0) menu->Low();
        if (level == 1) menu->Medium();
        if (level == 2) menu->High();
        Frames(1);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
        EXPECT_EQ(menu->qualitylevel, level);
        EXPECT_EQ(On(menu->check1), level == 0);
        EXPECT_EQ(On(menu->check2), level == 1);
        EXPECT_EQ(On(menu->check3), level == 2);
    }
}

TEST_F(PauseMenu, QuitAsksFirstAndClearsTheModes) {
    menu->Sure();
    EXPECT_TRUE(On(menu->noback));
    EXPECT_FALSE(On(menu->main));
    menu->No();
    EXPECT_FALSE(On(menu->noback));
    EXPECT_TRUE(On(menu->main));

    for (auto k : {keys::FREEMODE, keys::NonStopMode, keys::SurvivalMode, keys::Easy1})
        Prefs::SetInt(k, 1);
    engine::time().timeScale = 0.0f;
    menu->Yes();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
    EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 1);
    // Quitting from here clears other keys than BackMenu on the end screen does: that one clears
    // Easy1 and keeps SurvivalMode, while this one clears the three modes and keeps Easy1.
    for (auto k : {keys::FREEMODE, keys::NonStopMode, keys::SurvivalMode})
        EXPECT_EQ(Prefs::GetInt(k), 0);
    // The survival overrides stay until the next menu start.
    EXPECT_EQ(Prefs::GetInt(keys::Easy1), 1);
    EXPECT_EQ(Pending(), "Loading");
}

TEST_F(PauseMenu, ItOpensOnItsMainPanelAfterClosingOnTheQuitQuestion) {
    menu->Sure();
    menuObject->SetActive(false);  // the pause key closed the menu on the question
    menuObject->SetActive(true);
    // Both panels are checked without a frame in between, so opening the menu must itself put them
    // back.
    EXPECT_TRUE(On(menu->main));
    EXPECT_FALSE(On(menu->noback));
}

TEST_F(PauseMenu, ContinueAndReset) {
    fps->paused = true;
    engine::time().timeScale = 0.0f;
    menu->Continue();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
    EXPECT_FALSE(menuObject->activeSelf());
    EXPECT_TRUE(fps->paused);  // the player's flag stays as it was

    // Restart loads the running level again by its name.
    world.scenes().Register(
        engine::SceneDefinition{"Office", {}, [](engine::World& w) {
                                    w.CreateObject("PauseMenu").AddComponent<Menugraphicspause>();
                                }});
    ASSERT_TRUE(world.LoadSceneNow("Office"));
    // The menu must be looked up again, because the fixture's pointer belongs to the scene just
    // left. Finding exactly one also shows that the old menu went away with that scene.
    const auto menus = world.FindObjectsOfType<Menugraphicspause>();
    ASSERT_EQ(menus.size(), 1u);
    engine::time().timeScale = 0.0f;
    menus.front()->Reset();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.0f);
    EXPECT_EQ(Pending(), "Office");
}

TEST_F(EndScreens, MenuButtonOfTheCreditsLoadsTheFirstScene) {
    world.CreateObject("Credits").AddComponent<back_to_menu4>();
    // The button is drawn anew in a frame, so one must run before the list of buttons has an entry
    // to look at.
    Frames(1);
    ASSERT_FALSE(gui.buttons().empty());
    EXPECT_EQ(gui.buttons().front().label, "MENU");
    EXPECT_FLOAT_EQ(gui.buttons().front().rect.x, 10.0f);
    EXPECT_FLOAT_EQ(gui.buttons().front().rect.width, 60.0f);
    EXPECT_EQ(Pending(), "");
    // The click takes effect when the next frame draws the button. Its x of 15 lies within the
    // button's 10 to 70, and the same frame also carries out the load, so Intro is already active
    // afterwards.
    gui.Click(15.0f, 15.0f);
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Intro");
}

}  // namespace
}  // namespace progress::test
