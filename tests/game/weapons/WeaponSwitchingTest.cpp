// The weapon inventory on a small player: the start weapon and the numbering, the switch and its
// lock-out, previous and next with their wrap, the number keys and the holster, drops with the
// fall back to the backup weapon, the drop on death, the grenade picks and the offhand throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/weapons/InventoryFixture.h"

namespace weapons::test {
namespace {

using game::test::LinesOf;

// The inventory is driven here as a player would drive it: weapons are added and marked as owned,
// the level starts, the clock runs past the early input lock, and then buttons are pressed or
// StartSelect is called. Ownership comes before the start because the start picks the weapon to
// raise and counts the total from it. A switch takes many frames, so tests let it settle before
// they compare currentWeapon with the weapon object that is really active. Table tests build a new
// level for each case, and the grenade tests share a longer set-up.
class WeaponSwitchingTest : public InventoryFixture {};

// The requested first weapon, 4, is deliberately one that the player does not own, and the start
// replaces it with 1. Besides choosing the weapon, the start must hand it to the sights, the
// health component and the view control, which each keep their own reference.
TEST_F(WeaponSwitchingTest, StartNumbersTheWeaponsAndRaisesTheFirstOwnedOne) {
    AddWeapons(6);
    Own({1, 3});
    inventory->firstWeapon = 4;
    Start();
    EXPECT_EQ(inventory->firstWeapon, 1) << "the first weapon is always number 1";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(weapons[static_cast<std::size_t>(i)]->weaponNumber, i);
    EXPECT_EQ(inventory->currentWeapon, 1);
    EXPECT_EQ(ActiveWeapon(), 1);
    EXPECT_EQ(sights->gunObj.get(), &weapons[1]->gameObject());
    EXPECT_EQ(health->WeaponBehaviorComponent.get(), weapons[1]);
    EXPECT_EQ(control->gun.get(), &weapons[1]->gameObject());
    EXPECT_FALSE(weapons[1]->droppable) << "the backup weapon is never dropped";
    EXPECT_FALSE(weapons[1]->addsToTotalWeaps);
    EXPECT_EQ(inventory->totalWeapons, 1) << "weapon 3 counts, the backup does not";
    EXPECT_EQ(inventory->grenadeWeapon, -1) << "no grenades: the grenade inputs find nothing";
}

// Weapon 2 is owned but is not raised in place of the missing weapon 1; the start falls back to
// index 0.
TEST_F(WeaponSwitchingTest, WithoutTheFirstWeaponTheLevelStartsEmptyHanded) {
    AddWeapons(4);
    Own({2});
    Start();
    EXPECT_EQ(inventory->currentWeapon, 0);
    EXPECT_EQ(ActiveWeapon(), 0);
}

TEST_F(WeaponSwitchingTest, InputsWaitTwoSecondsAfterTheLevelLoads) {
    AddWeapons(4);
    Own({1, 2});
    Start();
    Press("Select Weapon 2");
    Frames(30);
    EXPECT_EQ(inventory->currentWeapon, 1) << "keys are ignored in the first two seconds";
    // Running to 2.1 s passes the two-second limit, so the same key that did nothing before now
    // has to work.
    RunUntil(2.1f);
    PressAndSettle("Select Weapon 2");
    EXPECT_EQ(inventory->currentWeapon, 2);
}

TEST_F(WeaponSwitchingTest, ASwitchLocksTheKeysOutForItsWholeLength) {
    AddWeapons(5);
    Own({1, 2, 3, 4});
    Start();
    RunUntil(2.5f);
    Press("Select Weapon 2");
    // switchTime marks when the running switch began. If it changes during the loop below, a press
    // has wrongly started another one.
    const float started = inventory->switchTime;
    // Eleven frames still fall inside the 0.2 s lowering, and two more carry the clock past it, so
    // the change of weapon is pinned between the two checks.
    Frames(11);
    EXPECT_EQ(inventory->currentWeapon, 1) << "the old weapon goes down for 0.2 s first";
    Frames(2);
    EXPECT_EQ(inventory->currentWeapon, 2);
    EXPECT_EQ(ActiveWeapon(), 2);

    // Presses during the switch are lost; the first one after 0.87 s starts the next switch.
    while (world.time().time() < started + 0.8f) {
        Press("Select Weapon 3");
        EXPECT_EQ(inventory->switchTime, started) << "at " << world.time().time();
    }
    while (world.time().time() < started + PlayerWeapons::kSwitchSeconds + 0.05f) Frames(1);
    // The wait above ends 0.05 s after the full switch length, so this press is outside the
    // lock-out and starts a switch of its own.
    PressAndSettle("Select Weapon 3");
    EXPECT_EQ(inventory->currentWeapon, 3);
}

// Each case gives the owned weapons, the starting index and the button. With 1, 3 and 5 owned,
// next from 3 finds 5 and next from 5 wraps to 1, while previous from 1 goes below the list and
// comes back at 5.
TEST(WeaponSwitchingTable, PreviousAndNextScanWithTheirWrap) {
    struct Case {
        std::vector<int> owned;
        int from;
        const char* button;
        int expected;
    };
    const Case cases[] = {
        {{1}, 1, "Select Next Weapon", 1},          // nothing else to reach
        {{1}, 1, "Select Previous Weapon", 1},
        {{1, 3, 5}, 3, "Select Next Weapon", 5},
        {{1, 3, 5}, 3, "Select Previous Weapon", 1},
        {{1, 3, 5}, 5, "Select Next Weapon", 1},    // from the last index to the lowest owned
        {{1, 3, 5}, 1, "Select Previous Weapon", 5},  // down past 0, again from the top
        {{1, 3}, 3, "Select Next Weapon", 1},       // past the end, then from the bottom
        {{1, 3, 5}, 0, "Select Previous Weapon", 5},  // from empty hands: the highest owned
        {{1, 3, 5}, 0, "Select Next Weapon", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " " << c.button);
        // A fresh player per case.
        InventoryLevel level;
        level.AddWeapons(6);
        for (int n : c.owned) level.weapons[static_cast<std::size_t>(n)]->haveWeapon = true;
        level.Start();
        level.RunUntil(2.1f);
        // A level that owns weapon 1 already starts with it, so a selection is made just when
        // another start is wanted. Index 0 works here although no case lists it as owned.
        if (c.from != level.inventory->currentWeapon) {
            level.inventory->StartSelect(c.from, false, false);
            level.Frames(60);
        }
        // If the starting weapon is wrong, the result of the key press says nothing about the
        // scan, so the test stops at this point.
        ASSERT_EQ(level.inventory->currentWeapon, c.from);
        level.PressAndSettle(c.button);
        EXPECT_EQ(level.inventory->currentWeapon, c.expected);
        EXPECT_EQ(level.ActiveWeapon(), c.expected);
    }
}

TEST_F(WeaponSwitchingTest, WeaponsLeftOutOfCyclingAreSkipped) {
    AddWeapons(6);
    Own({1, 3, 5});
    // Weapon 3 stays owned, so it is this flag alone that makes next go from 1 straight to 5.
    weapons[3]->cycleSelect = false;
    Start();
    RunUntil(2.1f);
    PressAndSettle("Select Next Weapon");
    EXPECT_EQ(inventory->currentWeapon, 5);
    PressAndSettle("Select Weapon 3");
    EXPECT_EQ(inventory->currentWeapon, 5) << "nor can a number key select it";
}

// With nine weapons the indices run from 0 to 8 and key 9 has no target, so weapon 1 stays up. The
// tenth weapon adds index 9 and the same key reaches it.
TEST(WeaponSwitchingTable, NumberKeysReachOnlyTheWeaponsTheListHas) {
    for (const int count : {9, 10}) {
        SCOPED_TRACE(count);
        InventoryLevel level;
        level.AddWeapons(count);
        for (auto* w : level.weapons) w->haveWeapon = true;
        level.Start();
        level.RunUntil(2.1f);
        level.PressAndSettle("Select Weapon 9");
        EXPECT_EQ(level.inventory->currentWeapon, count == 10 ? 9 : 1);
    }
}

TEST_F(WeaponSwitchingTest, TheHolsterEmptiesTheHandsAndAnyWeaponTakesTheSlotBack) {
    AddWeapons(4);
    // The hands are marked as owned on purpose, to show that raising weapon 1 at the start clears
    // that mark.
    Own({0, 1, 2});
    Start();
    RunUntil(2.1f);
    EXPECT_FALSE(weapons[0]->haveWeapon) << "raising weapon 1 takes the hands' slot away";
    PressAndSettle("Holster Weapon");
    EXPECT_EQ(inventory->currentWeapon, 0) << "empty hands can be chosen without being owned";
    EXPECT_EQ(ActiveWeapon(), 0);
    PressAndSettle("Select Weapon 2");
    EXPECT_EQ(inventory->currentWeapon, 2);
}

TEST_F(WeaponSwitchingTest, SelectionsThatCannotBeMadeChangeNothing) {
    AddWeapons(5);
    Own({1, 2});
    weapons[2]->cycleSelect = false;
    Start();
    RunUntil(2.1f);
    struct Case {
        int index;
        bool offhand;
        int expected;
        std::size_t warnings;
    };
    // The cases run one after another on the same player. The accepted offhand selection has to
    // stay last, because the others expect weapon 1 still to be in hand. With five weapons the
    // valid indices are 0 to 4, so -1 and 5 are the nearest ones outside.
    const Case cases[] = {
        {3, false, 1, 0},   // not owned
        {2, false, 1, 0},   // not selectable outside an offhand throw
        {-1, false, 1, 1},  // outside the list: one line says so
        {5, false, 1, 1},
        {2, true, 2, 0},    // an offhand selection may take it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Clearing the log makes the warning count belong to this case alone.
        engine::Log::Clear();
        inventory->StartSelect(c.index, c.offhand, false);
        Frames(60);
        EXPECT_EQ(inventory->currentWeapon, c.expected);
        EXPECT_EQ(LinesOf(engine::LogLevel::Warning).size(), c.warnings);
    }
}

TEST_F(WeaponSwitchingTest, EarlySelectionsNeitherWaitNorPlayTheSwitch) {
    AddWeapons(4);
    Own({1, 2});
    Start();
    // No frame runs between this call and the checks, so the early switch must be finished by the
    // time StartSelect returns.
    inventory->StartSelect(2, false, false);
    EXPECT_EQ(inventory->currentWeapon, 2) << "within the first 2 s the switch has no wait";
    EXPECT_FALSE(inventory->aSource->isPlaying()) << "and no switch sound within the first second";
}

// Weapon 3 is dropped in each case, and the rest of the owned list and the hit points decide what
// follows. Exactly 1 hit point is already too few for the backup weapon, so that case ends with
// empty hands.
TEST(WeaponSwitchingTable, DroppingFallsBackToTheBackupWeaponOrEmptyHands) {
    struct Case {
        std::vector<int> owned;
        float hitPoints;
        int expected;
    };
    const Case cases[] = {
        {{1, 3}, 100.0f, 1},
        {{1, 3}, 1.0f, 0},   // the backup only while hit points are above 1
        {{3}, 100.0f, 0},    // no backup owned
        {{1, 3, 4}, 100.0f, 4},  // another weapon: the next scan moves on, never to the backup
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        InventoryLevel level;
        level.AddWeapons(5);
        for (int n : c.owned) level.weapons[static_cast<std::size_t>(n)]->haveWeapon = true;
        level.Start();
        level.RunUntil(2.1f);
        level.inventory->StartSelect(3, false, false);
        level.Frames(60);
        ASSERT_EQ(level.inventory->currentWeapon, 3);
        // The hit points are lowered after weapon 3 is up and right before the drop, so they
        // affect the fallback and not the selection that came before.
        level.health->hitPoints = c.hitPoints;
        level.PressAndSettle("Drop Weapon");
        EXPECT_FALSE(level.weapons[3]->haveWeapon);
        EXPECT_EQ(level.inventory->currentWeapon, c.expected);
        EXPECT_EQ(level.ActiveWeapon(), c.expected);
    }
}

TEST_F(WeaponSwitchingTest, TheBackupWeaponAndEmptyHandsAreNeverDropped) {
    AddWeapons(4);
    Own({1, 2});
    Start();
    RunUntil(2.1f);
    PressAndSettle("Drop Weapon");
    EXPECT_TRUE(weapons[1]->haveWeapon);
    // The second drop is pressed with empty hands. It must not reach past them and take the
    // holstered weapon 1.
    PressAndSettle("Holster Weapon");
    PressAndSettle("Drop Weapon");
    EXPECT_EQ(inventory->currentWeapon, 0);
    EXPECT_TRUE(weapons[1]->haveWeapon);
}

TEST_F(WeaponSwitchingTest, DeathDropsTheHeldWeaponOnceAndLeavesTheHandsEmpty) {
    AddWeapons(4);
    Own({1, 2, 3});
    Start();
    RunUntil(2.1f);
    PressAndSettle("Select Weapon 2");
    ASSERT_EQ(inventory->currentWeapon, 2);
    // No drop key is pressed here; hit points at zero are what set off the drop in the following
    // frames.
    health->hitPoints = 0.0f;
    Frames(60);
    EXPECT_TRUE(inventory->deadDropped);
    EXPECT_FALSE(weapons[2]->haveWeapon);
    EXPECT_TRUE(weapons[3]->haveWeapon) << "only the held weapon goes";
    EXPECT_EQ(inventory->currentWeapon, 0);
    EXPECT_EQ(ActiveWeapon(), 0);
    // The player stays dead for these frames, so without the deadDropped latch another drop could
    // follow and take weapon 1 or 3.
    Frames(120);
    EXPECT_TRUE(weapons[1]->haveWeapon) << "once: nothing else is dropped afterwards";
    EXPECT_TRUE(weapons[3]->haveWeapon);
}

// Of the owned weapons 0, 1, 2, 4 and 5, just 2 and 4 count. Giving everything adds weapon 3 and
// makes the total 3, as weapon 5 still has its flag off.
TEST_F(WeaponSwitchingTest, TotalCountsOwnedWeaponsThatCountFromOneUp) {
    AddWeapons(6);
    Own({0, 1, 2, 4, 5});
    weapons[5]->addsToTotalWeaps = false;
    Start();
    EXPECT_EQ(inventory->totalWeapons, 2) << "not 0 (the hands), 1 (the backup) nor 5";
    inventory->GiveAllWeaponsAndAmmo();
    inventory->UpdateTotalWeapons();
    EXPECT_EQ(inventory->totalWeapons, 3);
    EXPECT_EQ(weapons[3]->ammo, weapons[3]->maxAmmo);
}

// Weapons 4 and 5 become the grenades with one round each, and weapon 2 is in hand when a test
// begins. The grenade list and ammunition are set before Start, which leaves grenadeWeapon at 4;
// with no grenades it would be -1.
class GrenadeTest : public InventoryFixture {
protected:
    void SetUp() override {
        AddWeapons(6);
        Own({1, 2, 4, 5});
        inventory->grenadeOrder = {weapons[4]->gameObject(), weapons[5]->gameObject()};
        weapons[4]->ammo = 1;
        weapons[5]->ammo = 1;
        Start();
        RunUntil(2.1f);
        PressAndSettle("Select Weapon 2");
    }
};

TEST_F(GrenadeTest, APickedGrenadeIsShownForASecondThenThePreviousWeaponReturns) {
    ASSERT_EQ(inventory->grenadeWeapon, 4);
    Press("Select Next Grenade");
    // The pick changes grenadeWeapon at once, while the hands follow some frames later. The index
    // of the weapon in hand, 2, is remembered so that it can be raised again.
    EXPECT_EQ(inventory->grenadeWeapon, 5) << "the next owned grenade with ammunition";
    EXPECT_EQ(inventory->prevWepToGrenIndex, 2);
    Frames(20);
    EXPECT_EQ(inventory->currentWeapon, 5);
    Frames(60);
    EXPECT_EQ(inventory->currentWeapon, 2) << "back after the second";
    EXPECT_TRUE(weapons[2]->isOffhandThrow) << "its ready time is shortened";
}

TEST_F(GrenadeTest, TheOffhandGrenadeIsRaisedAndThePreviousWeaponReturnsAfterTheThrow) {
    // The button stays down through these frames, so the grenade is held ready and not yet thrown.
    input.SetButton("Throw Grenade", true);
    Frames(30);
    EXPECT_TRUE(inventory->pullGrenadeState);
    EXPECT_TRUE(inventory->offhandThrowActive);
    EXPECT_EQ(inventory->currentWeapon, 4);
    // The grenade weapon reports its throw.
    input.SetButton("Throw Grenade", false);
    // The test sets this flag itself in place of a real throw. Together with the released button
    // it ends the offhand state and brings weapon 2 back.
    inventory->grenadeThrownState = true;
    Frames(30);
    EXPECT_FALSE(inventory->pullGrenadeState);
    EXPECT_FALSE(inventory->offhandThrowActive);
    EXPECT_EQ(inventory->currentWeapon, 2);
}

TEST_F(GrenadeTest, AGrenadeWithoutAmmunitionIsNotOffered) {
    // Both grenades are emptied, so there is no other one to fall back on. They are still owned,
    // which shows that ownership without ammunition is not enough.
    weapons[4]->ammo = 0;
    weapons[5]->ammo = 0;
    input.SetButton("Throw Grenade", true);
    Frames(30);
    EXPECT_FALSE(inventory->pullGrenadeState);
    EXPECT_EQ(inventory->currentWeapon, 2);
}

}  // namespace
}  // namespace weapons::test
