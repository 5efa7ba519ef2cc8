// What a shot of a swung or launched weapon does once the gate lets it leave: the swing's delay,
// reach and alternating sides; the launch of pooled arrows and grenades with their draw-scaled
// damage, look-ahead, force and fuse; a spent pool entry; the launcher's rocket and the minigun's
// barrel; and, where the NPCs' damage is built, the bow's damage and the knife's backstab.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/math/Math.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "tests/game/weapons/MeleeRig.h"

namespace weapons::test {
namespace {

// Fires single shots from configured weapons and checks what they do to the world, the animations
// and the weapon's own fields. Fixtures build on MeleeRig: the swing tests put blocks ahead of the
// player and read their push along z, while the launch tests start the object pool first and look
// at the projectile the weapon took from it. In both, a weapon is configured, Shoot fires it, and
// time is then run past the delay under test. The parameterised suites keep their expected values
// in tables beside them, and the two that need NPC damage skip themselves when it is not built.
class SwingTest : public MeleeRig {
protected:
    WeaponBehavior& Knife() {
        return Weapon([](WeaponBehavior& w) {
            w.meleeSwingDelay = 0.2f;
            w.range = 1.0f;
            w.damage = 50;
            w.fireRate = 0.5f;
        });
    }
    static float PushOf(const engine::GameObject& block) {
        // Blocks stand ahead along z, so this component is the push of the swing; falling does not
        // show in it.
        return block.GetComponent<engine::Rigidbody>()->velocity().z;
    }
};

TEST_F(SwingTest, TheSwingReachesAfterItsDelayAndNoFurtherThanItsRange) {
    WeaponBehavior& knife = Knife();
    engine::GameObject& nearCrate = Block("Near", 0.8f, layers::kWorld, true);
    engine::GameObject& farCrate = world.CreateObject("Far");
    // The far crate is 0.2 deep around z 1.6, so its face is at 1.5, beyond the knife's range of
    // 1. It stands 0.8 to the side so that the near crate is not in front of it.
    farCrate.transform().SetPosition(engine::Vec3(0.8f, 1.6f, 1.6f));
    farCrate.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f, 0.4f, 0.2f);
    farCrate.AddComponent<engine::Rigidbody>();
    // The far crate was moved by hand, so physics has to take over its new place before the swing
    // looks for targets.
    engine::Physics::SyncTransforms();
    for (engine::GameObject* crate : {&nearCrate, &farCrate}) crate->GetComponent<engine::Rigidbody>()->useGravity = true;
    Shoot(knife);
    // The two waits bracket the 0.2 s delay: 0.16 s is before the strike, and 0.26 s in total is
    // after it.
    Seconds(0.16f);
    EXPECT_FLOAT_EQ(PushOf(nearCrate), 0.0f) << "the swing is still on its way";
    Seconds(0.1f);
    EXPECT_GT(PushOf(nearCrate), 1.0f) << "struck and pushed along the swing";
    EXPECT_FLOAT_EQ(farCrate.GetComponent<engine::Rigidbody>()->velocity().z, 0.0f);
    EXPECT_EQ(knife.rangeAmt, 1.0f);
}

TEST_F(SwingTest, AnOffhandStrikeReachesItsOwnRange) {
    WeaponBehavior& pistol = Weapon([](WeaponBehavior& w) {
        w.range = 100.0f;
        w.offhandMeleeAttack = true;
        w.offhandMeleeRange = 1.5f;
        w.offhandMeleeDelay = 0.15f;
    });
    engine::GameObject& crate = Block("Crate", 1.3f, layers::kWorld, true);
    pistol.meleeActive = true;
    Shoot(pistol);
    Seconds(0.2f);
    EXPECT_GT(PushOf(crate), 1.0f);
    // A range of 100 would have reached the crate at 1.3 as well, so the push alone proves little;
    // rangeAmt shows that the strike used its own 1.5.
    EXPECT_FLOAT_EQ(pistol.rangeAmt, 1.5f);
    EXPECT_FLOAT_EQ(pistol.damageAmt, pistol.offhandMeleeDamage);
}

// One swing: the state before it, the two clips it has to start and the side remembered
// afterwards. A true sideAfter goes with a left swing, so the next ordinary one goes right.
struct SideCase {
    bool swingSide;       // the last swing went left
    bool canBackstab;     // the player stands behind an unaware enemy
    bool strike;          // an offhand strike rather than the weapon's own swing
    const char* camera;   // the camera's swing clip
    const char* mesh;     // the weapon's swing clip
    bool sideAfter;
};
// GoogleTest finds this overload by argument type and uses it to name the case in its messages
// instead of dumping the struct's bytes.
void PrintTo(const SideCase& c, std::ostream* os) { *os << (c.strike ? "strike" : "swing") << (c.swingSide ? " after a left" : "") << (c.canBackstab ? " behind" : ""); }

class SwingSideTest : public SwingTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SwingSideTest, SwingsAlternateAndABackstabComesFromTheRight) {
    const SideCase c = GetParam();
    WeaponBehavior& knife = Knife();
    knife.swingSide = c.swingSide;
    player->canBackstab = c.canBackstab;
    knife.meleeActive = c.strike;
    Shoot(knife);
    // One frame is run so that the clips are looked at while the swing has just begun.
    Frames(1);
    EXPECT_TRUE(cameraClips->IsPlaying(c.camera));
    EXPECT_TRUE(meshClips->IsPlaying(c.mesh));
    EXPECT_EQ(knife.swingSide, c.sideAfter);
}

