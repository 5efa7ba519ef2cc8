// The main menu: the resets of every start and of the first launch, the mode buttons, the enemy
// toggles with their check marks, the non-stop lock and the progress cap, the wave objects of a
// level, and the host's one-step unlock.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/Maps.h"
#include "game/frontend/Menu.h"
#include "game/frontend/UnlockOne.h"
#include "game/frontend/wave.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "tests/game/frontend/FrontendFixture.h"

namespace frontend {
namespace {

namespace keys = progress::keys;
using engine::Prefs;
using progress::UIStatic;

// The menu tests work through stored keys: a test writes the keys, presses a button by calling the
// Menu method directly, then reads the keys or the requested scene. The check marks and the
// non-stop lock belong to Maps, which follows the keys frame by frame, so a test must run a frame
// before it looks at them.
class MenuTest : public test::FrontendTest {
protected:
    /// Opens a menu scene: the Menu with its check marks and non-stop lock.
    void OpenMenu() {
        Open("MenuUnderTest", [](engine::World& w) {
            engine::GameObject& holder = w.CreateObject("Menu");
            holder.AddComponent<Menu>();
            Maps& marks = holder.AddComponent<Maps>();
            // The marks are bare objects, because the tests look only at whether each one is
            // switched on.
            auto mark = [&w](const char* name) { return engine::Ref<engine::GameObject>(w.CreateObject(name)); };
            marks.UnlockNonstopmode = mark("UnlockNonstopmode");
            marks.Easycheck = mark("Easycheck");
            marks.Easycheck2 = mark("Easycheck2");
            marks.Easyrobotcheck = mark("Easyrobotcheck");
            marks.Easyrobotcheck2 = mark("Easyrobotcheck2");
            marks.Easybroldacheck = mark("Easybroldacheck");
            marks.Easybroldacheck2 = mark("Easybroldacheck2");
        });
        // Both pointers are looked up again on every opening, since a new scene brings new
        // components. A pointer kept from an earlier menu must not be used after this call.
        menu = world.FindObjectOfType<Menu>();
        maps = world.FindObjectOfType<Maps>();
        ASSERT_NE(menu, nullptr);
    }
    static bool On(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }

    Menu* menu = nullptr;
    Maps* maps = nullptr;
};

TEST_F(MenuTest, TheFirstLaunchSetsUpProgressAndLaterStartsOnlyClearTheRunFlags) {
    OpenMenu();
    // The lock and the first-launch values are checked after one full frame, when the components
    // have started and updated once.
    Frames(1);
    EXPECT_EQ(Prefs::GetInt(keys::FirstRun), 1);
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 1);
    EXPECT_EQ(Prefs::GetInt(keys::Easy), 0);
    EXPECT_TRUE(On(maps->UnlockNonstopmode)) << "non-stop is locked at the start of play";
    EXPECT_EQ(Requested(), "") << "the menu opens no scene by itself";

    // A later start, after a run that left every flag set and made progress.
    const std::string_view runFlags[] = {keys::EndLevel,     keys::FREEMODE, keys::NonStopMode,
                                         keys::SurvivalMode, keys::Broldanumber, keys::Easy1,
                                         keys::Robot1,       keys::Brolda1};
    // Every run flag is set to 1 first, so a 0 read later can only come from the menu's own reset.
    for (std::string_view key : runFlags) Prefs::SetInt(key, 1);
    // 7 differs from the 1 that a first launch stores, so running the first-launch setup a second
    // time would be noticed.
    Prefs::SetInt(keys::LevelUnlock, 7);
    Prefs::SetInt(keys::Easy, 1);
    Prefs::SetInt(keys::ExitMenu, 1);
    OpenMenu();
    Frames(1);
    for (std::string_view key : runFlags) EXPECT_EQ(Prefs::GetInt(key), 0) << key;
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 7);
    EXPECT_EQ(Prefs::GetInt(keys::Easy), 1) << "the enemy choice is kept";
    EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 1) << "the level start clears it, not the menu";
}

