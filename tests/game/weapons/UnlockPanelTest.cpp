// The in-level weapon unlock panel: the lock overlays from the stored unlocks, the locked buttons
// asking for a rewarded video, the unlocked ones selecting (slot 7 alternating, slot 8 the
// offhand grenade), the host's callbacks, bad host messages, and a reward that arrives after the
// level is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "tests/game/weapons/InventoryFixture.h"

namespace weapons::test {
namespace {

using engine::Prefs;
using game::test::LinesOf;
using progress::keys::ShowVideoKey;

// Drives the inventory's panel handlers as the buttons and the host would, then checks stored
// prefs, lock overlays and the weapon in hand. The fixture owns all weapons and wires nine
// overlays but does not start the level, so a test can store unlocks first for the start to read.
// StartLevel runs until the first weapon is up, and Click gives a switch time to finish. A video
// request goes out through the bridge, and its answer can be held back to see the state in
// between. The last two tests build their own level, one with a shorter weapon list and one that
// is torn down while a request is open.
class UnlockPanelTest : public InventoryFixture {
protected:
    UnlockPanelTest() {
        // Indices 0 to 16: the highest button, weapon14, selects 16.
        AddWeapons(17);
        for (WeaponBehavior* weapon : weapons) weapon->haveWeapon = true;
        // The slot-8 button takes its weapon from this list, and the single round in the next line
        // gives the grenade something to throw.
        inventory->grenadeOrder = {weapons[12]->gameObject()};
        weapons[12]->ammo = 1;
        for (int k = 0; k < PlayerWeapons::kVideoSlots; ++k) {
            overlays.push_back(&world.CreateObject("Lock" + std::to_string(k)));
            inventory->VideoButton.emplace_back(*overlays.back());
        }
        inventory->button = unlockAll;
    }
    void StartLevel() {
        Start();
        // Weapon 1 is in hand by then, which is why tests of a refused selection expect
        // currentWeapon to be 1.
        RunUntil(2.1f);
    }
    /// Runs a panel button and waits out the switch it starts.
    void Click(void (PlayerWeapons::*handler)()) {
        (inventory->*handler)();
        // Also needed where nothing should happen: a wrong switch would have time to show.
        Frames(60);
    }
    std::vector<bool> OverlaysShown() const {
        std::vector<bool> out;
        for (const engine::GameObject* overlay : overlays) out.push_back(overlay->activeSelf());
        return out;
    }

    std::vector<engine::GameObject*> overlays;
    // Created before the constructor body runs, which hands it to the inventory as its button.
    engine::GameObject& unlockAll = world.CreateObject("UnlockAll");
};

TEST_F(UnlockPanelTest, OverlaysShowTheLockedSlotsAndEachSlotIsLogged) {
    Prefs::SetInt(ShowVideoKey(1), 1);
    Prefs::SetInt(ShowVideoKey(4), 2);
    Start();
    const std::vector<bool> shown{true, false, true, true, true, true, true, true, true};
    EXPECT_EQ(OverlaysShown(), shown) << "only exactly 1 unlocks; 2 counts as locked";
    const std::vector<std::string> info = LinesOf(engine::LogLevel::Info);
    // Takes the first nine lines and ignores later ones. The min keeps the range valid if fewer
    // were logged, so the comparison fails instead of reading past the end.
    const std::vector<std::string> slots(info.begin(), info.begin() + std::min<std::size_t>(9, info.size()));
    EXPECT_EQ(slots, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(UnlockPanelTest, ALockedButtonAsksForAVideoAndTheRewardUnlocksWithoutSelecting) {
    // The host holds the video's answer until AnswerHeld, so the state between request and reward
    // can be checked.
    host.SetPolicy(engine::VideoPolicy::Never());
    StartLevel();
    // The video buttons start at weapon4 for slot 0, so weapon6 is slot 2 and selects weapon 5.
    Click(&PlayerWeapons::weapon6);
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].method, host::AndroidTool::gameVideo1);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(2)), 0) << "never watched: still locked";
    EXPECT_TRUE(overlays[2]->activeSelf());

    host.AnswerHeld();
    Frames(2);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(2)), 1);
    EXPECT_FALSE(overlays[2]->activeSelf());
    EXPECT_EQ(inventory->currentWeapon, 1) << "the player presses again to take the weapon";
    Click(&PlayerWeapons::weapon6);
    EXPECT_EQ(inventory->currentWeapon, 5);
}