// The first two rows alternate: after a right comes a left, after a left a right. Behind an enemy
// the right swing is used whatever came last. The last row sets both flags and still expects the
// left camera clip with "Melee", because an offhand strike follows neither rule.
INSTANTIATE_TEST_SUITE_P(
    Sides, SwingSideTest,
    ::testing::Values(SideCase{false, false, false, "CameraMeleeSwingLeft", "MeleeSwingLeft", true},
                      SideCase{true, false, false, "CameraMeleeSwingRight", "MeleeSwingRight", false},
                      SideCase{false, true, false, "CameraMeleeSwingRight", "MeleeSwingRight", false},
                      SideCase{true, true, false, "CameraMeleeSwingRight", "MeleeSwingRight", false},
                      SideCase{true, true, true, "CameraMeleeSwingLeft", "Melee", true}));

class LaunchTest : public MeleeRig {
protected:
    // The pool has to be running before a weapon launches, since projectiles are taken from it.
    LaunchTest() { StartPool(); }

    WeaponBehavior& Bow(float force = 20.0f) {
        return Weapon([force](WeaponBehavior& w) {
            w.fireOnRelease = true;
            w.doReload = false;
            w.projectilePoolIndex = kArrowEntry;
            w.projectileForce = force;
            // Lets the draw scale the force; without it the force column of the draw table would
            // not follow the draw.
            w.pullProjectileForce = true;
            w.useWeaponKick = false;
        });
    }
    WeaponBehavior& Grenades() {
        return Weapon([](WeaponBehavior& w) {
            w.fireOnRelease = true;
            w.doReload = false;
            w.projectilePoolIndex = kGrenadeEntry;
            w.projectileForce = 8.0f;
            w.fuseTime = 2.0f;
        });
    }
    /// The projectile the last launch spawned, after its launch frame.
    engine::GameObject& Launch(WeaponBehavior& weapon, float draw) {
        // Sets the draw directly instead of holding the fire button. A launch uses it up, so it is
        // set again for each one.
        weapon.fireHoldMult = draw;
        Shoot(weapon);
        engine::GameObject* launched = weapon.projectile.get();
        EXPECT_NE(launched, nullptr);
        return *launched;
    }
};

struct DrawCase {
    float draw;
    float extraDamage;   // the arrow's damageAddAmt
    float force;         // the launch impulse, N s
    float fuse;          // a grenade's fuse, s
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.draw << " draw"; }

