// The level controller: the shop's weapons at level start, the level's keys, target, time and
// banner, the clock, and the decision of timed and survival levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/math/Color.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/DinosaurCount.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace progress::test {
namespace {

using engine::Prefs;

// Runs a DinosaurCount controller from level start to the decision of the level. A test puts the
// selection into UIStatic and the store, then Build() assembles the scene, switches it on and runs
// one frame; further frames move the clock and compare GoldLevel with the target in Gold. Results
// are read from the store, the end screens, the clock text, the host calls and the log. The start
// itself clears GoldLevel and writes Gold, so a test that wants a win has to set GoldLevel after
// Build().
constexpr float kStep = 1.0f / 60.0f;
// Differs from the red of the warning, so a test can tell whether the clock still has its own
// colour.
constexpr engine::Color kClockColor{0.1f, 0.9f, 0.1f, 1.0f};

/// A level controller with its clock text, banner, end screens and twelve weapons.
class LevelController : public game::test::GameTest {
protected:
    /// Builds the controller with the store and selection as the test left them.
    void Build() {
        engine::GameObject& object = world.CreateObject("LevelFlow");
        // The object stays off while it is put together, so the controller cannot start before its
        // screens, banner and weapons are assigned. Switching it on at the end of Build() lets it
        // start.
        object.SetActive(false);
        clock = &object.AddComponent<engine::ScreenText>();
        dc = &object.AddComponent<DinosaurCount>();
        dc->textColor = kClockColor;
        dc->lose = Inactive("Lose");
        dc->win = Inactive("Win");
        engine::GameObject& banner = Inactive("Begin");
        engine::GameObject& panel = world.CreateObject("Panel", &banner.transform());
        // The text sits two levels below the banner. The controller is given the banner alone and
        // has to reach the text through its children.
        bannerText = &world.CreateObject("Text", &panel.transform()).AddComponent<engine::Text>();
        dc->begin = banner;
        for (const char* name : kWeapons) {
            engine::GameObject& w = Inactive(name);
            auto& behaviour = w.AddComponent<weapons::WeaponBehavior>();
            // Known base values make an upgrade visible as a difference, such as 100 + 250 = 350
            // rounds.
            behaviour.ammo = 100;
            behaviour.damage = 10;
            weapons[name] = &behaviour;
        }
        // Obj() looks names up in the map filled by the loop above and throws for a missing one,
        // so these lines have to follow that loop.
        dc->Knife = Obj("Knife");
        dc->M1911 = Obj("M1911");
        dc->Shotgun = Obj("Shotgun");
        dc->MP5 = Obj("MP5");
        dc->AK47 = Obj("AK47");
        dc->MP4 = Obj("MP4");
        dc->Sniper = Obj("Sniper");
        dc->Katana = Obj("Katana");
        dc->Bow = Obj("Bow");
        dc->Shield = Obj("Shield");
        dc->FragGrenade = Obj("FragGrenade");
        dc->Baseball = Obj("Baseball");
        object.SetActive(true);
        // This frame starts the controller and already takes one step off the clock, so a 305
        // second level stands at about 304.98 afterwards.
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // Half a frame is added before the cut to a whole number, because the division can land just
    // below it: 2 seconds must give 120 frames, not 119.
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    // Counts the adverts requested from the host since the test began. The calls pile up, so an
    // unchanged count shows that no further advert was requested.
    long Interstitials() const {
        return std::count_if(host.calls().begin(), host.calls().end(),
                             [](const engine::HostCall& c) { return c.method == "ChaPing"; });
    }
    // Compares whole log lines, so a longer line that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        const auto& lines = engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const engine::LogLine& l) { return l.text == text; });
    }
    std::vector<std::string> Owned() const {
        std::vector<std::string> owned;
        for (const char* name : kWeapons) {
            if (weapons.at(name)->haveWeapon) owned.emplace_back(name);
        }
        return owned;
    }
    // Looks at the object's own switch and ignores its parents.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o.get()->activeSelf(); }

