// The NPC's weapon: shots per burst, where a shot aims, what it hits first, what damage it does,
// which NPCs are heard firing, and the Brolda's attack on furniture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/npc/BreakableObject.h"
#include "tests/game/npc/NpcMindFixture.h"

namespace npc::test {
namespace {

class AttackTest : public ::testing::Test {
protected:
    AttackTest() {
        level.BakeFloor();
        level.Spawn(engine::Vec3(0.0f, 0.0f, 6.0f));
    }
    // A zombie facing the player, with `setup` on its weapon; it holds still (no walking).
    AI& Shooter(const std::function<void(AI&, NPCAttack&)>& setup = {}, engine::Vec3 feet = engine::Vec3(0.0f)) {
        AI& ai = level.Npc("Shooter", feet, 0.0f, [&](AI& a, NPCAttack& attack) {
            a.factionNum = 2;
            a.attackRange = 0.5f;  // the test decides when it attacks
            if (setup) setup(a, attack);
        });
        level.Run(1.2f);
        return ai;
    }
    // Aims the NPC at the player's eye point, as its sight would.
    void AimAtPlayer(AI& ai) {
        ai.target = &level.walker->transform();
        ai.targetEyeHeight = level.capsule->height * 0.25f;
        ai.lastVisibleTargetPosition = level.walker->transform().position() + engine::Vec3(0.0f, ai.targetEyeHeight, 0.0f);
    }
    NpcLevel level;
};

TEST_F(AttackTest, EachAttackFiresItsBurst) {
    struct Case {
        int burstShots;
        int randomShots;
        int shots;
    };
    // No extra shots drawn from an empty range; a burst of 0 is the single shot of the attack.
    for (const Case c : {Case{0, 0, 1}, Case{3, 0, 3}, Case{2, -1, 2}, Case{0, 1, 1}}) {
        NpcLevel fresh;
        fresh.BakeFloor();
        fresh.Spawn(engine::Vec3(0.0f, 0.0f, 6.0f));
        AI& ai = fresh.Npc("Shooter", engine::Vec3(0.0f), 0.0f, [&](AI& a, NPCAttack& attack) {
            a.factionNum = 2;
            a.attackRange = 0.5f;
            attack.burstShots = c.burstShots;
            attack.randomShots = c.randomShots;
        });
        fresh.Run(1.2f);
        ai.target = &fresh.walker->transform();
        ai.lastVisibleTargetPosition = fresh.walker->transform().position();
        ai.StartRoutine(ai.Shoot());
        int shots = 0;
        float last = ai.NPCAttackComponent->shootStartTime;
        for (int f = 0; f < 150; ++f) {
            fresh.world.RunFrame(NpcLevel::kStep);
            if (ai.NPCAttackComponent->shootStartTime != last) ++shots;
            last = ai.NPCAttackComponent->shootStartTime;
        }
        EXPECT_EQ(shots, c.shots) << "burst " << c.burstShots << ", random " << c.randomShots;
        EXPECT_TRUE(ai.attackFinished);
    }
}

TEST_F(AttackTest, AShotAimsExactlyUpCloseAndSpreadsFartherOff) {
    struct Case {
        float distance;
        bool crouched;
        float raise;   // how far above the last seen point the spread is centred
        float spread;  // the largest offset on any axis from there
    };
    AI& ai = Shooter();
    NPCAttack& attack = *ai.NPCAttackComponent;
    const float eye = level.capsule->height * 0.25f;
    for (const Case c : {Case{2.0f, false, 0.0f, 0.0f}, Case{10.0f, false, eye, 0.5f}, Case{10.0f, true, 0.0f, 0.5f}}) {
        level.walker->crouched = c.crouched;
        ai.targetEyeHeight = eye;
        ai.TargetAIComponent = {};
        const engine::Vec3 seen(0.3f, 1.0f, c.distance);
        float largest = 0.0f;
        float meanY = 0.0f;
        for (int i = 0; i < 200; ++i) {
            ai.lastVisibleTargetPosition = seen;
            attack.FireOneShot();
            const engine::Vec3 off = attack.targetPos - seen - engine::Vec3(0.0f, c.raise, 0.0f);
            largest = std::max({largest, std::abs(off.x), std::abs(off.y), std::abs(off.z)});
            meanY += off.y / 200.0f;
        }
        EXPECT_LE(largest, c.spread + 1e-4f) << c.distance << " m, crouched " << c.crouched;
        if (c.spread > 0.0f) {
            EXPECT_GT(largest, 0.3f) << "the shots spread";
            EXPECT_NEAR(meanY, 0.0f, 0.1f) << "centred " << c.raise << " m above the point";
        }
    }
}

TEST_F(AttackTest, AShotDoesDamageToThePlayerBetweenOnceAndTwiceItsBase) {
    // 1.5 m in front of the player: aimed exactly, every shot hits.
    AI& ai = Shooter([](AI&, NPCAttack& attack) { attack.damage = 10.0f; }, engine::Vec3(0.0f, 0.0f, 4.5f));
    NPCAttack& attack = *ai.NPCAttackComponent;
    for (int i = 0; i < 20; ++i) {
        AimAtPlayer(ai);
        level.player->hitPoints = 100.0f;
        attack.FireOneShot();
        ASSERT_TRUE(attack.hitObject);
        EXPECT_GE(attack.damageAmt, 10.0f);
        EXPECT_LE(attack.damageAmt, 20.0f);
        // The player takes half of what it is sent.
        EXPECT_NEAR(level.player->hitPoints, 100.0f - 0.5f * attack.damageAmt, 1e-3f);
    }
}

TEST_F(AttackTest, AWallTakesTheShotAndTheNpcsOwnPartsLetItThrough) {
    AI& ai = Shooter({}, engine::Vec3(0.0f, 0.0f, 4.5f));
    NPCAttack& attack = *ai.NPCAttackComponent;
    // An arm of the NPC's own in front of its eyes: the shot passes it.
    engine::GameObject& arm = level.world.CreateObject("Arm", &ai.transform());
    arm.SetLayer(layers::kNpcBody);
    arm.transform().SetLocalPosition(engine::Vec3(0.0f, NpcLevel::kEyes, 0.5f));
    arm.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
    level.physics.SyncTransforms();
    AimAtPlayer(ai);
    attack.FireOneShot();
    EXPECT_TRUE(attack.hitObject);
    EXPECT_LT(level.player->hitPoints, 100.0f) << "the arm does not stop the shot";

    // A wall between them takes the shot, and a wall takes no damage.
    level.player->hitPoints = 100.0f;
    level.Wall(engine::Vec3(0.0f, 0.0f, 5.3f), engine::Vec3(4.0f, 3.0f, 0.2f));
    level.physics.SyncTransforms();
    AimAtPlayer(ai);
    attack.FireOneShot();
    EXPECT_TRUE(attack.hitObject);
    EXPECT_FLOAT_EQ(level.player->hitPoints, 100.0f);

    // Aimed into its own arm, short of the wall: the shot passes only through its own parts.
    ai.lastVisibleTargetPosition = ai.transform().position() + engine::Vec3(0.0f, NpcLevel::kEyes, 0.6f);
    attack.FireOneShot();
    EXPECT_FALSE(attack.hitObject);
}

TEST_F(AttackTest, RobotsAndBroldasAreHeardFiringAndZombiesAreNot) {
    struct Case {
        const char* kind;
        bool heard;
    };
    for (const Case c : {Case{"zombie", false}, Case{"robot", true}, Case{"brolda", true}}) {
        NpcLevel fresh;
        engine::AudioSystem& mixer = fresh.SoundPool();
        fresh.BakeFloor();
        fresh.Spawn(engine::Vec3(0.0f, 0.0f, 6.0f));
        const std::string kind = c.kind;
        AI& ai = fresh.Npc("Shooter", engine::Vec3(0.0f), 0.0f, [&](AI& a, NPCAttack& attack) {
            a.robot = kind == "robot";
            a.brolda = kind == "brolda";
            a.attackRange = 0.5f;
            a.gameObject().AddComponent<engine::AudioSource>().playOnAwake = false;
            attack.firesnd = NpcLevel::Clip("npcShot");
        });
        fresh.Run(0.2f);
        ai.lastVisibleTargetPosition = fresh.walker->transform().position();
        ai.NPCAttackComponent->FireOneShot();
        fresh.Run(0.04f);
        const bool heard = std::any_of(mixer.started().begin(), mixer.started().end(),
                                       [](const engine::SoundEvent& e) { return e.clip == "npcShot"; });
        EXPECT_EQ(heard, c.heard) << c.kind;
    }
}

TEST_F(AttackTest, ABroldaTurnsOnAChairThatEntersItsReachAndAZombieDoesNot) {
    for (const bool brolda : {true, false}) {
        NpcLevel fresh;
        fresh.BakeFloor();
        fresh.Spawn(engine::Vec3(30.0f, 0.0f, 30.0f));
        AI& ai = fresh.Npc("Npc", engine::Vec3(0.0f), 0.0f, [&](AI& a, NPCAttack&) {
            a.brolda = brolda;
            a.factionNum = 2;
            a.attackRange = 0.5f;
            auto& reach = a.gameObject().AddComponent<engine::SphereCollider>();
            reach.isTrigger = true;
            reach.radius = 1.5f;
        });
        fresh.Run(1.2f);
        engine::GameObject& chair = fresh.world.CreateObject("Chair");
        chair.transform().SetPosition(engine::Vec3(5.0f, 0.5f, 5.0f));
        chair.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
        chair.AddComponent<engine::Rigidbody>().isKinematic = true;
        chair.AddComponent<BreakableObject>();
        fresh.Run(0.1f);
        chair.transform().SetPosition(engine::Vec3(1.0f, 0.5f, 0.5f));  // pushed into its reach
        fresh.Run(0.1f);
        EXPECT_EQ(ai.target.get() == &chair.transform(), brolda) << (brolda ? "Brolda" : "zombie");
        EXPECT_EQ(!ai.attackFinished, brolda) << (brolda ? "Brolda" : "zombie");
        if (brolda) {
            // Turned to face it, yaw only.
            const engine::Vec3 forward = ai.transform().forward();
            EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
            EXPECT_GT(engine::math::Dot(forward, engine::math::Normalized(engine::Vec3(1.0f, 0.0f, 0.5f))), 0.99f);
        }
    }
}

}  // namespace
}  // namespace npc::test