class LaunchDrawTest : public LaunchTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(LaunchDrawTest, TheDrawScalesTheArrowAndTheGrenade) {
    const DrawCase c = GetParam();
    WeaponBehavior& bow = Bow();
    engine::GameObject& arrowObject = Launch(bow, c.draw);
    const ArrowObject& arrow = *arrowObject.GetComponent<ArrowObject>();
    EXPECT_FLOAT_EQ(arrow.damageAddAmt, c.extraDamage);
    // velFactor is the draw's share of the full force, here equal to the draw itself.
    EXPECT_FLOAT_EQ(arrow.velFactor, c.draw);
    EXPECT_EQ(arrow.objectPoolIndex, kArrowEntry);
    EXPECT_FLOAT_EQ(bow.projectileForceAmt, c.force);
    // Speed equals impulse divided by mass, so with 1 kg the expected force can be compared with
    // the speed directly.
    EXPECT_NEAR(engine::math::Magnitude(arrowObject.GetComponent<engine::Rigidbody>()->velocity()), c.force, 1e-3f)
        << "an impulse on a 1 kg arrow";
    EXPECT_FLOAT_EQ(bow.fireHoldMult, 0.0f) << "the draw is spent";

    WeaponBehavior& grenades = Grenades();
    engine::GameObject& grenade = Launch(grenades, c.draw);
    EXPECT_NEAR(grenade.GetComponent<GrenadeObject>()->fuseTimeAmt, c.fuse, 1e-5f);
}

// Extra damage is 20 × draw, force is 1.5 + 20 × draw and the fuse is 2.2 − 2 × draw. At half draw
// that gives 10, 11.5 and 1.2. The 20 in the force is Bow's default projectileForce and the 2 in
// the fuse is the grenades' fuseTime.
INSTANTIATE_TEST_SUITE_P(Draws, LaunchDrawTest,
                         ::testing::Values(DrawCase{0.0f, 0.0f, 1.5f, 2.2f}, DrawCase{0.5f, 10.0f, 11.5f, 1.2f},
                                           DrawCase{1.0f, 20.0f, 21.5f, 0.2f}));

TEST_F(LaunchTest, ABowWithoutForceStillLaunchesArrowsThatFindTheirTarget) {
    WeaponBehavior& bow = Bow(0.0f);
    engine::GameObject& arrowObject = Launch(bow, 1.0f);
    const ArrowObject& arrow = *arrowObject.GetComponent<ArrowObject>();
    EXPECT_FLOAT_EQ(arrow.velFactor, 1.0f) << "the draw power itself, never 0/0";
    // With no projectile force the fixed 1.5 is still there, so the arrow moves.
    EXPECT_NEAR(engine::math::Magnitude(arrowObject.GetComponent<engine::Rigidbody>()->velocity()), 1.5f, 1e-3f);
    Block("Wall", 2.0f);
    // At 1.5 m/s the arrow covers 2.25 m in this time, more than the 2 m to the wall.
    Seconds(1.5f);
    EXPECT_TRUE(arrow.hit);
}

TEST_F(LaunchTest, TheProjectileAppearsAheadOfTheCameraAndIgnoresThePlayer) {
    WeaponBehavior& bow = Bow();
    bow.projSpawnForward = 0.8f;
    // A draw of 0 gives the slowest launch, so the arrow has hardly left its spawn point when it
    // is measured.
    engine::GameObject& first = Launch(bow, 0.0f);
    EXPECT_NEAR(first.transform().position().z, 0.8f, 0.05f);
    EXPECT_NEAR(first.transform().position().y, 1.6f, 0.05f);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*first.GetComponent<engine::Collider>(), *playerCapsule));
    EXPECT_FALSE(first.GetComponentInChildren<engine::Renderer>(true)->enabled()) << "hidden until shown";

    // projSpawnForward is still 0.8, so a distance of 0.5 shows that dead-zone aiming overrides
    // it.
    mouseLook->dzAiming = true;
    engine::GameObject& second = Launch(bow, 0.0f);
    EXPECT_NEAR(second.transform().position().z, 0.5f, 0.05f) << "dead-zone aiming spawns at 0.5 m";
}