    // Build() creates the weapons from this list and Owned() reports in its order, so a weapon
    // missing here would also be missing from the ownership checks.
    static constexpr const char* kWeapons[] = {"Knife", "M1911",  "Shotgun",     "MP5",
                                               "AK47",  "MP4",    "Sniper",      "Katana",
                                               "Bow",   "Shield", "FragGrenade", "Baseball"};

    engine::World world;
    // Has to be declared after the world, since members are initialised in the order of their
    // declaration.
    engine::HostBridge& host = world.AddSubsystem<engine::HostBridge>();
    engine::ScreenText* clock = nullptr;
    engine::Text* bannerText = nullptr;
    DinosaurCount* dc = nullptr;
    // Points at components that live in the world; Build() replaces the entries with those of the
    // level it has just made.
    std::map<std::string, weapons::WeaponBehavior*> weapons;

private:
    // Switched off from the start, so a screen found on later was switched on by the controller.
    engine::GameObject& Inactive(const char* name) {
        engine::GameObject& go = world.CreateObject(name);
        go.SetActive(false);
        return go;
    }
    engine::GameObject* Obj(const char* name) { return &weapons.at(name)->gameObject(); }
};

TEST_F(LevelController, HandsOutTheShopLoadoutWithUpgrades) {
    struct Case {
        int weapon, weapon2;
        std::vector<std::string> owned;
    };
    // Primary and secondary numbers are looked up separately: 5 is the AK47 and 8 the Bow. With
    // primary 0 the secondary decides: 9 brings the six guns along with the Katana, while 13
    // leaves the Shield by itself.
    const std::vector<Case> cases = {
        {5, 8, {"AK47", "Bow"}},
        {6, 10, {"MP4", "FragGrenade"}},
        // Nothing chosen for the primary: all six, but not beside a shield alone.
        {0, 13, {"Shield"}},
        {0, 9, {"M1911", "Shotgun", "MP5", "AK47", "MP4", "Sniper", "Katana"}},
        // Nothing chosen at all: every weapon including the bat.
        {0,
         0,
         {"Knife", "M1911", "Shotgun", "MP5", "AK47", "MP4", "Sniper", "Katana", "Bow", "Shield",
          "FragGrenade", "Baseball"}},
        // A secondary number outside the table gives nothing besides the primary.
        {2, 11, {"M1911"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << "/" << c.weapon2);
        game::test::FreshStart();
        Prefs::SetInt(keys::Weapon, c.weapon);
        Prefs::SetInt(keys::Weapon2, c.weapon2);
        // Upgrades are stored for the weapons that were not chosen as well, which shows that an
        // upgrade entry does not hand out its weapon.
        for (const auto& k : keys::kUpgradeKeys) Prefs::SetInt(k, 7);
        // Each pass builds another level in the same world, so the pointers to the previous pass's
        // weapons are dropped first.
        weapons.clear();
        Build();
        std::vector<std::string> expected = c.owned;
        std::vector<std::string> owned = Owned();
        // The table lists weapons in no binding order, so both sides are sorted before they are
        // compared.
        std::sort(expected.begin(), expected.end());
        std::sort(owned.begin(), owned.end());
        EXPECT_EQ(owned, expected);
        // The controller keeps the stored number as it is, even 11, which gives no weapon.
        EXPECT_EQ(dc->Weapon, c.weapon);
        EXPECT_EQ(dc->Weapon2, c.weapon2);
    }
}

TEST_F(LevelController, UpgradesGoOnlyToTheChosenWeapons) {
    Prefs::SetInt(keys::Weapon, 6);
    Prefs::SetInt(keys::Weapon2, 1);
    // The store spells this weapon M4 while the controller's field is MP4; 6 is its primary
    // number.
    Prefs::SetInt("M4Ammo", 250);
    Prefs::SetInt("M4Damage", 4);
    Prefs::SetInt("KnifeDamage", 30);
    // An upgrade for a weapon that was not chosen: it must neither raise the AK47's 100 rounds nor
    // hand the weapon out.
    Prefs::SetInt("AK47Ammo", 99);
    Build();
    EXPECT_EQ(weapons["MP4"]->ammo, 350);
    EXPECT_EQ(weapons["MP4"]->damage, 14);
    EXPECT_EQ(weapons["Knife"]->ammo, 100);  // a knife has no ammunition upgrade
    EXPECT_EQ(weapons["Knife"]->damage, 40);
    EXPECT_EQ(weapons["AK47"]->ammo, 100);
    EXPECT_FALSE(weapons["AK47"]->haveWeapon);
}

TEST_F(LevelController, ZeroCasesGrantWithoutUpgrades) {
    // Neither weapon number is stored, so both read 0 and the whole arsenal is given. The upgrades
    // must stay out: the Sniper keeps 100 rounds instead of 150 and the Bow keeps 10 damage
    // instead of 15.
    Prefs::SetInt("SniperAmmo", 50);
    Prefs::SetInt("BowDamage", 5);
    Build();
    EXPECT_TRUE(weapons["Sniper"]->haveWeapon);
    EXPECT_EQ(weapons["Sniper"]->ammo, 100);
    EXPECT_EQ(weapons["Bow"]->damage, 10);
}

TEST_F(LevelController, StartResetsTheLevelAndSetsTargetAndTime) {
    struct Case {
        int level, gold;
        float time;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // A level number from the command line or a broken store holds at the int limits.
    const Case cases[] = {Case{1, 700, 305.0f},  Case{0, 500, 300.0f}, Case{10, 2500, 350.0f},
                          Case{kMax, kMax, static_cast<float>(kMax)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::test::FreshStart();
        UIStatic::intoLevel = c.level;
        UIStatic::intoMap = 2;
        // Leftovers of an earlier level, written so that the zeros below can come from nothing but
        // the start.
        Prefs::SetInt(keys::ExitMenu, 1);
        Prefs::SetInt(keys::GoldLevel, 900);
        Prefs::SetInt(keys::EndLevel, 1);
        Prefs::SetInt(keys::Gold, 12345);  // gold left from the shop is overwritten
        weapons.clear();
        Build();
        EXPECT_EQ(Prefs::GetInt(keys::ExitMenu), 0);
        EXPECT_EQ(Prefs::GetInt(keys::GoldLevel), 0);
        EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 0);
        EXPECT_EQ(Prefs::GetInt(keys::Gold), c.gold);
        // One frame has already run, hence the missing step. The tolerance grows with the value
        // because a float near 2147483647 has gaps of more than 100, so a step of 1/60 is lost in
        // it.
        EXPECT_NEAR(dc->DinoCount, c.time - kStep, std::max(1e-3, std::abs(c.time) * 1e-6));
        EXPECT_EQ(dc->Map, 2);
        EXPECT_EQ(dc->Level, c.level);
        EXPECT_FLOAT_EQ(dc->horizontalOffsetAmt, 0.95f);
        EXPECT_FLOAT_EQ(dc->verticalOffsetAmt, 0.075f);
    }
}

TEST_F(LevelController, BannerTexts) {
    struct Case {
        int map, level, free, survival, nonStop;
        std::string text;
    };
    // The day is the level plus one and stays at 2147483647 instead of overflowing. Non-stop
    // leaves out the place, as does map 4 at level 10, and free mode shows its own words whatever
    // the level is.
    const std::vector<Case> cases = {
        {0, 1, 0, 0, 0, "破坏所有物品 \n \n 天数 2 房子"},
        {1, 4, 0, 0, 0, "破坏所有物品 \n \n 天数 5 办公室"},
        {2, 0, 0, 0, 0, "破坏所有物品 \n \n 天数 1 超市"},
        {3, 2, 0, 0, 0, "破坏所有物品 \n \n 天数 3 咖啡厅"},
        {4, 9, 0, 0, 0, "破坏所有物品 \n \n 天数 10 博物馆"},
        {4, 10, 0, 0, 0, "破坏所有物品 \n \n 天数 11"},
        {1, 3, 0, 0, 1, "破坏所有物品 \n \n 天数 4"},
        {0, 0, 0, 1, 0, "粉碎僵尸和机器人\n \n  1"},
        {2, 10, 1, 0, 0, "自由模式"},
        {1, std::numeric_limits<int>::max(), 0, 0, 1, "破坏所有物品 \n \n 天数 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::test::FreshStart();
        UIStatic::intoMap = c.map;
        UIStatic::intoLevel = c.level;
        Prefs::SetInt(keys::FREEMODE, c.free);
        Prefs::SetInt(keys::SurvivalMode, c.survival);
        Prefs::SetInt(keys::NonStopMode, c.nonStop);
        Prefs::SetInt(keys::Level, 1);
        weapons.clear();
        Build();
        EXPECT_TRUE(Shown(dc->begin));
        EXPECT_EQ(bannerText->text, c.text);
    }
}

TEST_F(LevelController, ClockTexts) {
    // Fractions of a second are cut off: 65.5 is one minute and 5 seconds, not 6.
    EXPECT_EQ(DinosaurCount::ClockText(65.5f), "时间: 01:05");
    EXPECT_EQ(DinosaurCount::ClockText(305.0f), "时间: 05:05");
    EXPECT_EQ(DinosaurCount::ClockText(0.0f), "时间: 00:00");
    // The time-out frame takes the count below 0: the clock never shows a negative time.
    EXPECT_EQ(DinosaurCount::ClockText(-0.01f), "时间: 00:00");
}

TEST_F(LevelController, ClockRunsTurnsRedAndTimesOut) {
    UIStatic::intoLevel = 1;
    Build();
    // Level 1 has 305 seconds, and the frame inside Build() leaves 304.98, which the clock cuts to
    // 05:04.
    EXPECT_EQ(clock->text, "时间: 05:04");
    EXPECT_EQ(clock->color, kClockColor);
    EXPECT_EQ(clock->fontSize, 23);  // 0.032 × 720 = 23.04
    EXPECT_FLOAT_EQ(clock->pixelOffset.x, 0.95f * 1280.0f);
    // The next frame takes this to about 29.93: the text shows 29 and the colour has changed to
    // the warning.
    dc->DinoCount = 29.95f;
    Frames(1);
    EXPECT_EQ(clock->text, "时间: 00:29");
    EXPECT_EQ(clock->color, engine::kRed);
    dc->DinoCount = 0.01f;
    // The frame is longer than the 0.01 seconds left, so the count would fall to -0.01; it must
    // end at exactly 0.
    world.RunFrame(0.02f);
    // The decided level clears the clock in the same frame.
    EXPECT_EQ(clock->text, "");
    EXPECT_FLOAT_EQ(dc->DinoCount, 0.0f);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 1);
    EXPECT_TRUE(Shown(dc->lose));
    EXPECT_FALSE(Shown(dc->win));
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(Logged("失败"));
    // The decided level stops the clock and shows no text.
    Seconds(1.0f);
    EXPECT_EQ(clock->text, "");
    EXPECT_FLOAT_EQ(dc->DinoCount, 0.0f);
    // This time has gone past 1 second although the count stands still at 0.
    EXPECT_GT(dc->Timepositive, 1.0f);
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(LevelController, ProgressRuleOfATimedWin) {
    struct Case {
        int unlocked, level, nonStop, after;
    };
    // Replaying level 3 with 5 unlocked changes nothing, and neither does a non-stop win. Winning
    // level 9 with 9 unlocked gives 11, passing over 10, and no result goes above 51, even from
    // level 60.
    const std::vector<Case> cases = {
        {5, 3, 0, 5},    {3, 3, 0, 4},    {9, 9, 0, 11},   {1, 1, 0, 2}, {19, 20, 0, 21},
        {50, 60, 0, 51}, {51, 60, 0, 51}, {49, 60, 0, 51}, {3, 3, 1, 3}, {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unlocked << " at level " << c.level);
        EXPECT_EQ(DinosaurCount::ProgressAfterWin(c.unlocked, c.level, c.nonStop != 0), c.after);
    }
}

TEST_F(LevelController, TimedWinRaisesProgressOnceWithOneAdvert) {
    UIStatic::intoLevel = 9;
    Prefs::SetInt(keys::LevelUnlock, 9);
    Build();
    // Reaching the target exactly is enough to win. The value has to be written after Build(),
    // because the start sets GoldLevel to 0.
    Prefs::SetInt(keys::GoldLevel, Prefs::GetInt(keys::Gold));
    // The first frame decides the level; the further ones would show a second raise or a second
    // advert.
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 11);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 1);
    EXPECT_TRUE(Shown(dc->win));
    EXPECT_FALSE(Shown(dc->lose));
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(Logged("胜利"));
    EXPECT_EQ(clock->text, "");
}

TEST_F(LevelController, NonStopWinKeepsProgress) {
    UIStatic::intoLevel = 0;
    Prefs::SetInt(keys::NonStopMode, 1);
    Prefs::SetInt(keys::LevelUnlock, 0);
    Build();
    // 500 is the target of level 0. A timed win there would raise the progress from 0 to 1, but in
    // non-stop mode it stays at 0.
    Prefs::SetInt(keys::GoldLevel, 500);
    Frames(1);
    EXPECT_TRUE(Shown(dc->win));
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 0);
}

TEST_F(LevelController, TimeOutAndGoalInOneFrameShowBothScreens) {
    UIStatic::intoLevel = 1;
    Prefs::SetInt(keys::LevelUnlock, 1);
    Build();
    // Less than one step is left, so the coming frame runs out of time while GoldLevel also stands
    // at level 1's target of 700.
    dc->DinoCount = 0.01f;
    Prefs::SetInt(keys::GoldLevel, 700);
    Frames(1);
    EXPECT_TRUE(Shown(dc->lose));
    EXPECT_TRUE(Shown(dc->win));
    // Both decisions are carried out, each with its own advert, and the win still raises the
    // progress from 1 to 2.
    EXPECT_EQ(Interstitials(), 2);
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 2);
}

