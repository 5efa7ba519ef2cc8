// game/npc/NPCSpawner.h: makes NPCs from templates at a fixed pace up to a cap, hands them their
// route and hunting orders, and keeps the list of its live spawns.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class AI;
class WaypointGroup;
class WaveManager;

class NPCSpawner : public engine::Behaviour {
public:
    /// NPC templates; a spawn picks one of the first five at random.
    std::vector<engine::Ref<engine::GameObject>> NPCPrefab;
    /// Minimum seconds between spawns.
    float spawnDelay = 30.0f;
    /// Game time (s) of the last spawn; −1024 at start so the first spawn comes at once.
    float spawnTime = -1024.0f;
    /// The last spawned NPC.
    engine::Ref<engine::GameObject> NPCInstance;
    /// This spawner's live NPCs.
    std::vector<engine::Ref<AI>> Npcs;
    /// Route handed to each spawned NPC.
    engine::Ref<WaypointGroup> waypointGroup;
    /// 1-based first waypoint handed to each spawned NPC.
    int firstWaypoint = 1;
    /// Ignore the total NpcsToSpawn.
    bool unlimitedSpawning = true;
    /// Spawned NPCs hunt the player.
    bool huntPlayer = false;
    /// Cap on this spawner's live NPCs.
    int maxActiveNpcs = 10;
    /// Total to spawn when limited; also the live count at which the spawner pauses itself.
    int NpcsToSpawn = 1000;
    /// NPCs spawned so far.
    int spawnedNpcAmt = 0;
    /// Spawning is paused.
    bool pauseSpawning = false;
    /// Robot spawner: half of the spawns appear at robot2.
    bool robot = false;
    /// Alternative spawn point of a robot spawner.
    engine::Ref<engine::Transform> robot2;
    /// Wave controller told of kills.
    engine::Ref<npc::WaveManager> WaveManager;

    /// Lets the first spawn happen at once.
    void Start() override;
    /// Spawns when the pace, the cap and the wave allow; pauses itself once its live count
    /// reaches NpcsToSpawn.
    void Update() override;

    /// Makes one NPC from a template here and starts it with this spawner's orders.
    void Spawn(engine::Ref<engine::GameObject> NpcPrefab);
    /// Takes a dying spawn out of the list and counts the kill for the wave.
    void UnregisterSpawnedNPC(AI* NpcAI);

    static void Describe(engine::TypeBuilder<NPCSpawner>& t);

private:
    /// Drops the entries of NPCs that no longer exist and returns the live count.
    int LiveNpcs();
};

}  // namespace npc
