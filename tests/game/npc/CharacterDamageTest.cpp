// An NPC's hit points and death: the damage scaling of flesh, robots and the Brolda, the turn on
// the attacker, the survival rewards paid once, the remaining-Brolda count, and the deaths as a
// ragdoll, into a dead body and as a robot with its charge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaveManager.h"
#include "tests/game/npc/NpcFixture.h"

namespace npc::test {
namespace {

using engine::Prefs;
namespace keys = progress::keys;

// Puts NPCs built by the fixture under fire and checks what their hit points, mind, body, rewards
// and spawner look like afterwards. A test sets the Prefs and component fields first, then sends
// the hit through PlayerShot, ApplyDamage or a body part, which passes it on to the
// CharacterDamage of its NPC. Hit points, gold, counts and pop-ups are read straight after the
// hit; the ragdoll, blasts, delayed animations and removals need Frames or Seconds to pass first.
// Survival mode, gold and the Brolda count live in Prefs, so they carry over between hits within a
// test.
class CharacterDamageTest : public NpcFixture {};

// The raw damage is compared with the hit points left before any scaling. Below them, flesh loses
// a thousand times the damage: 5 on 100 gives 100 - 5000 = -4900. At or above them the result is
// exactly 0, so 25 on 20 ends at 0 and not at -24980.
TEST_F(CharacterDamageTest, FleshLosesAThousandfoldRobotsLoseTheDamageAndAKillingHitStopsAtZero) {
    struct Case {
        const char* what;
        bool robot;
        float hitPoints;
        float damage;
        float expected;    // hit points after the hit (at most this for flesh: it may go far below)
        bool flinches;     // "gshot" plays
    };
    const std::vector<Case> cases = {
        {"zombie hit for 5", false, 100.0f, 5.0f, 100.0f - 5000.0f, true},
        {"robot hit for 5", true, 100.0f, 5.0f, 95.0f, true},
        {"robot hit for all it has", true, 100.0f, 100.0f, 0.0f, false},
        {"zombie hit for more than it has", false, 20.0f, 25.0f, 0.0f, false},
    };
    // The figures of earlier rows stay in the world, so each new one stands 3 further along x to
    // keep them from touching.
    float x = 0.0f;
    for (const Case& c : cases) {
        Npc npc = MakeNpc(c.what, engine::Vec3(x += 3.0f, 0.0f, 0.0f), c.hitPoints);
        // This flag on CharacterDamage picks the damage scaling. The flag of the same name on AI,
        // used in the reward test, picks the size of the reward; setting one does not replace the
        // other.
        npc.damage->robot = c.robot;
        PlayerShot(*npc.damage, c.damage);
        EXPECT_FLOAT_EQ(npc.damage->hitPoints, c.expected) << c.what;
        // The flinch goes by the raw damage too: the zombie at -4900 still plays it, because 5 was
        // less than its 100, while a hit that takes all that is left does not.
        EXPECT_EQ(npc.animation->IsPlaying("gshot"), c.flinches) << c.what;
    }
}

// The wound check uses the hit points from before the hit. The 40 point shot finds 100 of 100 and
// changes nothing in the mind, although it leaves 60; the next shot finds 60 % and turns the NPC.
// A robot is used since flesh would lose 40000 at the first shot.
TEST_F(CharacterDamageTest, OnlyAWoundedNpcTurnsOnItsAttacker) {
    Npc npc = MakeNpc("Robot", engine::Vec3(0.0f), 100.0f);
    npc.damage->robot = true;
    PlayerShot(*npc.damage, 40.0f);
    EXPECT_FALSE(npc.ai->damaged) << "the first hit finds it at full strength";
    EXPECT_FALSE(npc.ai->target);
    PlayerShot(*npc.damage, 10.0f);  // 60 of 100 left before this hit: below 65 %
    EXPECT_TRUE(npc.ai->damaged);
    EXPECT_TRUE(npc.ai->playerAttacked);
    EXPECT_EQ(npc.ai->target.get(), &playerObject.transform());
    EXPECT_FLOAT_EQ(npc.ai->targetEyeHeight, 0.5f) << "a quarter of the player's capsule";

    // Another NPC of another faction becomes the target of the next wounded one.
    Npc other = MakeNpc("Robot2", engine::Vec3(5.0f, 0.0f, 0.0f), 100.0f);
    other.damage->robot = true;
    // Half strength is already under the 65 % limit, so the single hit below is enough to turn it.
    other.damage->hitPoints = 50.0f;
    Npc ally = MakeNpc("Ally", engine::Vec3(8.0f, 0.0f, 0.0f), 100.0f);
    ally.ai->factionNum = 1;
    ally.ai->eyeHeight = 1.6f;
    // The arguments are damage, direction, the attacker's position, its transform, and whether the
    // hit is the player's or a blast. The transform is what ends up as the target.
    other.damage->ApplyDamage(5.0f, engine::Vec3(0.0f), engine::Vec3(8.0f, 0.0f, 0.0f), &ally.root->transform(),
                              false, false);
    EXPECT_EQ(other.ai->target.get(), &ally.root->transform());
    EXPECT_EQ(other.ai->TargetAIComponent.get(), ally.ai);
    // For an NPC attacker the eye height comes from its own AI, here 1.6, and not from a quarter
    // of a capsule as for the player.
    EXPECT_FLOAT_EQ(other.ai->targetEyeHeight, 1.6f);
}

// Both targets take the same 50 point hit from an attacker of faction 2. The zombie's hit is
// dropped whole, while the Brolda goes from 3 to 2, as it loses one point whatever the damage.
TEST_F(CharacterDamageTest, EnemiesOfTheAlliesHurtOnlyTheBrolda) {
    // Without survival mode the Brolda would lose nothing either, and the two results could not be
    // told apart.
    Prefs::SetInt(keys::SurvivalMode, 1);
    Npc attacker = MakeNpc("Attacker", engine::Vec3(5.0f, 0.0f, 0.0f), 100.0f);
    attacker.ai->factionNum = 2;
    Npc zombie = MakeNpc("Zombie", engine::Vec3(0.0f), 100.0f);
    Npc brolda = MakeNpc("Brolda", engine::Vec3(-5.0f, 0.0f, 0.0f), 3.0f);
    brolda.ai->brolda = true;
    for (Npc* target : {&zombie, &brolda}) {
        target->damage->ApplyDamage(50.0f, engine::Vec3(0.0f), engine::Vec3(5.0f, 0.0f, 0.0f),
                                    &attacker.root->transform(), false, false);
    }
    EXPECT_FLOAT_EQ(zombie.damage->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(brolda.damage->hitPoints, 2.0f);
}

// The story half has to run first, while SurvivalMode is still unset. In survival the size of the
// hit does not matter: 500 takes a Brolda from 2 to 1, and 0.5 takes it from 1 to 0.
TEST_F(CharacterDamageTest, ABroldaLosesOnePointAHitInSurvivalOnlyAndItsDeathLowersTheCount) {
    Npc story = MakeNpc("BroldaStory", engine::Vec3(0.0f), 2.0f);
    story.ai->brolda = true;
    PlayerShot(*story.damage, 500.0f);
    EXPECT_FLOAT_EQ(story.damage->hitPoints, 2.0f) << "outside survival a Brolda loses nothing";

    Prefs::SetInt(keys::SurvivalMode, 1);
    // One Brolda is counted as remaining, so the single death below brings the stored count and
    // its label to zero.
    Prefs::SetInt(keys::Broldanumber, 1);
    Npc brolda = MakeNpc("Brolda", engine::Vec3(3.0f, 0.0f, 0.0f), 2.0f);
    brolda.ai->brolda = true;
    PlayerShot(*brolda.damage, 500.0f);
    EXPECT_FLOAT_EQ(brolda.damage->hitPoints, 1.0f);
    // Half a point of damage still costs a whole point, so this shot kills.
    PlayerShot(*brolda.damage, 0.5f);
    EXPECT_FLOAT_EQ(brolda.damage->hitPoints, 0.0f);
    EXPECT_EQ(Store(keys::Broldanumber), 0);
    EXPECT_EQ(broldaCount->text, "x0");
    EXPECT_EQ(Store(keys::GoldLevel), 0) << "a Brolda's death pays no gold";
    EXPECT_FALSE(fps->Score->activeSelf());

    // One more than were counted: the count stays at none.
    Npc extra = MakeNpc("Brolda2", engine::Vec3(6.0f, 0.0f, 0.0f), 1.0f);
    // The stored count is already 0 here; lowering it once more without a floor would give -1 and
    // the label "x-1".
    extra.ai->brolda = true;
    PlayerShot(*extra.damage, 1.0f);
    EXPECT_EQ(Store(keys::Broldanumber), 0);
    EXPECT_EQ(broldaCount->text, "x0");
}

// A kill pays only in survival and before the level is decided. AI.robot picks 75 over 25, and the
// source of the hit picks the pop-up: the player or a blast shows "Score", another NPC's kill
// shows "ScoreBrolda".
TEST_F(CharacterDamageTest, SurvivalKillsPayOnTheRightPopUpExactlyOnce) {
    struct Case {
        const char* what;
        int survival;
        int endLevel;
        bool robot;        // AI.robot: the bigger reward
        bool isPlayer;
        // Either this or isPlayer is enough for the "Score" pop-up; the robot's row has isPlayer
        // false and still expects it.
        bool isExplosion;
        int gold;          // GoldLevel afterwards
        const char* popup; // "Score", "ScoreBrolda" or "" for none
        const char* text;
    };
    const std::vector<Case> cases = {
        {"zombie killed by the player", 1, 0, false, true, false, 25, "Score", "+25"},
        {"robot killed by a blast", 1, 0, true, false, true, 75, "Score", "+75"},
        {"zombie killed by an ally", 1, 0, false, false, false, 25, "ScoreBrolda", "+25"},
        {"zombie killed in a story level", 0, 0, false, true, false, 0, "", ""},
        {"zombie killed after the level was decided", 1, 1, false, true, false, 0, "", ""},
    };
    for (const Case& c : cases) {
        // Gold adds up in the store, so each row needs a clean start: the second row expects 75,
        // not 25 + 75 = 100. The row's own Prefs are written after the reset.
        game::test::FreshStart();
        Prefs::SetInt(keys::SurvivalMode, c.survival);
        Prefs::SetInt(keys::EndLevel, c.endLevel);
        // The pop-ups belong to the fixture and outlive a row. Left active from an earlier kill,
        // they would fail the rows that expect none.
        fps->Score->SetActive(false);
        fps->ScoreBrolda->SetActive(false);
        popupText->text.clear();
        broldaPopupText->text.clear();
        Npc npc = MakeNpc(c.what, engine::Vec3(0.0f), 100.0f);
        npc.ai->robot = c.robot;
        npc.damage->ApplyDamage(1000.0f, engine::Vec3(0.0f), engine::Vec3(0.0f, 0.0f, 3.0f), nullptr, c.isPlayer,
                                c.isExplosion);
        // A second hit in the same frame finds it dead: nothing more is paid.
        npc.damage->ApplyDamage(1000.0f, engine::Vec3(0.0f), engine::Vec3(0.0f, 0.0f, 3.0f), nullptr, c.isPlayer,
                                c.isExplosion);
        // The NPC was hit twice, so a reward paid per hit would show here as 50 instead of 25, or
        // 150 instead of 75.
        EXPECT_EQ(Store(keys::GoldLevel), c.gold) << c.what;
        const std::string popup = c.popup;
        EXPECT_EQ(fps->Score->activeSelf(), popup == "Score") << c.what;
        EXPECT_EQ(fps->ScoreBrolda->activeSelf(), popup == "ScoreBrolda") << c.what;
        const std::string shown = popup == "Score" ? popupText->text : broldaPopupText->text;
        if (!popup.empty()) {
            EXPECT_EQ(shown, c.text) << c.what;
        }
        // The next row puts its NPC on the same spot, so this one is destroyed and a frame is run
        // to let it go.
        world.Destroy(*npc.root);
        Frames(1);
    }
}

// Follows one death in order: the mind stops and the removal starts within the hit, the bodies
// leave animation and the gun drops a frame later, the push shows in the velocities after that,
// and the body goes 5 s after death.
TEST_F(CharacterDamageTest, ARagdollDeathHandsTheBodyToPhysicsTheFrameAfterAndPushesThePartHit) {
    engine::GameObject& pickup = world.CreateTemplate("PistolPickup");
    Npc npc = MakeNpc("Zombie", engine::Vec3(0.0f), 100.0f);
    engine::GameObject& gun = world.CreateObject("Gun", &npc.root->transform());
    npc.damage->gunObj = &gun.transform();
    npc.damage->gunItem = pickup;
    npc.damage->removeBody = true;
    RemoveBody& removal = npc.root->AddComponent<RemoveBody>();
    // The gun and the removal were attached after MakeNpc, so the component is switched off and on
    // to start again with them in place.
    npc.damage->SetEnabled(false);
    npc.damage->SetEnabled(true);
    EXPECT_FALSE(removal.enabled()) << "the body's removal waits for its death";
    Frames(2);
    for (const auto& body : npc.damage->bodies) EXPECT_TRUE(body->isKinematic) << "a living figure is animated";

    // The chest's 5 points become 5000 on flesh, so this one hit kills. It comes from z = -10
    // along +z, which is why the velocities below are checked on z.
    npc.parts[1]->ApplyDamage(5.0f, engine::Vec3(0.0f, 0.0f, 1.0f), engine::Vec3(0.0f, 1.0f, -10.0f), nullptr, true,
                              false);
    EXPECT_TRUE(npc.damage->ragdollActive);
    EXPECT_FALSE(npc.ai->enabled()) << "the mind stops at death";
    EXPECT_TRUE(removal.enabled());
    Frames(1);
    for (const auto& body : npc.damage->bodies) EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(gun.activeSelf()) << "the held gun is dropped";
    ASSERT_TRUE(npc.damage->gunInst);
    EXPECT_EQ(npc.damage->gunInst->name(), "PistolPickup");
    Frames(2);
    engine::Rigidbody* chest = npc.parts[1]->gameObject().GetComponent<engine::Rigidbody>();
    engine::Rigidbody* head = npc.parts[2]->gameObject().GetComponent<engine::Rigidbody>();
    // The figure turns over its feet away from the shot, each part as fast as its height
    // (chest 0.9 m, head 1.5 m) carries it; the part hit also has the shot's push.
    EXPECT_GT(head->velocity().z, 1.0f) << "the figure topples away from the shot";
    // Turning over the feet gives speed in proportion to height, so the chest's share is 0.9 / 1.5
    // = 0.6 of the head's. With the head at 2 m/s that is 1.2, and the chest should do about 1.2 +
    // 2.75 = 3.95. Taking the share away leaves just the push.
    EXPECT_NEAR(chest->velocity().z - head->velocity().z * 0.9f / 1.5f, 2.75f, 0.3f)
        << "the chest flies along the shot (attackForce 2.75 on 1 kg)";

    // A Ref turns false once its object is destroyed, so it can be asked after the removal, when a
    // plain pointer could not.
    engine::Ref<engine::GameObject> body{npc.root};
    // Three frames have passed since death, so this stops short of the 5 s stay; the further 0.7 s
    // brings it to at least 5.2 s.
    Seconds(4.5f);
    EXPECT_TRUE(body);
    Seconds(0.7f);
    EXPECT_FALSE(body) << "the body is removed 5 s after death";
}

TEST_F(CharacterDamageTest, ADeathIntoADeadBodyTakesThePoseAndABlastFlingsEveryPart) {
    engine::GameObject& corpse = world.CreateTemplate("ZombieDead");
    // The part named "Head" here is matched by the living figure's child of the same name below.
    // It has no offset of its own, so the height of 1.7 found later can only come from the copied
    // pose.
    for (const char* name : {"Legs", "Chest", "Head"}) {
        engine::GameObject& part = world.CreateObject(name, &corpse.transform());
        part.AddComponent<engine::BoxCollider>();
        // Gravity is off so that nothing but the blast gives the parts a vertical speed.
        part.AddComponent<engine::Rigidbody>().useGravity = false;
    }
    // Removal is off in the template, so finding it enabled on the dead body shows that the death
    // switched it on.
    corpse.AddComponent<RemoveBody>().SetEnabled(false);
    Npc npc = MakeNpc("Zombie", engine::Vec3(2.0f, 0.0f, 0.0f), 100.0f, 0);
    engine::GameObject& head = world.CreateObject("Head", &npc.root->transform());
    head.transform().SetLocalPosition(engine::Vec3(0.0f, 1.7f, 0.0f));
    npc.damage->deadReplacement = &corpse.transform();
    npc.damage->removeBody = true;
    engine::Ref<engine::GameObject> alive{npc.root};

    // A blast carries no direction: no cast along it, every part is flung from below the blast.
    npc.damage->ApplyDamage(500.0f, engine::Vec3(0.0f), engine::Vec3(0.0f), nullptr, false, true);
    ASSERT_TRUE(npc.damage->dead);
    engine::Transform& dead = *npc.damage->dead;
    EXPECT_EQ(dead.position(), engine::Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(dead.Find("Head")->position(), engine::Vec3(2.0f, 1.7f, 0.0f)) << "the dead body takes the pose";
    ASSERT_NE(npc.damage->RemoveBodyComponent.get(), nullptr);
    EXPECT_TRUE(npc.damage->RemoveBodyComponent->enabled());
    // The blast is at the origin and the NPC at x = 2, so away means +x, and being flung from
    // below adds +y. The speeds are read before a frame runs, as the killing call itself sets
    // them.
    for (engine::Rigidbody* body : dead.gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        EXPECT_GT(body->velocity().x, 0.5f) << body->gameObject().name() << " flies away from the blast";
        EXPECT_GT(body->velocity().y, 0.0f);
    }
    Frames(1);
    EXPECT_FALSE(alive) << "the living NPC is gone";
    EXPECT_TRUE(dead.gameObject().activeInHierarchy());
}

// Two clocks start at the death. The charge goes off between the checks at 0.1 s and 0.3 s, and
// "die" starts between those at 0.3 s and 1.1 s.
TEST_F(CharacterDamageTest, ADyingRobotSetsOffItsChargeAndFallsASecondLater) {
    ExplosiveObject& charge = MakeBarrel("Charge", engine::Vec3(0.0f, 0.5f, 0.0f));
    // The charge stays switched off until the robot's death enables it.
    charge.SetEnabled(false);
    Npc near = MakeNpc("Zombie", engine::Vec3(2.0f, 0.0f, 0.0f), 100.0f);
    Npc robot = MakeNpc("Robot", engine::Vec3(0.0f), 50.0f, 0);
    robot.damage->robot = true;
    robot.damage->dieSound = dieSound;
    robot.damage->exploder = charge.gameObject();
    PlayerShot(*robot.damage, 50.0f);
    EXPECT_TRUE(charge.enabled());
    Seconds(0.1f);
    EXPECT_GT(near.damage->hitPoints, 0.0f) << "the charge waits its delay";
    Seconds(0.2f);
    EXPECT_LE(near.damage->hitPoints, 0.0f) << "the charge's blast killed the zombie beside it";
    EXPECT_FALSE(robot.animation->IsPlaying("die"));
    Seconds(0.8f);
    EXPECT_TRUE(robot.animation->IsPlaying("die"));
}

// Both kills leave the spawner's list, but only the NPC with AI.spawned set adds to killedNpcs.
TEST_F(CharacterDamageTest, AKillLeavesTheSpawnerAndCountsForItsWaveOnlyWhenSpawned) {
    engine::GameObject& manager = world.CreateObject("Waves");
    auto& waves = manager.AddComponent<WaveManager>();
    auto& spawner = world.CreateObject("Spawner").AddComponent<NPCSpawner>();
    spawner.WaveManager = &waves;
    // Paused, so that the list holds just the two NPCs put in by hand.
    spawner.pauseSpawning = true;
    Npc spawned = MakeNpc("Spawned", engine::Vec3(0.0f), 10.0f);
    spawned.ai->spawned = true;
    spawned.ai->NPCSpawnerComponent = &spawner;
    spawner.Npcs.emplace_back(spawned.ai);
    Npc placed = MakeNpc("Placed", engine::Vec3(3.0f, 0.0f, 0.0f), 10.0f);
    // This NPC knows the spawner as well but keeps spawned at false, so the flag and not the
    // reference decides what the wave counts.
    placed.ai->NPCSpawnerComponent = &spawner;
    spawner.Npcs.emplace_back(placed.ai);
    waves.killedNpcs = 0;

    PlayerShot(*spawned.damage, 10.0f);
    PlayerShot(*placed.damage, 10.0f);
    EXPECT_EQ(waves.killedNpcs, 1);
    ASSERT_EQ(spawner.Npcs.size(), 1u);
    EXPECT_EQ(spawner.Npcs[0].get(), placed.ai);
}

// Chances of 0 and 1 take the luck out of the draw. The chance of 0 has to come first: once bullet
// time is active, its absence could no longer be shown.
TEST_F(CharacterDamageTest, BulletTimeFollowsTheKillChance) {
    Npc sure = MakeNpc("Sure", engine::Vec3(0.0f), 1.0f);
    sure.damage->sloMoKillChance = 0.0f;
    PlayerShot(*sure.damage, 5.0f);
    Frames(1);
    EXPECT_FALSE(fps->bulletTimeActive) << "chance 0 never starts it";
    Npc lucky = MakeNpc("Lucky", engine::Vec3(3.0f, 0.0f, 0.0f), 1.0f);
    lucky.damage->sloMoKillChance = 1.0f;
    PlayerShot(*lucky.damage, 5.0f);
    Frames(1);
    EXPECT_TRUE(fps->bulletTimeActive) << "chance 1 always does, for the player's kill";
}

// The object has a CharacterDamage but no AI. Switching it off and on starts it with its 30
// points, and the 50 point shot, which would otherwise kill, must leave them alone.
TEST_F(CharacterDamageTest, WithoutItsBehaviourAnNpcTakesNoDamage) {
    engine::GameObject& orphan = world.CreateObject("Orphan");
    auto& damage = orphan.AddComponent<CharacterDamage>();
    damage.initialHitPoints = 30.0f;
    damage.SetEnabled(false);
    damage.SetEnabled(true);
    PlayerShot(damage, 50.0f);
    EXPECT_FLOAT_EQ(damage.hitPoints, 30.0f);
}

// With a multiplier of 4 the player's 10 points become 40 and leave 60 of 100; the same 10 from an
// NPC or a blast leave 90. A robot keeps the thousandfold loss of flesh out of the sums.
TEST_F(CharacterDamageTest, BodyPartsScaleOnlyThePlayersHits) {
    struct Case {
        const char* what;
        bool isPlayer;
        bool isExplosion;
        float expectedLoss;  // robot: the damage passed on, unscaled
    };
    const std::vector<Case> cases = {
        {"the player's shot", true, false, 40.0f},
        {"an NPC's blow", false, false, 10.0f},
        {"a blast", false, true, 10.0f},
    };
    for (const Case& c : cases) {
        Npc npc = MakeNpc(c.what, engine::Vec3(0.0f), 100.0f);
        npc.damage->robot = true;
        npc.parts[2]->damageMultiplier = 4.0f;
        npc.parts[2]->ApplyDamage(10.0f, engine::Vec3(0.0f), engine::Vec3(0.0f), nullptr, c.isPlayer, c.isExplosion);
        EXPECT_FLOAT_EQ(npc.damage->hitPoints, 100.0f - c.expectedLoss) << c.what;
        // The part also has to hand on whether the hit was a blast, which its NPC keeps in
        // explosionCheck.
        EXPECT_EQ(npc.damage->explosionCheck, c.isExplosion) << c.what;
        world.Destroy(*npc.root);
        Frames(1);
    }
}

TEST_F(CharacterDamageTest, APartWithoutItsNpcSaysSoAndIgnoresTheHit) {
    engine::GameObject& part = world.CreateObject("Stray");
    auto& location = part.AddComponent<LocationDamage>();
    location.ApplyDamage(10.0f, engine::Vec3(0.0f), engine::Vec3(0.0f), nullptr, true, false);
    const std::vector<std::string> lines = game::test::LinesOf(engine::LogLevel::Info);
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("NPC body part hit without reference to its main AI script component"),
              std::string::npos);
}

}  // namespace
}  // namespace npc::test

namespace npc::test {
namespace {

TEST_F(CharacterDamageTest, APopUpWithItsTextOnItselfShowsTheRewardThere) {
    Prefs::SetInt(keys::SurvivalMode, 1);
    engine::GameObject& flat = world.CreateObject("FlatScore");
    auto& text = flat.AddComponent<engine::Text>();
    // A score of 0 gives the pop-up a "+0" of its own to show, so the test fails if that text wins
    // over the reward.
    flat.AddComponent<progress::Score>().score = 0;
    flat.SetActive(false);
    // Takes the place of the fixture's pop-up, and has its Text on the same object.
    fps->Score = flat;
    Npc npc = MakeNpc("Zombie", engine::Vec3(0.0f), 10.0f);
    PlayerShot(*npc.damage, 10.0f);
    EXPECT_EQ(text.text, "+25") << "not the pop-up's own \"+0\"";
}

}  // namespace
}  // namespace npc::test

namespace npc::test {
namespace {

// The figure 2.2 above is killed and drops onto the living one. Collisions are ignored pair by
// pair, so the test looks through the pairs of their parts and is content with the first one
// ignored.
TEST_F(CharacterDamageTest, ALivingNpcStopsCollidingWithTheBodyPartsOfTheDeadThatFallOnIt) {
    Npc living = MakeNpc("Living", engine::Vec3(0.0f), 100.0f);
    Npc dead = MakeNpc("Dead", engine::Vec3(0.0f, 2.2f, 0.0f), 10.0f);
    Frames(2);
    PlayerShot(*dead.damage, 10.0f);
    bool ignored = false;
    // How long the fall takes is not fixed, so it is checked after each frame, for 90 frames at
    // most, and the loop ends as soon as a pair is found.
    for (int frame = 0; frame < 90 && !ignored; ++frame) {
        Frames(1);
        for (LocationDamage* mine : living.parts) {
            for (LocationDamage* theirs : dead.parts) {
                ignored = ignored || engine::Physics::GetIgnoreCollision(*mine->gameObject().GetComponent<engine::Collider>(),
                                                                         *theirs->gameObject().GetComponent<engine::Collider>());
            }
        }
    }
    EXPECT_TRUE(ignored) << "a falling dead part touched a living one and now passes through it";
}

}  // namespace
}  // namespace npc::test
