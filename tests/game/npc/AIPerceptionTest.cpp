// What an NPC notices and how it pursues: the first second's blindness, gunfire heard (and
// silenced shots not), cover and crouching, a player behind an NPC's back, turning on the spot,
// and two NPCs of hostile factions fighting each other without the player.
#include <gtest/gtest.h>

#include "tests/game/npc/NpcMindFixture.h"

namespace npc::test {
namespace {

// An enemy of the allies (faction 2), scene-placed, standing watch.
void Enemy(AI& ai, NPCAttack& attack) {
    ai.factionNum = 2;
    ai.walkSpeed = 2.0f;
    attack.damage = 5.0f;
}

class PerceptionTest : public ::testing::Test {
protected:
    PerceptionTest() { level.Floor(); }
    // The player standing at `feet`, after the mesh is baked with what stands so far.
    void Start(engine::Vec3 feet) {
        level.Bake();
        level.Spawn(feet);
    }
    float PlayerHealth() const { return level.player->hitPoints; }
    NpcLevel level;
};

TEST_F(PerceptionTest, ANewNpcIgnoresThePlayerForItsFirstSecond) {
    Start(engine::Vec3(0.0f, 0.0f, 6.0f));
    AI& ai = level.Npc("Zombie", engine::Vec3(0.3f, 0.0f, 0.0f), 0.0f, Enemy);
    level.Run(0.9f);
    EXPECT_FALSE(ai.targetVisible);
    EXPECT_TRUE(ai.attackFinished);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
    level.Run(4.0f);
    EXPECT_LT(PlayerHealth(), 100.0f) << "after its first second the zombie sees and strikes";
}

TEST_F(PerceptionTest, GunfireTwentyMetresAwayIsHeardUnlessSilenced) {
    struct Case {
        bool silent;
        bool heard;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        NpcLevel fresh;
        fresh.Floor();
        fresh.Bake();
        // Behind the zombie's back and crouched beyond 30 x 0.4 m: neither seen nor noticed.
        fresh.Spawn(engine::Vec3(0.5f, 0.0f, -20.0f));
        fresh.walker->crouched = true;
        weapons::WeaponBehavior& gun = fresh.Gun(c.silent);
        AI& ai = fresh.Npc("Zombie", engine::Vec3(0.0f, 0.0f, 0.0f), 0.0f, Enemy);
        fresh.Run(3.0f);
        ASSERT_FALSE(ai.target) << "the zombie must not know of the player before the shot";
        gun.shootStartTime = fresh.Now();
        fresh.Run(0.7f);
        EXPECT_EQ(ai.heardPlayer, c.heard) << (c.silent ? "silenced" : "ordinary") << " shot";
        if (!c.heard) {
            fresh.Run(5.0f);
            EXPECT_FLOAT_EQ(fresh.player->hitPoints, 100.0f);
            continue;
        }
        EXPECT_EQ(ai.target.get(), &fresh.walker->transform());
        // It comes for the player and attacks from within its shoot range.
        float closest = 1e9f;
        const bool struck = fresh.RunUntil(
            [&] {
                closest = std::min(closest, NpcLevel::Flat(ai, fresh.walker->transform().position()));
                return fresh.player->hitPoints < 100.0f;
            },
            20.0f);
        EXPECT_TRUE(struck);
        EXPECT_LT(closest, ai.shootRange);
    }
}

TEST_F(PerceptionTest, ACrouchedPlayerBehindCoverIsNotSeen) {
    struct Case {
        bool cover;
        bool seen;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        NpcLevel fresh;
        fresh.Floor();
        // The player crouches 8 m in front of the zombie, within 30 x 0.4 m: it is noticed.
        if (c.cover) fresh.Wall(engine::Vec3(0.0f, 0.0f, 4.0f), engine::Vec3(4.0f, 2.0f, 0.4f));
        fresh.Bake();
        fresh.Spawn(engine::Vec3(0.3f, 0.0f, 8.0f));
        fresh.Hold("Crouch");
        AI& ai = fresh.Npc("Zombie", engine::Vec3(0.0f), 0.0f, [](AI& a, NPCAttack& attack) {
            Enemy(a, attack);
            a.walkSpeed = 0.0f;  // holds its post
        });
        fresh.Run(6.0f);
        ASSERT_TRUE(fresh.walker->crouched);
        EXPECT_EQ(ai.target.get(), &fresh.walker->transform()) << "noticed by the registry";
        EXPECT_EQ(fresh.player->hitPoints < 100.0f, c.seen) << (c.cover ? "behind cover" : "in the open");
        if (c.cover) {
            EXPECT_FALSE(ai.targetVisible);
            EXPECT_TRUE(ai.sightBlocked);
        }
    }
}

TEST_F(PerceptionTest, APlayerBehindAnUnalertedBackIsSeenOnlySprinting) {
    Start(engine::Vec3(0.2f, 0.0f, -6.0f));
    AI& ai = level.Npc("Zombie", engine::Vec3(0.0f), 0.0f, Enemy);
    level.Run(1.5f);
    ai.target = &level.walker->transform();
    ai.targetEyeHeight = level.capsule->height * 0.25f;
    struct Case {
        bool sprinting;
        bool behind;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        level.walker->sprintActive = c.sprinting;
        ai.CanSeeTarget();
        EXPECT_EQ(ai.playerIsBehind, c.behind) << (c.sprinting ? "sprinting" : "walking");
        EXPECT_EQ(ai.targetVisible, !c.behind) << (c.sprinting ? "sprinting" : "walking");
    }
}

TEST_F(PerceptionTest, ATurnStopsWhenTheAimLiesExactlyOnAWorldAxis) {
    Start(engine::Vec3(30.0f, 0.0f, 30.0f));
    AI& ai = level.Npc("Zombie", engine::Vec3(0.0f), 0.0f, [](AI& a, NPCAttack& attack) {
        Enemy(a, attack);
        a.attackRange = 1.0f;  // nothing to fight here
    });
    level.Run(1.5f);
    struct Case {
        engine::Vec3 aim;
        bool turns;
    };
    for (const Case c : {Case{{5.0f, 0.0f, 0.0f}, false}, Case{{0.0f, 0.0f, -5.0f}, false},
                         Case{{5.0f, 0.0f, 0.01f}, true}}) {
        ai.transform().SetRotation(engine::math::Euler(0.0f, 0.0f, 0.0f));
        ai.StartRoutine(ai.RotateTowards(c.aim, 10.0f, 1.0f, false));
        level.Run(1.2f);
        const float yaw = ai.transform().eulerAngles().y;
        EXPECT_EQ(yaw > 1.0f && yaw < 359.0f, c.turns) << c.aim.x << ", " << c.aim.z << ": yaw " << yaw;
        EXPECT_FALSE(ai.turning);
    }
}

TEST_F(PerceptionTest, AnAllyDoesNotSeeItsEnemyPastThePlayersHeadUntilThePlayerAttacksIt) {
    // The player stands beside the line from the ally to an enemy and leans into it: its body
    // is off the line, its lean collider (a trigger at the head) on it.
    Start(engine::Vec3(1.0f, 0.0f, 5.0f));
    level.lean->transform().SetPosition(engine::Vec3(0.05f, NpcLevel::kEyes, 5.0f));
    AI& ally = level.Npc("Ally", engine::Vec3(0.0f), 0.0f, [](AI& a, NPCAttack&) { a.attackRange = 12.0f; });
    AI& enemy = level.Npc("Enemy", engine::Vec3(0.1f, 0.0f, 10.0f), 180.0f, [](AI& a, NPCAttack& attack) {
        Enemy(a, attack);
        a.attackRange = 0.5f;  // it keeps to itself
    });
    level.Run(1.5f);
    level.lean->transform().SetPosition(engine::Vec3(0.05f, NpcLevel::kEyes, 5.0f));
    level.physics.SyncTransforms();
    struct Case {
        bool attacked;
        bool sees;
    };
    // Other trigger volumes never block sight; the lean collider blocks only a loyal ally's.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        ally.playerAttacked = c.attacked;
        ally.target = &enemy.transform();
        ally.TargetAIComponent = enemy;
        ally.targetEyeHeight = enemy.eyeHeight;
        ally.CanSeeTarget();
        EXPECT_EQ(ally.targetVisible, c.sees) << (c.attacked ? "attacked by the player" : "a loyal ally");
    }
}

TEST_F(PerceptionTest, AnAllyAndAnEnemyFightWithoutThePlayer) {
    // The player stands far off, out of everyone's range.
    Start(engine::Vec3(45.0f, 0.0f, 45.0f));
    AI& ally = level.Npc("Ally", engine::Vec3(0.2f, 0.0f, 0.0f), 0.0f, [](AI& a, NPCAttack&) { a.factionNum = 1; });
    AI& enemy = level.Npc("Enemy", engine::Vec3(0.0f, 0.0f, 12.0f), 180.0f, Enemy);
    float allyShot = -1.0f;
    float enemyShot = -1.0f;
    level.RunUntil(
        [&] {
            if (ally.attackTime > level.Now()) allyShot = level.Now();
            if (enemy.attackTime > level.Now()) enemyShot = level.Now();
            return allyShot > 0.0f && enemyShot > 0.0f;
        },
        15.0f);
    EXPECT_GT(allyShot, 0.0f) << "the ally attacked";
    EXPECT_GT(enemyShot, 0.0f) << "the enemy attacked";
    EXPECT_EQ(ally.TargetAIComponent.get(), &enemy);
    EXPECT_EQ(enemy.TargetAIComponent.get(), &ally);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
}

}  // namespace
}  // namespace npc::test