TEST_F(UnlockPanelTest, UnlockedButtonsSelectTheirWeapons) {
    // Stored before the level starts, so the panel finds every slot unlocked.
    for (int k = 0; k < PlayerWeapons::kVideoSlots; ++k) Prefs::SetInt(ShowVideoKey(k), 1);
    StartLevel();
    struct Case {
        void (PlayerWeapons::*button)();
        int expected;
    };
    // Up to weapon10 a button selects its own number less one; weapon13 and weapon14 select 15 and
    // 16. Each row expects a weapon other than the one before it, and the first differs from the
    // starting weapon 1, so a button that does nothing fails.
    const Case cases[] = {
        {&PlayerWeapons::weapon4, 3},   {&PlayerWeapons::weapon5, 4},  {&PlayerWeapons::weapon6, 5},
        {&PlayerWeapons::weapon7, 6},   {&PlayerWeapons::weapon8, 7},  {&PlayerWeapons::weapon9, 8},
        {&PlayerWeapons::weapon10, 9},  {&PlayerWeapons::weapon1, 0},  {&PlayerWeapons::weapon2, 1},
        {&PlayerWeapons::weapon3, 2},   {&PlayerWeapons::weapon13, 15}, {&PlayerWeapons::weapon14, 16},
        {&PlayerWeapons::weapon12, 12},  // the current grenade, as an offhand selection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Click(c.button);
        EXPECT_EQ(inventory->currentWeapon, c.expected);
    }
    EXPECT_TRUE(bridge.calls().empty()) << "no video is asked for an unlocked slot";
}

TEST_F(UnlockPanelTest, TheSlotSevenButtonAlternatesBetweenTenAndEleven) {
    Prefs::SetInt(ShowVideoKey(7), 1);
    StartLevel();
    std::vector<int> held;
    // The third press shows that the button goes back to 10 and does not stay on 11.
    for (int press = 0; press < 3; ++press) {
        Click(&PlayerWeapons::weapon11);
        held.push_back(inventory->currentWeapon);
    }
    EXPECT_EQ(held, (std::vector<int>{10, 11, 10}));
}

TEST_F(UnlockPanelTest, ASlotStoredWithAnotherValueDoesNothing) {
    // A slot with 0 asks for a video and one with 1 selects; 2 is neither, so the press does
    // neither.
    Prefs::SetInt(ShowVideoKey(0), 2);
    StartLevel();
    Click(&PlayerWeapons::weapon4);
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_EQ(inventory->currentWeapon, 1);
}

TEST_F(UnlockPanelTest, TheHostsVideoCallbackUnlocksHidesAndSelects) {
    StartLevel();
    // Slot 4 is the weapon8 button's slot, hence weapon 7.
    inventory->ShowVideo_CallBack("4");
    Frames(60);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(4)), 1);
    EXPECT_FALSE(overlays[4]->activeSelf());
    EXPECT_EQ(inventory->currentWeapon, 7);
    inventory->ShowVideo_CallBack("8");
    Frames(60);
    EXPECT_EQ(inventory->currentWeapon, 12) << "slot 8 raises the grenade";
}