TEST_F(LaunchTest, EveryLaunchHasItsChargeReadyAndAGrenadeKnowsItsPool) {
    WeaponBehavior& grenades = Grenades();
    // Every copy is spoiled, so the check holds whichever one the pool hands out.
    for (const engine::Ref<engine::GameObject>& copy : OrvObjectPool::instance->objRegistry[kGrenadeEntry].pooledObjs) {
        npc::ExplosiveObject& spent = *copy->GetComponent<npc::ExplosiveObject>();
        spent.initialHitPoints = 1.0f;
        // Leaves the charge as if it had already gone off; the launch has to bring hitPoints back
        // to initialHitPoints, from −4 to 1.
        spent.hitPoints = -4.0f;
        spent.detonated = true;
    }
    engine::GameObject& grenade = Launch(grenades, 0.0f);
    const npc::ExplosiveObject& charge = *grenade.GetComponent<npc::ExplosiveObject>();
    EXPECT_FALSE(charge.detonated);
    EXPECT_FLOAT_EQ(charge.hitPoints, 1.0f);
    EXPECT_EQ(charge.objectPoolIndex, kGrenadeEntry) << "back to its pool after the blast";

    // The arrow carries an ExplosiveObject too, but its pool index is kept in ArrowObject, so the
    // one on the charge stays 0.
    engine::GameObject& arrow = Launch(Bow(), 0.0f);
    EXPECT_EQ(arrow.GetComponent<npc::ExplosiveObject>()->objectPoolIndex, 0) << "an arrow goes back by itself";
}

TEST_F(LaunchTest, ASpentPoolEntryLaunchesNothingButTheShotCounts) {
    WeaponBehavior& bow = Bow();
    bow.doReload = true;
    bow.bulletsLeft = 5;
    bow.ammo = 10;
    // The entry itself stays in the registry; only its copies are destroyed, so the index is valid
    // and yet there is nothing to launch.
    for (const engine::Ref<engine::GameObject>& arrow : OrvObjectPool::instance->objRegistry[kArrowEntry].pooledObjs) {
        world.Destroy(*arrow);
    }
    // Gives the destruction a frame to take effect before the shot asks the pool for an arrow.
    Frames(1);
    // Not zero, so that a draw that was kept can be told from one that was spent.
    bow.fireHoldMult = 0.7f;
    Shoot(bow);
    EXPECT_EQ(bow.projectile.get(), nullptr);
    EXPECT_FLOAT_EQ(bow.fireHoldMult, 0.7f) << "the draw is kept";
    EXPECT_EQ(bow.bulletsLeft, 4);
    EXPECT_EQ(bow.ammo, 11);
}