TEST_F(LevelController, SurvivalHasNoClockAndWinsWithoutAdvertOrProgress) {
    Prefs::SetInt(keys::SurvivalMode, 1);
    Prefs::SetInt(keys::LevelUnlock, 1);
    UIStatic::intoLevel = 1;
    Build();
    // Taken after Build(), so the comparison covers just the two seconds that follow.
    const float left = dc->DinoCount;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(dc->DinoCount, left);
    EXPECT_EQ(clock->text, "");
    Prefs::SetInt(keys::GoldLevel, 700);
    Frames(1);
    EXPECT_TRUE(Shown(dc->win));
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 1);
    EXPECT_EQ(Interstitials(), 0);
    // The same win in a timed level would have raised this to 2.
    EXPECT_EQ(Prefs::GetInt(keys::LevelUnlock), 1);
}

TEST_F(LevelController, FreeModeNeverDecides) {
    Prefs::SetInt(keys::FREEMODE, 1);
    UIStatic::intoLevel = 10;
    Build();
    // Far above level 10's target of 2500, and the time is set to 0 as well, so outside free mode
    // both a win and a loss would be due.
    Prefs::SetInt(keys::GoldLevel, 99999);
    dc->DinoCount = 0.0f;
    Seconds(2.0f);
    EXPECT_EQ(Prefs::GetInt(keys::EndLevel), 0);
    EXPECT_FALSE(Shown(dc->win));
    EXPECT_FALSE(Shown(dc->lose));
    EXPECT_EQ(clock->text, "");
    EXPECT_EQ(bannerText->text, "自由模式");
    EXPECT_EQ(Interstitials(), 0);
}

}  // namespace
}  // namespace progress::test