TEST_F(MenuTest, SurvivalAndNonStopSetUpTheirRunOnARandomMapAndGoThroughLoading) {
    OpenMenu();
    // Stale flags from an earlier run. ExitMenu left at 1 would make the loading scene turn back
    // to the menu instead of starting the run.
    Prefs::SetInt(keys::ExitMenu, 1);
    Prefs::SetInt(keys::EndLevel, 1);
    menu->aSurvivalMode();
    EXPECT_EQ(Requested(), "Loading");
    for (std::string_view key : {keys::Level, keys::SurvivalMode, keys::Easy1, keys::Robot1, keys::Brolda1}) {
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    }
    EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 0);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 0);
    EXPECT_EQ(Prefs::GetInt(keys::NonStopMode), 0);
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Loading");

    OpenMenu();
    // Set again because the survival press has already put both back to 0.
    Prefs::SetInt(keys::ExitMenu, 1);
    Prefs::SetInt(keys::EndLevel, 1);
    menu->NonStop();
    EXPECT_EQ(Requested(), "Loading");
    EXPECT_EQ(Prefs::GetInt(keys::Level), 1);
    EXPECT_EQ(Prefs::GetInt(keys::NonStopMode), 1);
    EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 0);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 0);
    EXPECT_EQ(Prefs::GetInt(keys::SurvivalMode), 0);
    EXPECT_EQ(Prefs::GetInt(keys::Easy1), 0) << "only survival forces the enemy types on";
    EXPECT_EQ(UIStatic::intoMap, 0) << "the played map stays the one selected";

    // The drawn map is every one of 0..4 and never 5, for both modes.
    std::set<int> drawn;
    // Each mode is pressed 200 times without running a frame, so the requested scene change never
    // takes place and the menu stays alive. With an even draw, the chance that a given map is
    // missing after 400 presses is 0.8 to the power 400, practically zero.
    for (int i = 0; i < 400; ++i) {
        if (i % 2 == 0) menu->NonStop(); else menu->aSurvivalMode();
        drawn.insert(Prefs::GetInt(keys::Map));
    }
    // Comparing whole sets checks both directions: no map is left out, and no number outside 0 to
    // 4 is drawn by either mode.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(MenuTest, OnlyLevelTenTurnsFreeModeOnAndTheSelectedLevelIsLeftAlone) {
    OpenMenu();
    Frames(1);
    // Set after the first frame, so that nothing the menu does at its start can touch it.
    UIStatic::intoLevel = 4;
    // 9 and 11 lie on either side of 10, so a comparison such as "10 or more" in LoadLevel would
    // fail here.
    for (int level : {3, 0, 9, 11, 10}) {
        SCOPED_TRACE(level);
        menu->LoadLevel(level);
        EXPECT_EQ(Requested(), "Loading");
        EXPECT_EQ(Prefs::GetInt(keys::FREEMODE), level == 10 ? 1 : 0);
        EXPECT_EQ(UIStatic::intoLevel, 4) << "the menu's level button does not select a level";
    }
}

TEST_F(MenuTest, EachEnemyToggleFlipsItsKeyAndItsCheckMarks) {
    OpenMenu();
    // One row holds all that differs between the toggles: the key, the button, and through member
    // pointers the marks for on and off. One loop can then test all three.
    struct Toggle {
        std::string_view key;
        void (*press)(Menu&);
        engine::Ref<engine::GameObject> Maps::*on;
        engine::Ref<engine::GameObject> Maps::*off;
    };
    const Toggle toggles[] = {
        {keys::Easy, [](Menu& m) { m.EasyMode(); }, &Maps::Easycheck, &Maps::Easycheck2},
        {keys::Robot, [](Menu& m) { m.aRobotMode(); }, &Maps::Easyrobotcheck, &Maps::Easyrobotcheck2},
        {keys::Brolda, [](Menu& m) { m.aBroldaMode(); }, &Maps::Easybroldacheck, &Maps::Easybroldacheck2},
    };
    for (const Toggle& t : toggles) {
        // Only a stored 1 turns to 0; every other value turns to 1. The 2 and the -1 tell this
        // rule apart from a plain "1 minus value", which would give -1 and 2.
        SCOPED_TRACE(t.key);
        // stored before the press -> after it; the marks show exactly 1 as chosen.
        const std::pair<int, int> presses[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}};
        for (const auto& [before, after] : presses) {
            Prefs::SetInt(t.key, before);
            // The marks are redrawn from the key during a frame, so this shows the stored value
            // before the press.
            Frames(1);
            EXPECT_EQ(On(maps->*t.on), before == 1);
            EXPECT_EQ(On(maps->*t.off), before != 1);
            t.press(*menu);
            // Read before the next frame, because the press itself must store the new value.
            EXPECT_EQ(Prefs::GetInt(t.key), after) << "from " << before;
            Frames(1);
            EXPECT_EQ(On(maps->*t.on), after == 1);
            EXPECT_EQ(On(maps->*t.off), after != 1);
        }
    }
    // Survival's forced types are not the player's choice: the marks stay off.
    Prefs::SetInt(keys::Easy1, 1);
    // The last round left Easy at 1, which would light the mark by itself; with 0 only the forced
    // type remains.
    Prefs::SetInt(keys::Easy, 0);
    Frames(1);
    EXPECT_FALSE(On(maps->Easycheck));
}

