// The held weapon's own inputs for drawn weapons and strikes: the bow's draw power and its release
// that waits for the least draw time, the offhand grenade drawn on its own input and handed back
// to the inventory once thrown, the shortened ready time after such a throw, and the offhand
// strike with its spacing, its downward limit and the empty weapon's strike on the fire press.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Math.h"
#include "tests/game/weapons/MeleeRig.h"

namespace weapons::test {
namespace {

class DrawTest : public MeleeRig {
protected:
    /// A bow: drawn on the fire input, fires on release. Returned a second into the level: the
    /// first draw, like every other, waits releaseTime after the last release, which a new weapon
    /// puts at 0.5 s.
    WeaponBehavior& Bow() {
        WeaponBehavior& bow = Weapon([](WeaponBehavior& w) {
            w.fireOnRelease = true;
            w.doReload = false;
            w.ammo = 10;
            w.fireRate = 0.1f;
            w.pullTime = 0.5f;
            w.releaseTime = 0.5f;
            w.maxHoldTime = 3.0f;
        });
        Seconds(1.0f);
        return bow;
    }
};

TEST_F(DrawTest, AHeldDrawRisesToFullPowerAndStaysThere) {
    WeaponBehavior& bow = Bow();
    input.SetButton("Fire", true);
    Seconds(1.5f);
    EXPECT_TRUE(bow.fireOnReleaseState);
    EXPECT_NEAR(bow.fireHoldMult, 0.5f, 0.02f);
    EXPECT_TRUE(meshClips->IsPlaying("Pull")) << "the draw clip plays from the start of the draw";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(bow.fireHoldMult, 1.0f) << "capped at full power";
    EXPECT_FLOAT_EQ(bow.fireHoldTimer, bow.maxHoldTime);
    EXPECT_FALSE(bow.doReleaseFire) << "nothing leaves while the draw is held";
}

TEST_F(DrawTest, TheShotLeavesReleaseTimeAfterTheRelease) {
    WeaponBehavior& bow = Bow();
    input.SetButton("Fire", true);
    Seconds(1.0f);
    input.SetButton("Fire", false);
    Frames(1);
    EXPECT_FALSE(bow.fireOnReleaseState);
    EXPECT_TRUE(meshClips->IsPlaying("Fire")) << "the release clip";
    const float released = bow.releaseTimer;
    // The release hands the shot to the shot gate, which lets it leave in the same frame.
    while (bow.shootStartTime < released && Now() < released + 2.0f) Frames(1);
    EXPECT_GE(bow.shootStartTime, released) << "the shot left";
    EXPECT_NEAR(bow.shootStartTime - released, bow.releaseTime, 1.5f * kStep);
    EXPECT_FALSE(bow.doReleaseFire) << "taken by the shot";
    EXPECT_GT(bow.fireHoldMult, 0.3f) << "the power stays for the shot to read";
}

TEST_F(DrawTest, AReleaseBeforeTheLeastDrawTimeWaitsForIt) {
    WeaponBehavior& bow = Bow();
    input.SetButton("Fire", true);
    Frames(3);
    const float drawn = bow.pullTimer;
    input.SetButton("Fire", false);
    Frames(1);
    EXPECT_TRUE(bow.fireOnReleaseState) << "not released yet, not cancelled either";
    while (bow.fireOnReleaseState && Now() < drawn + 2.0f) Frames(1);
    EXPECT_NEAR(bow.releaseTimer - drawn, bow.pullTime, 1.5f * kStep) << "released as soon as the least draw is over";
    Seconds(bow.releaseTime + 0.1f);
    EXPECT_GT(bow.shootStartTime, bow.releaseTimer) << "the shot left after the release";
}

TEST_F(DrawTest, ANewDrawWaitsForTheReleaseTime) {
    WeaponBehavior& bow = Bow();
    input.SetButton("Fire", true);
    Seconds(1.0f);
    input.SetButton("Fire", false);
    Seconds(0.1f);
    input.SetButton("Fire", true);
    Seconds(0.2f);
    EXPECT_FALSE(bow.fireOnReleaseState) << "too soon after the release";
    Seconds(0.5f);
    EXPECT_TRUE(bow.fireOnReleaseState);
}

TEST_F(DrawTest, NothingIsDrawnWithoutAmmunition) {
    WeaponBehavior& bow = Bow();
    bow.ammo = 0;
    input.SetButton("Fire", true);
    Seconds(0.5f);
    EXPECT_FALSE(bow.fireOnReleaseState);
    EXPECT_FLOAT_EQ(bow.fireHoldMult, 0.0f);
}

TEST_F(DrawTest, AnOffhandGrenadeIsDrawnOnItsInputAndHandedBackOnceThrown) {
    WeaponBehavior& grenade = Bow();
    grenade.weaponNumber = 12;
    inventory->grenadeWeapon = 12;
    // What the inventory does when the grenade input is first held.
    inventory->offhandThrowActive = true;
    inventory->pullGrenadeState = true;
    input.SetButton("Throw Grenade", true);
    Seconds(1.0f);
    EXPECT_TRUE(grenade.fireOnReleaseState) << "drawn without the fire input";
    EXPECT_TRUE(inventory->pullGrenadeState);
    EXPECT_NEAR(meshClips->GetState("Pull")->speed, 1.25f, 1e-5f) << "an offhand draw runs faster";

    input.SetButton("Throw Grenade", false);
    Frames(1);
    EXPECT_FALSE(inventory->pullGrenadeState) << "letting go of the input ends the offhand draw";
    EXPECT_FALSE(inventory->grenadeThrownState);
    const float released = grenade.releaseTimer;
    while (grenade.shootStartTime < released && Now() < 5.0f) Frames(1);
    EXPECT_GE(grenade.shootStartTime, released) << "the grenade left the hand";
    // The inventory takes the word in its own frame and clears the throw.
    EXPECT_TRUE(inventory->grenadeThrownState || !inventory->offhandThrowActive)
        << "the inventory is told to bring the previous weapon back";
}

TEST_F(DrawTest, TheFireInputDoesNotDrawDuringAnOffhandThrow) {
    WeaponBehavior& bow = Bow();
    inventory->offhandThrowActive = true;
    inventory->grenadeWeapon = 7;
    input.SetButton("Fire", true);
    Seconds(0.5f);
    EXPECT_FALSE(bow.fireOnReleaseState);
}

TEST_F(DrawTest, TheWeaponBackFromAThrowIsReadySooner) {
    WeaponBehavior& rifle = Weapon([](WeaponBehavior& w) { w.readyTime = 0.6f; });
    EXPECT_FALSE(rifle.ReturnFromOffhandThrow()) << "an ordinary raise keeps its delay";
    rifle.isOffhandThrow = true;
    EXPECT_TRUE(rifle.ReturnFromOffhandThrow());
    EXPECT_FLOAT_EQ(rifle.readyTimeAmt, 0.6f * 0.4f);
    EXPECT_FALSE(rifle.isOffhandThrow) << "only the first raise after the throw";
}

/// The whole offhand throw with the player's inventory: empty hands (0), a rifle (1) and a
/// grenade (2) under the holder, the rifle in hand, the grenade the current one.
class OffhandThrowTest : public MeleeRig {
protected:
    OffhandThrowTest() {
        StartPool();
        // A fresh inventory that knows the weapons when it comes alive.
        world.Destroy(*inventory);
        Frames(1);
        holder.SetActive(false);
        for (const char* name : {"Hands", "Rifle", "Frag"}) {
            engine::GameObject& object = world.CreateObject(name, &holder.transform());
            object.SetActive(false);
            engine::GameObject& mesh = world.CreateObject("Mesh", &object.transform());
            mesh.AddComponent<engine::Animation>().playAutomatically = false;
            WeaponBehavior& weapon = object.AddComponent<WeaponBehavior>();
            weapon.weaponMesh = mesh;
            weapon.haveWeapon = true;
            weapons.push_back(&weapon);
        }
        WeaponBehavior& rifle = *weapons[1];
        rifle.readyTime = 0.6f;
        WeaponBehavior& frag = *weapons[2];
        frag.fireOnRelease = true;
        frag.doReload = false;
        frag.ammo = 3;
        frag.cycleSelect = false;
        frag.projectilePoolIndex = kGrenadeEntry;
        frag.projectileForce = 8.0f;
        frag.readyTime = 0.0f;
        PlayerWeapons& inv = holder.AddComponent<PlayerWeapons>();
        inv.playerObj = playerObj;
        inv.cameraObj = cameraObj;
        for (WeaponBehavior* weapon : weapons) inv.weaponOrder.emplace_back(weapon->gameObject());
        inv.grenadeOrder.emplace_back(frag.gameObject());
        holder.SetActive(true);
        inventory = &inv;
        world.FlushStarts();
    }