TEST_F(LaunchTest, TheLauncherHidesItsRocketForASecondAndTheMinigunSpins) {
    engine::GameObject& tube = world.CreateObject("Tube");
    engine::Animation& tubeClips = tube.AddComponent<engine::Animation>();
    tubeClips.AddClip(*engine::AnimationClips::Find("rpgIddle"), "rpgIddle");
    // The weapon is given the rocket alone, while the clip sits on the tube, so the launcher has
    // to reach the tube through the rocket's parent.
    engine::GameObject& rocket = world.CreateObject("Rocket", &tube.transform());
    engine::GameObject& barrel = world.CreateObject("Barrel");
    engine::Animation& barrelClips = barrel.AddComponent<engine::Animation>();
    barrelClips.AddClip(*engine::AnimationClips::Find("MG_Weapon_Shooting"), "MG_Weapon_Shooting");

    WeaponBehavior& launcher = Weapon([&rocket](WeaponBehavior& w) { w.rpg = rocket; });
    Shoot(launcher);
    EXPECT_FALSE(rocket.activeSelf());
    EXPECT_TRUE(tubeClips.IsPlaying("rpgIddle"));
    EXPECT_TRUE(cameraClips->IsPlaying("CameraMeleeSwingRight"));
    // 0.9 s and then 1.1 s after the shot lie on either side of the one second the rocket stays
    // hidden.
    Seconds(0.9f);
    EXPECT_FALSE(rocket.activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(rocket.activeSelf());

    WeaponBehavior& minigun = Weapon([&barrel](WeaponBehavior& w) { w.minigun = barrel; });
    Shoot(minigun);
    EXPECT_TRUE(barrelClips.IsPlaying("MG_Weapon_Shooting"));
}

struct BowDamageCase {
    float heldSeconds;  // of a 3 s full draw
    float damage;       // what a robot (unscaled damage) loses: 50 and up to 20 more
};
void PrintTo(const BowDamageCase& c, std::ostream* os) { *os << c.heldSeconds << " s held"; }

class BowDamageTest : public LaunchTest, public ::testing::WithParamInterface<BowDamageCase> {};

TEST_P(BowDamageTest, AFullDrawHitsHarderThanATap) {
    if (Unbuilt("CharacterDamage.ApplyDamage")) GTEST_SKIP() << "an NPC's damage is not built in this build";
    const BowDamageCase c = GetParam();
    engine::GameObject& robot = Block("Robot", 1.2f, layers::kNpcBody);
    npc::AI& ai = robot.AddComponent<npc::AI>();
    npc::CharacterDamage& damage = robot.AddComponent<npc::CharacterDamage>();
    damage.robot = true;
    damage.AIComponent = ai;
    // 1000 points leave room for the hardest hit of 70, so the loss can be read in full.
    damage.hitPoints = damage.initialHitPoints = 1000.0f;
    WeaponBehavior& bow = Bow();
    bow.ammo = 5;
    Seconds(1.0f);
    input.SetButton("Fire", true);
    // Here the draw comes from really holding the button, not from setting fireHoldMult as Launch
    // does.
    Seconds(c.heldSeconds);
    // Frames then run until the weapon asks for its release shot. The 10 s limit ends the wait if
    // it never does; the longest case lets go at about 4.5 s.
    input.SetButton("Fire", false);
    while (!bow.doReleaseFire && Now() < 10.0f) Frames(1);
    Shoot(bow);
    Seconds(1.0f);
    EXPECT_NEAR(damage.hitPoints, 1000.0f - c.damage, 0.5f);
}

// A tap of 0.1 s is a thirtieth of the full draw and adds 20 × 0.1 / 3, about 0.67, to the base
// 50. Holding for 3.5 s passes the full 3 s, and the bonus stops at 20.
INSTANTIATE_TEST_SUITE_P(Draws, BowDamageTest,
                         ::testing::Values(BowDamageCase{0.1f, 50.0f + 20.0f * 0.1f / 3.0f}, BowDamageCase{3.5f, 70.0f}));

struct BackstabCase {
    bool playerIsBehind;
    float lost;  // hit points a zombie loses to a 1-point knife swing (× 1000 for the living)
};
void PrintTo(const BackstabCase& c, std::ostream* os) { *os << (c.playerIsBehind ? "from behind" : "from the front"); }

class BackstabTest : public SwingTest, public ::testing::WithParamInterface<BackstabCase> {};

TEST_P(BackstabTest, AKnifeFromBehindLeavesTheZombieAsItWas) {
    if (Unbuilt("CharacterDamage.ApplyDamage")) GTEST_SKIP() << "an NPC's damage is not built in this build";
    const BackstabCase c = GetParam();
    engine::GameObject& zombie = Block("Zombie", 0.8f, layers::kNpcBody);
    npc::AI& ai = zombie.AddComponent<npc::AI>();
    // Set by hand, so the case does not depend on where player and zombie stand.
    ai.playerIsBehind = c.playerIsBehind;
    npc::CharacterDamage& damage = zombie.AddComponent<npc::CharacterDamage>();
    damage.AIComponent = ai;
    damage.hitPoints = damage.initialHitPoints = 5000.0f;
    WeaponBehavior& knife = Knife();
    // Knife() sets 50, which times 1000 would far exceed the zombie's 5000 points; with 1 the loss
    // is 1000 and can be measured.
    knife.damage = 1;
    // Links the zombie's AI to the inventory, the knife in hand and the player before the swing
    // lands, so that the hit can be tied to the weapon that made it.
    inventory->CurrentWeaponBehaviorComponent = knife;
    ai.PlayerWeaponsComponent = inventory;
    ai.playerObj = playerObj;
    Shoot(knife);
    // Longer than the knife's 0.2 s swing delay, so the strike has landed by now.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(damage.hitPoints, 5000.0f - c.lost);
}

// From the front 5000 drops to 4000; from behind it stays at 5000.
INSTANTIATE_TEST_SUITE_P(Sides, BackstabTest,
                         ::testing::Values(BackstabCase{false, 1000.0f}, BackstabCase{true, 0.0f}));

}  // namespace
}  // namespace weapons::test
