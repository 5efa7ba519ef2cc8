// Runner scenarios of docs/SCENARIOS.md on the real House: survival kills with their rewards and
// the kill count, a chain of barrels, a level won by breaking the furniture, and the spawners'
// cap with the kill count on the end screen. Hits go through the game's one hit routing, as the
// player's weapon delivers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/common/HitRouting.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaveManager.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/UIStatic.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/OrvObjectPool.h"
#include "tests/app/PlaySession.h"

namespace app::test {
namespace {

using engine::Prefs;

/// The player's shot at a collider: damage from the player's position along the line to it.
void Shoot(PlaySession& play, engine::Collider& target, float damage) {
    engine::GameObject* player = play.Find("Player");
    ASSERT_NE(player, nullptr);
    combat::Hit hit;
    hit.source = combat::HitSource::PlayerWeapon;
    hit.collider = &target;
    hit.point = target.transform().position();
    hit.attackerPos = player->transform().position();
    hit.direction = engine::math::Normalized(hit.point - hit.attackerPos);
    hit.damage = damage;
    hit.attacker = &player->transform();
    combat::DeliverHit(hit);
}

/// The chest of an NPC (a body part that takes the player's damage as it is), or its own collider
/// for a one-body NPC.
engine::Collider& Target(engine::GameObject& npc) {
    for (npc::LocationDamage* part : npc.GetComponentsInChildren<npc::LocationDamage>()) {
        if (part->gameObject().name() == "Chest") return *part->gameObject().GetComponent<engine::Collider>();
    }
    return *npc.GetComponent<engine::Collider>();
}

std::string TextAt(PlaySession& play, const std::string& path) {
    engine::GameObject* object = play.Find(path);
    return object != nullptr ? engine::TextOf(*object) : std::string();
}

/// Answers the level's start offer, so that play goes on.
void StartPlaying(PlaySession& play) {
    play.Frames(2);
    ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
    play.Frames(2);
}

TEST(CombatScenario, SurvivalKillsPayTheirGoldAndOnlySpawnedOnesCountForTheWave) {
    PlaySession play("House", {{"SurvivalMode", 1}});
    ASSERT_TRUE(play.ok());
    StartPlaying(play);
    auto* zombies = play.Find("LevelCombat/Spawners/ZombieSpawner")->GetComponent<npc::NPCSpawner>();
    auto* robots = play.Find("LevelCombat/Spawners/RobotSpawner")->GetComponent<npc::NPCSpawner>();
    auto* waves = play.Find("LevelCombat/WaveManager")->GetComponent<npc::WaveManager>();
    engine::Ref<engine::GameObject> zombie = zombies->NPCPrefab[0];
    ASSERT_EQ(zombie->name(), "Zombie");
    const int goldBefore = Prefs::GetInt("GoldLevel");

    for (int i = 0; i < 3; ++i) {
        zombies->Spawn(zombie);
        engine::GameObject& spawned = *zombies->NPCInstance;
        spawned.transform().SetPosition(engine::Vec3(-4.0f + 4.0f * static_cast<float>(i), 0.0f, 12.0f));
        engine::Physics::SyncTransforms();
        play.Frames(1);
        Shoot(play, Target(spawned), 30.0f);
        EXPECT_EQ(TextAt(play, "ScorePopups/Score"), "+25") << "zombie " << i;
        play.Frames(1);
    }
    robots->Spawn(robots->NPCPrefab[0]);
    engine::GameObject& robot = *robots->NPCInstance;
    robot.transform().SetPosition(engine::Vec3(0.0f, 0.0f, 30.0f));
    engine::Physics::SyncTransforms();
    play.Frames(1);
    Shoot(play, Target(robot), 60.0f);
    EXPECT_FLOAT_EQ(robot.GetComponent<npc::CharacterDamage>()->hitPoints, 40.0f) << "a robot takes its damage as it comes";
    Shoot(play, Target(robot), 60.0f);
    EXPECT_EQ(TextAt(play, "ScorePopups/Score"), "+75");
    EXPECT_EQ(Prefs::GetInt("GoldLevel") - goldBefore, 150);
    EXPECT_EQ(waves->killedNpcs, 4);

    // A zombie the level placed itself pays too, but is no spawn of the wave.
    engine::GameObject& placed = play.world().Instantiate(*zombie, engine::Vec3(3.0f, 0.0f, 40.0f), engine::Quat(1, 0, 0, 0));
    engine::Physics::SyncTransforms();
    play.Frames(1);
    Shoot(play, Target(placed), 30.0f);
    EXPECT_EQ(Prefs::GetInt("GoldLevel") - goldBefore, 175);
    EXPECT_EQ(waves->killedNpcs, 4);
    play.Frames(30);
    EXPECT_TRUE(robots->Npcs.empty() && zombies->Npcs.empty());
}

TEST(CombatScenario, TheSecondBarrelOfAChainGoesOffItsOwnDelayAfterTheFirst) {
    PlaySession play("House");
    ASSERT_TRUE(play.ok());
    StartPlaying(play);
    auto* first = play.Find("LevelCombat/Explosives/Barrel1")->GetComponent<npc::ExplosiveObject>();
    auto* second = play.Find("LevelCombat/Explosives/Barrel2")->GetComponent<npc::ExplosiveObject>();
    Shoot(play, *first->gameObject().GetComponent<engine::Collider>(), 100.0f);
    ASSERT_TRUE(first->detonated);
    int firstBlast = -1;
    int secondBlast = -1;
    for (int frame = 1; frame <= 60 && secondBlast < 0; ++frame) {
        play.Frames(1);
        if (firstBlast < 0 && first->audioPlayed) firstBlast = frame;
        if (secondBlast < 0 && second->audioPlayed) secondBlast = frame;
    }
    EXPECT_EQ(firstBlast, 12) << "0.2 s at 60 frames a second";
    EXPECT_EQ(secondBlast - firstBlast, 12) << "the second waits its own 0.2 s from the first blast";
}

TEST(CombatScenario, BreakingTheFurnitureWinsLevelOneOfTheHouseBeforeTheClockRunsOut) {
    PlaySession play("House", {}, kWindowSizes[0], 1);
    ASSERT_TRUE(play.ok());
    StartPlaying(play);
    EXPECT_EQ(Prefs::GetInt("Gold"), 700) << "level 1's target";
    std::vector<npc::BreakableObject*> furniture;
    for (auto* breakable : play.world().FindObjectsOfType<npc::BreakableObject>()) furniture.push_back(breakable);
    ASSERT_GE(furniture.size(), 14u) << "enough to reach 700 even at 50 a piece";
    for (npc::BreakableObject* breakable : furniture) {
        Shoot(play, *breakable->gameObject().GetComponent<engine::Collider>(), 25.0f);
        Shoot(play, *breakable->gameObject().GetComponent<engine::Collider>(), 25.0f);
        play.Frames(3);
        if (Prefs::GetInt("EndLevel") != 0) break;
    }
    play.Frames(30);
    EXPECT_GE(Prefs::GetInt("GoldLevel"), 700);
    EXPECT_EQ(Prefs::GetInt("EndLevel"), 1);
    EXPECT_TRUE(play.Find("LevelScreens/Win")->activeInHierarchy());
    EXPECT_EQ(TextAt(play, "LevelScreens/Win/Kills"), "0") << "the end screen shows the kill count";
}

TEST(CombatScenario, SpawnersKeepToTheirCapAndTheKillCountReachesTheEndScreen) {
    PlaySession play("House", {{"SurvivalMode", 1}});
    ASSERT_TRUE(play.ok());
    StartPlaying(play);
    std::vector<npc::NPCSpawner*> spawners = play.world().FindObjectsOfType<npc::NPCSpawner>();
    ASSERT_EQ(spawners.size(), 2u);
    bool killed = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        play.Frames(1);
        for (npc::NPCSpawner* spawner : spawners) {
            ASSERT_LE(static_cast<int>(spawner->Npcs.size()), spawner->maxActiveNpcs) << "frame " << frame;
        }
        if (!killed && !spawners[0]->Npcs.empty() && !spawners[0]->Npcs[0]->brolda) {
            Shoot(play, Target(spawners[0]->Npcs[0]->gameObject()), 30.0f);
            killed = true;
        }
    }
    ASSERT_TRUE(killed);
    EXPECT_GT(spawners[0]->spawnedNpcAmt + spawners[1]->spawnedNpcAmt, 3);
    play.Find("Player")->GetComponent<progress::FPSPlayer>()->ApplyDamage(1000.0f);
    // The player's kill and any the waves made of each other on their way in (robots fire at
    // zombies, a dying robot's charge goes off among them): the wave's count when the end
    // screen comes up, as the screen shows it.
    const auto* waves = play.Find("LevelCombat/WaveManager")->GetComponent<npc::WaveManager>();
    engine::GameObject* lose = play.Find("Player/HUD/Lose");
    int kills = -1;
    for (int frame = 0; frame < 200; ++frame) {
        play.Frames(1);
        if (kills < 0 && lose->activeInHierarchy()) kills = waves->killedNpcs;
    }
    ASSERT_TRUE(lose->activeInHierarchy());
    EXPECT_GE(kills, 1);
    EXPECT_EQ(TextAt(play, "Player/HUD/Lose/Kills"), std::to_string(kills));
}


TEST(CombatScenario, AnArrowStuckInAZombieFallsWhenTheBodyGoes) {
    // An arrow from the level's pool flies into a zombie's chest: it sticks there and kills it;
    // the dying body lets go of it, and the arrow falls free and can be picked up again.
    PlaySession play("House", {{"SurvivalMode", 1}});
    ASSERT_TRUE(play.ok());
    StartPlaying(play);
    auto* zombies = play.Find("LevelCombat/Spawners/ZombieSpawner")->GetComponent<npc::NPCSpawner>();
    zombies->Spawn(zombies->NPCPrefab[0]);
    engine::GameObject& zombie = *zombies->NPCInstance;
    zombie.transform().SetPosition(engine::Vec3(0.0f, 0.0f, 12.0f));
    engine::Physics::SyncTransforms();
    play.Frames(1);
    const engine::Collider& chest = Target(zombie);
    engine::Vec3 aim = chest.transform().position();
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&chest)) aim = chest.transform().TransformPoint(capsule->center);

    weapons::OrvObjectPool* pool = weapons::OrvObjectPool::instance.get();
    ASSERT_NE(pool, nullptr);
    const engine::Vec3 start = engine::Vec3(aim.x, aim.y, aim.z - 3.0f);
    engine::GameObject* arrowObj = pool->SpawnPooledObj(1, start, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(arrowObj, nullptr);
    auto* arrow = arrowObj->GetComponent<weapons::ArrowObject>();
    ASSERT_NE(arrow, nullptr);
    arrow->InitializeProjectile();
    arrow->objectPoolIndex = 1;
    arrow->velFactor = 1.0f;
    arrowObj->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.0f, 0.0f, 30.0f));
    play.Frames(3);
    ASSERT_NE(arrowObj->transform().parent(), nullptr) << "stuck in the body";
    EXPECT_EQ(arrowObj->transform().parent()->gameObject().name(), "Chest");
    EXPECT_TRUE(zombie.GetComponent<npc::CharacterDamage>()->hitPoints <= 0.0f) << "the arrow killed it";

    play.Frames(60);  // the NPC's death lets go of what is stuck in it
    ASSERT_TRUE(static_cast<bool>(engine::Ref<engine::GameObject>(arrowObj))) << "the arrow outlives the body";
    EXPECT_EQ(arrowObj->transform().parent(), nullptr);
    EXPECT_TRUE(arrow->falling);
    EXPECT_EQ(arrowObj->tag(), "Usable") << "it can be picked up again";
}

}  // namespace
}  // namespace app::test