TEST_F(MenuTest, TheNonStopLockGoesAtFiftyAndProgressAboveFiftyReadsFiftyOne) {
    struct Case {
        int stored;
        bool locked;
        int after;
    };
    // 49 and 50 are the two sides of the lock. 50 and 51 are kept as they are, while 57 is cut to
    // 51.
    const Case cases[] = {{1, true, 1}, {49, true, 49}, {50, false, 50}, {51, false, 51}, {57, false, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Marks the first launch as done; otherwise the menu would store a LevelUnlock of 1 over
        // the value of the case.
        Prefs::SetInt(keys::FirstRun, 1);
        Prefs::SetInt(keys::LevelUnlock, c.stored);
        // Each case needs a new menu with its lock in place, since a lock once removed does not
        // return within the same menu.
        OpenMenu();
        EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), c.stored) << "not before the menu's first frame";
        Frames(1);
        EXPECT_EQ(On(maps->UnlockNonstopmode), c.locked);
        EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), c.after);
    }
    // The lock is only ever taken away: progress falling back does not bring it back.
    Prefs::SetInt(keys::LevelUnlock, 3);
    Frames(1);
    EXPECT_FALSE(On(maps->UnlockNonstopmode));
}

TEST_F(MenuTest, TheMirrorsFollowTheirKeysEveryFrame) {
    OpenMenu();
    Frames(1);
    // Pairs each key with the Menu field that copies it. Both loops below walk this table in the
    // same order, so the running number matches key and field.
    const std::pair<std::string_view, int Menu::*> mirrors[] = {
        {keys::Level, &Menu::Level},          {keys::LevelUnlock, &Menu::LevelUnlocked},
        {keys::Weapon, &Menu::Weapon},        {keys::Weapon2, &Menu::Weapon2},
        {keys::Gold, &Menu::Gold},            {keys::Easy, &Menu::EasyZombie},
        {keys::Robot, &Menu::EasyRobot},      {keys::Brolda, &Menu::EasyBrolda},
        {keys::Broldainitwave, &Menu::Broldainit},
    };
    // The keys get 11 to 19, all different, so a field that copies the wrong key is caught.
    // LevelUnlock gets 12, well below the cap, and is therefore not changed by it.
    int value = 11;
    // Written after the first frame, so the first-launch setup cannot overwrite these values.
    for (const auto& [key, field] : mirrors) Prefs::SetInt(key, value++);
    Frames(1);
    value = 11;
    for (const auto& [key, field] : mirrors) EXPECT_EQ(menu->*field, value++) << key;
}

TEST_F(MenuTest, TheMenuButtonsOpenTheirScreens) {
    OpenMenu();
    struct Case {
        int map;
        const char* screen;
    };
    // The back-to-levels button follows the map drawn for survival and non-stop.
    for (const Case& c : {Case{0, "Levels"}, Case{1, "Level2"}, Case{2, "Level3"}, Case{4, "Level5"}}) {
        // Map 0 leads to "Levels"; from there on the screen number is the map plus one, so 4 leads
        // to "Level5".
        Prefs::SetInt(keys::Map, c.map);
        menu->BackLevels();
        // Only the request is read and no frame is run, so this menu stays alive for all the
        // presses of the test.
        EXPECT_EQ(Requested(), c.screen) << "Map " << c.map;
    }
    menu->Menu1();
    EXPECT_EQ(Requested(), "Menu");
    menu->Shop();
    EXPECT_EQ(Requested(), "Weapons");
    menu->BackMap();
    EXPECT_EQ(Requested(), "Menu");
    // The test asks only that this callback takes a number as text without logging a problem.
    menu->GetNum_CallBack("42");
    EXPECT_EQ(Problems(), 0u);
}

