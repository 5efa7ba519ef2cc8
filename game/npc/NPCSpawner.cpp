/*
 * Each frame drops vanished NPCs from the list, tests the live count, the total and the delay, and
 * then spawns at most one NPC from a random template. Each spawn receives its route and hunting
 * orders before its AI is started, plus a link back to this spawner. A reported death takes the
 * NPC out of the list and adds a kill to the wave controller. The wave controller also sets the
 * totals and the pause flag from outside.
 */
#include "game/npc/NPCSpawner.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "game/npc/AI.h"
#include "game/npc/WaveManager.h"
#include "game/npc/WaypointGroup.h"

namespace npc {

void NPCSpawner::Describe(engine::TypeBuilder<NPCSpawner>& t) {
    t.Name("NPCSpawner")
        .Field("NPCPrefab", &NPCSpawner::NPCPrefab)
        .Field("spawnDelay", &NPCSpawner::spawnDelay)
        .State("spawnTime", &NPCSpawner::spawnTime)
        .State("NPCInstance", &NPCSpawner::NPCInstance)
        .State("Npcs", &NPCSpawner::Npcs)
        .Field("waypointGroup", &NPCSpawner::waypointGroup)
        .Field("firstWaypoint", &NPCSpawner::firstWaypoint)
        .Field("unlimitedSpawning", &NPCSpawner::unlimitedSpawning)
        .Field("huntPlayer", &NPCSpawner::huntPlayer)
        .Field("maxActiveNpcs", &NPCSpawner::maxActiveNpcs)
        .Field("NpcsToSpawn", &NPCSpawner::NpcsToSpawn)
        .State("spawnedNpcAmt", &NPCSpawner::spawnedNpcAmt)
        .State("pauseSpawning", &NPCSpawner::pauseSpawning)
        .Field("robot", &NPCSpawner::robot)
        .Field("robot2", &NPCSpawner::robot2)
        .Field("WaveManager", &NPCSpawner::WaveManager)
        .Op("Spawn", &NPCSpawner::Spawn);
}

namespace {
/// A spawn picks its template among this many first entries of the list.
constexpr int kTemplatesPicked = 5;
}  // namespace

void NPCSpawner::Start() { spawnTime = -1024.0f; }

int NPCSpawner::LiveNpcs() {
    // NPCs removed by anything but their death (a scene script, their spawn chance) leave here
    // too, without counting as kills.
    std::erase_if(Npcs, [](const engine::Ref<AI>& npc) { return !npc; });
    return static_cast<int>(Npcs.size());
}

void NPCSpawner::Update() {
    const int live = LiveNpcs();
    // This pause latches: nothing in this class lifts it, so later deaths do not resume spawning
    // until the flag is cleared from outside. With NpcsToSpawn at 0 the test holds at once and the
    // spawner never spawns.
    if (live >= NpcsToSpawn) {
        pauseSpawning = true;
        return;
    }
    // Unlike the pause above, the cap is temporary: one death below maxActiveNpcs allows spawning
    // again.
    if (pauseSpawning || live >= maxActiveNpcs) return;
    if (!unlimitedSpawning && spawnedNpcAmt >= NpcsToSpawn) return;
    if (!(spawnTime + spawnDelay < world().time().time())) return;
    // Three templates give indices 0 to 2; eight give 0 to 4, so entries after the fifth are not
    // drawn. An empty list spawns nothing.
    const int choices = std::min(kTemplatesPicked, static_cast<int>(NPCPrefab.size()));
    if (choices <= 0) return;
    Spawn(NPCPrefab[static_cast<std::size_t>(world().random().Range(0, choices))]);
}

// Checks neither pause, cap nor delay, since Update does that; a direct call always spawns if the
// template exists.
void NPCSpawner::Spawn(engine::Ref<engine::GameObject> NpcPrefab) {
    const engine::GameObject* original = NpcPrefab.get();
    if (original == nullptr) return;
    engine::GameObject& npc = world().Instantiate(*original, transform().position(), transform().rotation());
    NPCInstance = &npc;
    if (robot && world().random().Range(0, 2) == 1 && robot2) npc.transform().SetPosition(robot2->position());
    if (AI* ai = npc.GetComponent<AI>()) {
        Npcs.emplace_back(ai);
        // All orders are written before SpawnNPC, so the AI starts with them in place.
        ai->NPCSpawnerComponent = this;
        // Only ever switches hunting on, so a template that already hunts keeps doing so.
        if (huntPlayer) ai->huntPlayer = true;
        ai->spawned = true;
        ai->waypointGroup = waypointGroup;
        ai->firstWaypoint = firstWaypoint;
        ai->standWatch = false;
        ai->walkOnPatrol = false;
        ai->SpawnNPC();
    }
    // Time and count advance even for a template without an AI, which keeps the delay and the
    // total in force for it.
    spawnTime = world().time().time();
    spawnedNpcAmt += 1;
}

void NPCSpawner::UnregisterSpawnedNPC(AI* NpcAI) {
    const auto found = std::find_if(Npcs.begin(), Npcs.end(),
                                    [NpcAI](const engine::Ref<AI>& npc) { return npc.get() == NpcAI; });
    // Only a listed NPC counts, so reporting the same death twice adds one kill.
    if (found == Npcs.end()) return;
    Npcs.erase(found);
    // The npc:: prefix is needed because the member WaveManager hides the class of that name. A
    // disabled controller receives no kills.
    if (npc::WaveManager* waves = WaveManager.get(); waves != nullptr && waves->enabled()) waves->killedNpcs += 1;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCSpawner>();
namespace { const engine::Registration<npc::NPCSpawner> registration; }
