// Spawners and the wave manager: the pace and the cap, NPCs that leave for any reason, short
// template lists, the warm-up that holds the spawners back, and the wave's displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/npc/NPCSpawner.h"
#include "game/npc/WarmupText.h"
#include "game/npc/WaveManager.h"
#include "game/npc/WaveText.h"
#include "game/progress/UIStatic.h"
#include "tests/game/npc/NpcFixture.h"

namespace npc::test {
namespace {

using engine::Prefs;
namespace keys = progress::keys;

// Runs spawners and the wave manager in a simulated world and reads their lists, counters and
// displays after a given number of frames or seconds. The fixture builds two killable NPC
// templates, which MakeSpawner hands to each spawner; KillFirst sends a death through the same
// damage path as a player's shot. The first three tests look at spawners mostly on their own, the
// last two at the wave manager that counts kills, sets up its spawners and can win the level.
// Objects that read their fields on activation are kept inactive until those fields are set.
class SpawnerTest : public NpcFixture {
protected:
    SpawnerTest() {
        for (const char* name : {"ZombieA", "ZombieB"}) {
            engine::GameObject& npc = world.CreateTemplate(name);
            npc.AddComponent<AI>().spawned = true;
            auto& damage = npc.AddComponent<CharacterDamage>();
            damage.initialHitPoints = 10.0f;
            // KillFirst reaches the hit points through this reference, so a template without it
            // could not be killed by the tests.
            npc.GetComponent<AI>()->CharacterDamageComponent = &damage;
            templates.emplace_back(&npc);
        }
    }
    NPCSpawner& MakeSpawner(int cap, float delay) {
        engine::GameObject& go = world.CreateObject("Spawner");
        go.transform().SetPosition(engine::Vec3(4.0f, 0.0f, 0.0f));
        auto& spawner = go.AddComponent<NPCSpawner>();
        spawner.NPCPrefab = templates;
        spawner.maxActiveNpcs = cap;
        spawner.spawnDelay = delay;
        return spawner;
    }
    /// Kills the spawner's first live NPC as the player would.
    void KillFirst(NPCSpawner& spawner) {
        // An ASSERT in a helper returns from the helper alone; the calling test carries on after a
        // failure here.
        ASSERT_FALSE(spawner.Npcs.empty());
        CharacterDamage* damage = spawner.Npcs.front()->CharacterDamageComponent.get();
        ASSERT_NE(damage, nullptr);
        // The templates have 10 hit points, so a shot of 100 kills at once.
        PlayerShot(*damage, 100.0f);
    }
    std::vector<engine::Ref<engine::GameObject>> templates;
};

TEST_F(SpawnerTest, ASpawnerNeverExceedsItsCapAndRefillsADelayAfterTheLastSpawn) {
    NPCSpawner& spawner = MakeSpawner(3, 2.0f);
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        // Looking after every single frame catches a brief excess over the cap that one check at
        // the end would miss.
        Frames(1);
        most = std::max(most, static_cast<int>(spawner.Npcs.size()));
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(spawner.spawnedNpcAmt, 3);
    const AI* first = spawner.Npcs.front().get();
    EXPECT_TRUE(first->spawned);
    EXPECT_EQ(first->NPCSpawnerComponent.get(), &spawner);
    EXPECT_FALSE(first->walkOnPatrol) << "a spawn runs to its first waypoint";
    EXPECT_EQ(first->transform().position(), engine::Vec3(4.0f, 0.0f, 0.0f));

    KillFirst(spawner);
    EXPECT_EQ(spawner.Npcs.size(), 2u);
    // Taken before the refill frame, so the time checked at the end covers that frame plus both
    // waits.
    const float killedAt = world.time().time();
    Frames(1);
    EXPECT_EQ(spawner.Npcs.size(), 3u) << "the last spawn was long ago: the next comes at once";
    KillFirst(spawner);
    // The refill one frame ago restarted the delay of 2 seconds. After 1.5 seconds the place is
    // still empty; 0.6 more makes 2.1 and the spawner may fill it.
    Seconds(1.5f);
    EXPECT_EQ(spawner.Npcs.size(), 2u) << "within the delay of the last spawn";
    Seconds(0.6f);
    EXPECT_EQ(spawner.Npcs.size(), 3u);
    EXPECT_GT(world.time().time() - killedAt, 2.0f);
}

TEST_F(SpawnerTest, NpcsRemovedByAnythingButDeathLeaveTheListWithoutCountingAsKills) {
    engine::GameObject& manager = world.CreateObject("Waves");
    auto& waves = manager.AddComponent<WaveManager>();
    NPCSpawner& spawner = MakeSpawner(3, 0.5f);
    spawner.WaveManager = &waves;
    Seconds(2.0f);
    ASSERT_EQ(spawner.Npcs.size(), 3u);
    // Destroys an entry in the middle of the list without any damage, so the place has to be freed
    // without a death being reported.
    world.Destroy(spawner.Npcs[1]->gameObject());
    Frames(1);
    EXPECT_EQ(waves.killedNpcs, 0);
    // Just longer than the spawn delay of 0.5 seconds.
    Seconds(0.6f);
    EXPECT_EQ(spawner.Npcs.size(), 3u) << "the removed NPC's place was freed";
    for (const auto& npc : spawner.Npcs) EXPECT_TRUE(npc);
}

TEST_F(SpawnerTest, AShortTemplateListIsPickedFromAndAnEmptyOneSpawnsNothing) {
    // With no delay and a cap of 20 there are enough picks for both templates to turn up.
    NPCSpawner& two = MakeSpawner(20, 0.0f);
    NPCSpawner& none = MakeSpawner(20, 0.0f);
    none.NPCPrefab.clear();
    Seconds(1.0f);
    int a = 0;
    int b = 0;
    // A spawned NPC carries its template's name; any name other than ZombieA is counted in b.
    for (const auto& npc : two.Npcs) (npc->gameObject().name() == "ZombieA" ? a : b) += 1;
    EXPECT_EQ(a + b, 20);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_TRUE(none.Npcs.empty());
    EXPECT_EQ(none.spawnedNpcAmt, 0);
}

TEST_F(SpawnerTest, TheWarmUpHoldsTheSpawnersThenReleasesThemForTheWave) {
    progress::UIStatic::intoLevel = 3;
    Prefs::SetInt(keys::SurvivalMode, 1);
    // These start out nonzero so that the zeros checked after activation prove a reset.
    Prefs::SetInt(keys::GoldLevel, 70);
    Prefs::SetInt(keys::Page, 1);
    Prefs::SetInt(keys::EndLevel, 1);
    engine::GameObject& waveGui = world.CreateTemplate("WaveGui");
    waveGui.AddComponent<engine::Text>();
    waveGui.AddComponent<WaveText>();
    engine::GameObject& warmupGui = world.CreateTemplate("WarmupGui");
    warmupGui.AddComponent<engine::Text>();
    warmupGui.AddComponent<WarmupText>();
    NPCSpawner& left = MakeSpawner(10, 0.0f);
    NPCSpawner& right = MakeSpawner(10, 0.0f);
    // Set to the opposite of what the wave should leave behind, so the later check sees a change.
    right.huntPlayer = true;

    engine::GameObject& manager = world.CreateObject("Waves");
    // The manager reads its fields when it is activated, so it stays inactive until the spawners,
    // the wave and the displays are assigned.
    manager.SetActive(false);
    auto& waves = manager.AddComponent<WaveManager>();
    waves.NpcSpawners = {&left, &right};
    waves.warmupTime = 1.0f;
    waves.waveGuiObj = waveGui;
    waves.warmupGuiObj = warmupGui;
    MultiDimensionalInt wave;
    // Entries pair up with NpcSpawners by position: left gets 2 NPCs with a delay of 1 second,
    // right gets 3 with none.
    wave.NpcCounts = {2, 3};
    wave.NpcDelay = {1, 0};
    waves.waves = {wave};
    left.WaveManager = &waves;
    right.WaveManager = &waves;
    manager.SetActive(true);

    // No frame has run since activation, so everything checked from here to the displays is set up
    // during SetActive. The kill target of 15 is separate from the 5 NPCs of the wave.
    EXPECT_EQ(waves.killzombies, 15);
    for (std::string_view key : {keys::GoldLevel, keys::Page, keys::EndLevel}) EXPECT_EQ(Store(key), 0) << key;
    EXPECT_EQ(right.NpcsToSpawn, 3);
    EXPECT_FLOAT_EQ(left.spawnDelay, 1.0f);
    EXPECT_FALSE(right.huntPlayer);
    EXPECT_FALSE(right.unlimitedSpawning);
    // The sum over the spawners: 2 + 3.
    EXPECT_EQ(waves.NpcsToSpawn, 5);
    auto* warmup = world.FindObjectOfType<WarmupText>();
    auto* waveText = world.FindObjectOfType<WaveText>();
    ASSERT_NE(warmup, nullptr);
    ASSERT_NE(waveText, nullptr);

    Seconds(0.5f);
    EXPECT_TRUE(left.Npcs.empty() && right.Npcs.empty()) << "held during the warm-up";
    EXPECT_EQ(warmup->gameObject().GetComponent<engine::Text>()->text, "准备: 1");
    // 1.1 seconds in total, just past the warm-up of 1 second.
    Seconds(0.6f);
    EXPECT_TRUE(warmup->marked);
    // Long enough for left to place both of its NPCs at one per second.
    Seconds(3.0f);
    EXPECT_EQ(left.Npcs.size(), 2u);
    EXPECT_EQ(right.Npcs.size(), 3u);
    EXPECT_TRUE(left.pauseSpawning) << "its live count reached the wave's number: it pauses itself";
    EXPECT_TRUE(warmup->fading);

    KillFirst(right);
    Frames(1);
    EXPECT_EQ(waves.killedNpcs, 1);
    EXPECT_EQ(waveText->killedNpcs, 1);
    EXPECT_EQ(waveText->killzombies, 15);
    EXPECT_EQ(waveText->gameObject().GetComponent<engine::Text>()->text, "丧尸: 1/15");
    // Right has no spawn delay, so only its pause can keep the freed place empty for this long.
    Seconds(2.0f);
    EXPECT_EQ(right.Npcs.size(), 2u) << "a paused wave spawner stays paused";
    EXPECT_EQ(Store(keys::EndLevel), 0) << "nothing ends the level by waves on its own";
}

TEST_F(SpawnerTest, TheFinalWaveWinsTheLevelWhenItIsCalled) {
    progress::UIStatic::intoLevel = 2;
    Prefs::SetInt(keys::LevelUnlock, 2);
    fps->bulletTimeSpeed = 1.0f;  // the end's bullet time, without slowing the test's clock
    engine::GameObject& win = world.CreateObject("Win");
    win.SetActive(false);
    engine::GameObject& manager = world.CreateObject("Waves");
    manager.SetActive(false);
    auto& waves = manager.AddComponent<WaveManager>();
    waves.win = win;
    manager.SetActive(true);
    waves.StartRoutine("FinalWave", waves.FinalWave());
    // Checked before any frame runs: the routine stores the result as soon as it starts, ahead of
    // its first wait.
    EXPECT_EQ(Store(keys::EndLevel), 1);
    EXPECT_EQ(Store(keys::LevelUnlock), 3);
    Seconds(1.5f);
    EXPECT_FALSE(win.activeSelf());
    // Brings the total to 1.8 seconds, so the win object must appear between 1.5 and 1.8 seconds
    // after the start.
    Seconds(0.3f);
    EXPECT_TRUE(win.activeSelf());
}

}  // namespace
}  // namespace npc::test
