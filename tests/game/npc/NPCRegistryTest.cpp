// The registry of a level's NPCs: whom an idle NPC picks by faction, distance and the player's
// posture, how NPCs leave the list, and the player's move order to the allies that follow.
#include <gtest/gtest.h>

#include "game/npc/NPCSpawner.h"
#include "tests/game/npc/NpcMindFixture.h"

namespace npc::test {
namespace {

TEST(NpcFactionTest, WhoPicksWhom) {
    struct Case {
        int mine;
        int other;
        bool picks;
    };
    const Case cases[] = {
        {1, 1, false}, {1, 2, true},  {1, 3, true},  {1, 4, false},  // allies fight enemies
        {2, 1, true},  {2, 2, false}, {2, 3, true},  {2, 4, false},  // enemies of the allies
        {3, 1, true},  {3, 2, true},  {3, 3, false}, {3, 4, true},   // enemies of everyone
        {4, 1, false}, {4, 2, false}, {4, 3, false}, {0, 2, false},  // scripted factions
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPCRegistry::Targets(c.mine, c.other), c.picks) << c.mine << " against " << c.other;
    }
}

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        level.BakeFloor();
        level.Spawn(engine::Vec3(0.0f, 0.0f, 20.0f));
    }
    AI& At(const char* name, float x, float z, int faction) {
        return level.Npc(name, engine::Vec3(x, 0.0f, z), 0.0f, [&](AI& ai, NPCAttack&) { ai.factionNum = faction; });
    }
    void Search(AI& ai, float distance = 30.0f) {
        level.registry->FindClosestTarget(&ai.gameObject(), &ai, ai.transform().position(), distance, ai.factionNum);
    }
    NpcLevel level;
};

TEST_F(RegistryTest, EveryNpcJoinsOnceAndLeavesByAnyRoute) {
    AI& a = At("A", 0, 0, 1);
    AI& b = At("B", 5, 0, 2);
    AI& c = At("C", 8, 0, 2);
    EXPECT_EQ(level.registry->Npcs.size(), 3u);
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);  // coming alive again does not join twice
    EXPECT_EQ(level.registry->Npcs.size(), 3u);

    level.registry->UnregisterNPC(&a);
    EXPECT_EQ(level.registry->Npcs.size(), 2u);
    // An NPC destroyed by a scene script, outside its death, leaves the registry and its
    // spawner's list (counting no kill), and nobody picks it.
    auto& spawner = level.world.CreateObject("Spawner").AddComponent<NPCSpawner>();
    spawner.Npcs.emplace_back(&c);
    c.NPCSpawnerComponent = spawner;
    level.world.Destroy(c.gameObject());
    level.Run(0.02f);
    EXPECT_EQ(level.registry->Npcs.size(), 1u);
    EXPECT_TRUE(spawner.Npcs.empty());
    Search(b);
    EXPECT_FALSE(b.TargetAIComponent);
}

TEST_F(RegistryTest, ANpcThatLosesItsSpawnDrawLeavesNoEntry) {
    At("Stays", 0, 0, 2);
    level.Npc("Leaves", engine::Vec3(3.0f, 0.0f, 0.0f), 0.0f, [](AI& ai, NPCAttack&) { ai.randomSpawnChance = 0.0f; });
    level.Run(0.04f);
    ASSERT_EQ(level.registry->Npcs.size(), 1u);
    EXPECT_EQ(level.registry->Npcs[0]->gameObject().name(), "Stays");
    EXPECT_EQ(level.world.Find("Leaves"), nullptr);
}

TEST_F(RegistryTest, TheNearestEnemyInRangeIsPicked) {
    AI& ally = At("Ally", 0, 0, 1);
    At("OtherAlly", 1, 0, 1);
    At("Far", 12, 0, 2);
    AI& near = At("Near", 0, 6, 3);
    At("OutOfRange", -40, 0, 2);
    Search(ally);
    ASSERT_TRUE(ally.TargetAIComponent);
    EXPECT_EQ(ally.TargetAIComponent.get(), &near);
    EXPECT_EQ(ally.target.get(), &near.transform());
    EXPECT_FLOAT_EQ(ally.targetEyeHeight, near.eyeHeight);
    EXPECT_NEAR(ally.lastVisibleTargetPosition.y, NpcLevel::kEyes, 1e-4f);

    // Nothing in range leaves the target as it was.
    AI& lonely = At("Lonely", -40, -40, 1);
    Search(lonely, 10.0f);
    EXPECT_FALSE(lonely.target);
}

TEST_F(RegistryTest, ThePlayerIsNoticedByPostureWhenNearerThanAnyNpc) {
    // The player is 20 m away; 30 m of sight. Crouched: 30 x 0.4 = 12 m; prone: 9 m.
    struct Case {
        const char* posture;
        float distance;
        bool noticed;
    };
    const Case cases[] = {
        {"upright", 30.0f, true}, {"crouched", 30.0f, false}, {"crouched", 60.0f, true},
        {"prone", 60.0f, false},  {"prone", 90.0f, true},
    };
    AI& enemy = At("Enemy", 0, 0, 2);
    for (const Case& c : cases) {
        level.walker->crouched = std::string(c.posture) == "crouched";
        level.walker->prone = std::string(c.posture) == "prone";
        enemy.target = {};
        Search(enemy, c.distance);
        EXPECT_EQ(enemy.target.get() == &level.walker->transform(), c.noticed) << c.posture << " " << c.distance;
    }
    // Having heard the player, the enemy notices it crouched at the full distance.
    level.walker->crouched = true;
    level.walker->prone = false;
    enemy.target = {};
    enemy.heardPlayer = true;
    Search(enemy, 30.0f);
    EXPECT_EQ(enemy.target.get(), &level.walker->transform());
}

TEST_F(RegistryTest, AnAllyNeverPicksThePlayerAndAHunterAlwaysDoes) {
    AI& ally = At("Ally", 0, 19, 1);
    Search(ally);
    EXPECT_FALSE(ally.target);

    AI& hunter = At("Hunter", -40, -40, 2);
    hunter.huntPlayer = true;
    At("Bait", -40, -38, 1);  // a nearer enemy does not matter to a hunter
    Search(hunter, 5.0f);
    EXPECT_EQ(hunter.target.get(), &level.walker->transform());
    EXPECT_FALSE(hunter.TargetAIComponent);
    EXPECT_FLOAT_EQ(hunter.targetEyeHeight, level.capsule->height * 0.25f);
}

TEST_F(RegistryTest, AMoveOrderSendsOnlyTheFollowingAllies) {
    AI& follower = At("Follower", 0, 0, 1);
    follower.followPlayer = true;
    AI& stayer = At("Stayer", 2, 0, 1);
    AI& enemy = At("Enemy", 4, 0, 2);
    enemy.followPlayer = true;
    const engine::Vec3 place(10.0f, 0.0f, 10.0f);
    level.registry->MoveFolowingNpcs(place);
    EXPECT_TRUE(follower.orderedMove);
    EXPECT_FALSE(follower.followPlayer);
    EXPECT_TRUE(follower.cancelRotate);
    EXPECT_EQ(follower.startPosition, place);
    EXPECT_FALSE(stayer.orderedMove);
    EXPECT_FALSE(enemy.orderedMove);
    EXPECT_TRUE(enemy.followPlayer);
}

}  // namespace
}  // namespace npc::test