    std::vector<WeaponBehavior*> weapons;
};

TEST_F(OffhandThrowTest, TheGrenadeIsThrownAndThePreviousWeaponComesBackReadySooner) {
    WeaponBehavior& rifle = *weapons[1];
    WeaponBehavior& frag = *weapons[2];
    Seconds(2.5f);
    ASSERT_EQ(inventory->currentWeapon, 1) << "the rifle in hand";
    input.SetButton("Throw Grenade", true);
    Seconds(1.5f);
    EXPECT_EQ(inventory->currentWeapon, 2) << "the grenade raised for the throw";
    EXPECT_TRUE(frag.fireOnReleaseState) << "and drawn";
    input.SetButton("Throw Grenade", false);
    // The release goes through the shot gate, which launches the grenade from the pool.
    const float released = frag.releaseTimer;
    while (frag.shootStartTime < released && Now() < 10.0f) Frames(1);
    ASSERT_GE(frag.shootStartTime, released) << "the grenade was thrown";
    Frames(1);
    engine::GameObject* thrown = frag.projectile.get();
    ASSERT_NE(thrown, nullptr);
    EXPECT_NE(thrown->GetComponent<GrenadeObject>(), nullptr) << "a grenade from the pool";
    EXPECT_GT(engine::math::Magnitude(thrown->GetComponent<engine::Rigidbody>()->velocity()), 1.0f);

    Seconds(1.5f);
    EXPECT_EQ(inventory->currentWeapon, 1) << "the rifle is back";
    EXPECT_FALSE(inventory->offhandThrowActive);
    // The rifle's raise takes the shorter delay of a return from a throw.
    EXPECT_FLOAT_EQ(rifle.readyTimeAmt, 0.6f * 0.4f);
    EXPECT_FALSE(rifle.isOffhandThrow);
}

class StrikeTest : public MeleeRig {
protected:
    WeaponBehavior& Pistol() {
        return Weapon([](WeaponBehavior& w) {
            w.offhandMeleeAttack = true;
            w.meleeAttackTime = 0.3f;
            w.fireRate = 0.1f;
            w.bulletsLeft = 7;
        });
    }
    /// One press of the strike input: a frame held, a frame let go.
    void Strike() {
        input.SetButton("Melee Attack", true);
        Frames(1);
        input.SetButton("Melee Attack", false);
        Frames(1);
    }
};

TEST_F(StrikeTest, AStrikeRunsItsTimeAndTheNextWaitsForIt) {
    WeaponBehavior& pistol = Pistol();
    Seconds(0.5f);
    Strike();
    EXPECT_TRUE(pistol.meleeActive);
    const float first = pistol.lastMeleeTime;
    Frames(1);
    Strike();
    EXPECT_FLOAT_EQ(pistol.lastMeleeTime, first) << "no second strike inside the first";
    Seconds(0.35f);
    EXPECT_FALSE(pistol.meleeActive);
    Strike();
    EXPECT_TRUE(pistol.meleeActive);
    EXPECT_GE(pistol.lastMeleeTime - first, pistol.meleeAttackTime);
}

TEST_F(StrikeTest, AStrikeCutsAReloadShort) {
    auto* sights = &playerObj.AddComponent<player::Ironsights>();
    WeaponBehavior& pistol = Pistol();
    Seconds(0.5f);
    sights->reloading = true;
    Strike();
    EXPECT_TRUE(pistol.meleeActive);
    EXPECT_FALSE(sights->reloading);
}

TEST_F(StrikeTest, LookingSteeplyDownStopsStrikesButNotOneUnderWay) {
    WeaponBehavior& pistol = Pistol();
    pistol.allowDownwardMelee = false;
    Seconds(0.5f);
    mouseLook->inputY = -75.0f;
    Strike();
    EXPECT_FALSE(pistol.meleeActive);

    mouseLook->inputY = 0.0f;
    Strike();
    ASSERT_TRUE(pistol.meleeActive);
    mouseLook->inputY = -75.0f;
    Seconds(1.0f);
    EXPECT_TRUE(pistol.meleeActive) << "the strike ends only once the view comes back up";
    mouseLook->inputY = -10.0f;
    Frames(1);
    EXPECT_FALSE(pistol.meleeActive);

    pistol.allowDownwardMelee = true;
    mouseLook->inputY = -75.0f;
    Strike();
    EXPECT_TRUE(pistol.meleeActive) << "a weapon that allows it strikes downwards";
}

TEST_F(StrikeTest, AnEmptyWeaponThatAllowsItStrikesOnTheFirePress) {
    WeaponBehavior& pistol = Pistol();
    pistol.meleeIfNoAmmo = true;
    pistol.ammo = 0;
    pistol.bulletsLeft = 0;
    Seconds(0.5f);
    input.SetButton("Fire", true);
    Frames(1);
    EXPECT_TRUE(pistol.meleeActive);
    input.SetButton("Fire", false);
    Seconds(0.5f);
    pistol.ammo = 5;
    input.SetButton("Fire", true);
    Frames(1);
    EXPECT_FALSE(pistol.meleeActive) << "with a reserve left the fire press fires";
}

TEST_F(StrikeTest, NoStrikeWhileDrawingOrBeforeTheWeaponIsReady) {
    WeaponBehavior& pistol = Pistol();
    Seconds(0.5f);
    pistol.fireHoldMult = 0.2f;
    Strike();
    EXPECT_FALSE(pistol.meleeActive) << "a draw under way";
    pistol.fireHoldMult = 0.0f;
    pistol.startTime = Now();
    pistol.readyTimeAmt = 1.0f;
    Strike();
    EXPECT_FALSE(pistol.meleeActive) << "just raised";
    pistol.readyTimeAmt = 0.0f;
    Strike();
    EXPECT_TRUE(pistol.meleeActive);
}

}  // namespace
}  // namespace weapons::test
