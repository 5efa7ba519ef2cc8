#include "game/npc/NPCSpawner.h"

#include "engine/core/TypeBuilder.h"
#include "game/npc/AI.h"
#include "game/npc/WaveManager.h"
#include "game/npc/WaypointGroup.h"

namespace npc {

void NPCSpawner::Describe(engine::TypeBuilder<NPCSpawner>& t) {
    t.Name("NPCSpawner")
        .Unbuilt("Start")
        .Unbuilt("UnregisterSpawnedNPC")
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
        .Op("Spawn", &NPCSpawner::Spawn).Unbuilt();
}

void NPCSpawner::Start() {
    // Puts the last spawn far in the past so that the first spawn comes at once.
}

void NPCSpawner::Spawn(engine::Ref<engine::GameObject> /*NpcPrefab*/) {
    // Copies the template here (a robot spawner half of the time at robot2), lists it, hands it
    // the route and hunting orders and starts it.
}

void NPCSpawner::UnregisterSpawnedNPC(AI* /*NpcAI*/) {
    // Takes the dead spawn off the list and counts the kill for an enabled wave controller.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCSpawner>();
namespace { const engine::Registration<npc::NPCSpawner> registration; }