// A level's wave object stays on only for an enemy type chosen or forced on by survival.
TEST_F(MenuTest, WaveObjectsStayOnlyForTheirEnemyType) {
    // The fields ending in 1 are the types forced on by survival, the others the player's own
    // choice; either one at exactly 1 keeps the wave.
    struct Case {
        int easy, easy1, robot, robot1;
        bool zombiesOn, robotsOn;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false},  // a story level with no toggle set
        {1, 0, 0, 0, true, false},  {0, 0, 1, 0, false, true},
        {0, 1, 0, 1, true, true},    // survival, whatever the toggles
        {2, 0, 2, 0, false, false},  // only exactly 1 counts
    };
    for (const Case& c : cases) {
        // Joins the four values into a label, so a failure in the second case reads "1000".
        SCOPED_TRACE(testing::Message() << c.easy << c.easy1 << c.robot << c.robot1);
        Prefs::SetInt(keys::Easy, c.easy);
        Prefs::SetInt(keys::Easy1, c.easy1);
        Prefs::SetInt(keys::Robot, c.robot);
        Prefs::SetInt(keys::Robot1, c.robot1);
        // The keys are stored before the scene opens, since the waves have decided by the end of
        // their first frame.
        Open("Waves", [](engine::World& w) {
            w.CreateObject("Zombies").AddComponent<wave>();
            // The flag selects the robot keys in place of the easy ones. It is set once
            // AddComponent has returned, so the wave must not decide before that.
            w.CreateObject("Robots").AddComponent<wave>().robot = true;
        });
        Frames(1);
        // A wave that is off is no longer found by name, so null stands for off.
        EXPECT_EQ(world.Find("Zombies") != nullptr, c.zombiesOn);
        EXPECT_EQ(world.Find("Robots") != nullptr, c.robotsOn);
    }
}

TEST_F(MenuTest, EveryActiveUnlockButtonAsksTheHostAndEachAnswerAddsOneStep) {
    Open("UnlockUnderTest", [](engine::World& w) {
        // The object's name matters: the host's answers below are addressed to "Menu".
        w.CreateObject("Menu").AddComponent<UnlockOne>();
        w.CreateObject("Unlock").AddComponent<engine::Button>();
        // This button sits below another object, so the buttons must be looked up by name in the
        // whole scene and not only among its roots.
        engine::GameObject& second = w.CreateObject("Unlock", &w.CreateObject("Shop").transform());
        second.AddComponent<engine::Button>();
        engine::GameObject& hidden = w.CreateObject("Unlock");
        hidden.AddComponent<engine::Button>();
        hidden.SetActive(false);
    });
    // The buttons are connected during this frame, and the third one is already inactive by then.
    Frames(1);
    std::vector<engine::GameObject*> unlocks = world.FindAll("Unlock");
    // Three objects carry the name, but the inactive one is left out of the search.
    ASSERT_EQ(unlocks.size(), 2u);
    for (engine::GameObject* unlock : unlocks) EXPECT_TRUE(Click(unlock));
    EXPECT_EQ(HostMethods(), (std::vector<std::string>{"UnlockOne", "UnlockOne"}));
    EXPECT_TRUE(engine::Log::Lines().empty()) << "a direct host call writes no log line";

    // The button that was hidden when the screen started got nothing.
    bridge.ClearCalls();
    engine::GameObject* hidden = nullptr;
    // FindAll passes over inactive objects, so the hidden button is picked from the scene's roots
    // by name and state.
    for (engine::Transform* root : world.roots()) {
        if (root->gameObject().name() == "Unlock" && !root->gameObject().activeSelf()) hidden = &root->gameObject();
    }
    ASSERT_NE(hidden, nullptr);
    // Switching the button on after the screen has started must not connect it, so the click below
    // reaches no host call.
    hidden->SetActive(true);
    Click(hidden);
    EXPECT_TRUE(bridge.calls().empty());

    // The host's answers add one step each, with no cap of their own.
    Prefs::SetInt(keys::LevelUnlock, 50);
    // 50 plus 7 answers gives 57. The cut to 51 belongs to the menu, and this scene has no Menu
    // component, so the full sum stays.
    for (int i = 0; i < 7; ++i) {
        bridge.Post("Menu", "UnlockBack", "");
        // A posted answer is handled in a frame, so each one gets its own.
        Frames(1);
    }
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 57);
    // ... and hold at the int limit instead of overflowing.
    Prefs::SetInt(keys::LevelUnlock, std::numeric_limits<int>::max());
    bridge.Post("Menu", "UnlockBack", "");
    Frames(1);
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace frontend
