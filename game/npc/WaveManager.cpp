#include "game/npc/WaveManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WarmupText.h"
#include "game/npc/WaveText.h"
#include "game/progress/FPSPlayer.h"

namespace npc {

void WaveManager::Describe(engine::TypeBuilder<WaveManager>& t) {
    t.Name("WaveManager")
        .Unbuilt("Awake")
        .Field("NpcSpawners", &WaveManager::NpcSpawners)
        .Field("waves", &WaveManager::waves)
        .Field("warmupTime", &WaveManager::warmupTime)
        .State("countDown", &WaveManager::countDown)
        .State("startTime", &WaveManager::startTime)
        .State("NpcsToSpawn", &WaveManager::NpcsToSpawn)
        .State("killzombies", &WaveManager::killzombies)
        .State("killedNpcs", &WaveManager::killedNpcs)
        .State("waveNumber", &WaveManager::waveNumber)
        .Field("waveStartFx", &WaveManager::waveStartFx)
        .Field("waveEndFx", &WaveManager::waveEndFx)
        .Field("waveGuiObj", &WaveManager::waveGuiObj)
        .Field("warmupGuiObj", &WaveManager::warmupGuiObj)
        .Field("win", &WaveManager::win)
        .Field("robot", &WaveManager::robot)
        .Op("StartWave", &WaveManager::StartWave).Unbuilt()
        .Op("FinalWave", &WaveManager::FinalWave).Unbuilt();
}

void WaveManager::Awake() {
    // Sets the kill goal, resets the level's objective keys, finds the player, spawns the wave
    // and warm-up displays and starts the warm-up.
}

engine::Routine WaveManager::StartWave() {
    // Pauses the spawners with wave 1's counts and delays, counts the warm-up down, then
    // releases them with the start sound and fades the warm-up display.
    co_return;
}

engine::Routine WaveManager::FinalWave() {
    // Ends the level as won, raises the progress, plays the end sound with bullet time and
    // shows `win`.
    co_return;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WaveManager>();
namespace { const engine::Registration<npc::WaveManager> registration; }