TEST_F(UnlockPanelTest, BadHostMessagesChangeNothingAndSayItOnce) {
    StartLevel();
    struct Case {
        void (PlayerWeapons::*message)(std::string);
        const char* text;
    };
    // The texts fail in different ways: outside the nine slots or the 17 weapons, no digits,
    // empty, a leading space that a lenient parser would skip, and a number too large for a 32-bit
    // int.
    const Case cases[] = {
        {&PlayerWeapons::ShowVideo_CallBack, "-1"}, {&PlayerWeapons::ShowVideo_CallBack, "9"},
        {&PlayerWeapons::ShowVideo_CallBack, "abc"}, {&PlayerWeapons::ShowVideo_CallBack, ""},
        {&PlayerWeapons::ShowVideo_CallBack, " 1"}, {&PlayerWeapons::UnlockGun, "-1"},
        {&PlayerWeapons::UnlockGun, "40"},          {&PlayerWeapons::UnlockGun, "abc"},
        {&PlayerWeapons::UnlockGun, "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each message, so the count below belongs to this one alone.
        engine::Log::Clear();
        (inventory->*c.message)(c.text);
        Frames(60);
        EXPECT_EQ(inventory->currentWeapon, 1);
        EXPECT_EQ(LinesOf(engine::LogLevel::Warning).size(), 1u);
        EXPECT_EQ(LinesOf(engine::LogLevel::Error).size(), 0u);
        // Runs from −1 to 9 to include the keys just outside the valid slots, where an unchecked
        // index would have been written.
        for (int k = -1; k <= 9; ++k) EXPECT_EQ(Prefs::GetInt(ShowVideoKey(k)), 0) << k;
        EXPECT_EQ(OverlaysShown(), std::vector<bool>(9, true));
    }
    inventory->UnlockGun("6");
    Frames(60);
    EXPECT_EQ(inventory->currentWeapon, 6) << "a good number still works afterwards";
}

TEST_F(UnlockPanelTest, TheLevelStartOfferUnlocksTwoSlotsButLeavesTheirLocksUntilTheNextRefresh) {
    StartLevel();
    inventory->ShowVideoBegin_CallBack();
    Frames(60);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(0)), 1);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(1)), 1);
    EXPECT_TRUE(overlays[0]->activeSelf());
    EXPECT_TRUE(overlays[1]->activeSelf());
    // Weapon 3 belongs to slot 0, the first of the two slots unlocked.
    EXPECT_EQ(inventory->currentWeapon, 3);
    // Reads the stored unlocks again, and that is what hides the two overlays.
    inventory->ChickUnlock();
    EXPECT_FALSE(overlays[0]->activeSelf());
    EXPECT_FALSE(overlays[1]->activeSelf());
}

TEST_F(UnlockPanelTest, UnlockAllStoresEverythingAndHidesItsButton) {
    // Starts above 50 to show that the value is overwritten and not just raised.
    Prefs::SetInt(progress::keys::LevelUnlock, 51);
    // Weapons 11 and 12 are not owned, so neither can end up in hand and 10 remains.
    weapons[11]->haveWeapon = false;
    weapons[12]->haveWeapon = false;  // the slot-8 grenade is not owned: its selection ends at once
    StartLevel();
    inventory->UnlockAllBack();
    Frames(60);
    EXPECT_EQ(Prefs::GetInt(progress::keys::LevelUnlock), 50) << "exactly 50, even over 51";
    EXPECT_EQ(Prefs::GetInt(progress::keys::isAll), 1);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Prefs::GetInt(ShowVideoKey(k)), 1) << k;
    EXPECT_EQ(OverlaysShown(), std::vector<bool>(9, false));
    EXPECT_FALSE(unlockAll.activeSelf());
    EXPECT_EQ(inventory->currentWeapon, 10) << "the last selection that passed";
    EXPECT_EQ(LinesOf(engine::LogLevel::Warning).size(), 0u);
}

TEST(UnlockPanelShortList, ButtonsBeyondTheListDoNothing) {
    InventoryLevel level;
    // Indices end at 11, so 15 and 16, which the two buttons below select, do not exist.
    level.AddWeapons(12);
    for (WeaponBehavior* weapon : level.weapons) weapon->haveWeapon = true;
    level.Start();
    level.RunUntil(2.1f);
    level.inventory->weapon13();
    level.inventory->weapon14();
    level.Frames(60);
    EXPECT_EQ(level.inventory->currentWeapon, 1);
}

TEST(UnlockPanelLateReward, ARewardAfterTheLevelIsGoneIsKeptAndTouchesNothing) {
    InventoryLevel level;
    level.host.SetPolicy(engine::VideoPolicy::Never());
    level.AddWeapons(17);
    engine::GameObject& lock = level.world.CreateObject("Lock");
    // All nine slots refer to one object, so destroying it once leaves every overlay reference
    // without a target.
    level.inventory->VideoButton.assign(9, engine::Ref<engine::GameObject>(lock));
    level.Start();
    level.RunUntil(2.1f);
    // Slot 4 is locked, so this sends a video request that stays open while the level is taken
    // down.
    level.inventory->weapon8();
    level.world.Destroy(level.holder);
    level.world.Destroy(lock);
    level.Frames(2);
    // The reward arrives with the holder and the overlay gone: it still has to be stored, and
    // without logging an error.
    level.host.AnswerHeld();
    level.Frames(2);
    EXPECT_EQ(Prefs::GetInt(ShowVideoKey(4)), 1) << "the reward is not lost";
    EXPECT_EQ(LinesOf(engine::LogLevel::Error).size(), 0u);
}

}  // namespace
}  // namespace weapons::test
