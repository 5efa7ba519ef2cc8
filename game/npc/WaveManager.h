// game/npc/WaveManager.h: drives a group of spawners through a warm-up countdown into a wave,
// counts the kills against the level's kill goal and shows them on the wave display.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/npc/MultiDimensionalInt.h"

namespace engine {
template <class T>
class TypeBuilder;
class AudioSource;
}  // namespace engine
namespace progress { class FPSPlayer; }

namespace npc {

class NPCSpawner;
class WaveText;
class WarmupText;

class WaveManager : public engine::Behaviour {
public:
    /// The spawners this controller drives.
    std::vector<engine::Ref<NPCSpawner>> NpcSpawners;
    /// One entry per wave, each with per-spawner numbers.
    std::vector<MultiDimensionalInt> waves;
    /// Seconds of warm-up before the first wave.
    float warmupTime = 0.0f;
    /// Seconds left of the warm-up.
    float countDown = 0.0f;
    /// Game time (s) at which the wave started.
    float startTime = 0.0f;
    /// NPCs the spawners make in this wave, all together.
    int NpcsToSpawn = 0;
    /// Kill goal of the level: 5 × the chosen level number.
    int killzombies = 0;
    /// NPCs killed in this wave.
    int killedNpcs = 0;
    /// Number of the running wave, from 1.
    int waveNumber = 0;
    /// Played once when the wave starts.
    const engine::AudioClip* waveStartFx = nullptr;
    /// Played once after the final wave.
    const engine::AudioClip* waveEndFx = nullptr;
    /// Template of the wave display (carries WaveText).
    engine::Ref<engine::GameObject> waveGuiObj;
    /// Template of the warm-up display (carries WarmupText).
    engine::Ref<engine::GameObject> warmupGuiObj;
    /// Object shown after the final wave.
    engine::Ref<engine::GameObject> win;
    /// A robot level.
    bool robot = false;

    /// Resets the level's objective keys, spawns the displays and starts the warm-up.
    void Awake() override;
    /// Shows the kills, the kill goal and the page and child flags on the wave display.
    void Update() override;

    /// Sets the spawners up for wave 1, counts the warm-up down and releases them.
    engine::Routine StartWave();
    /// Ends the level as won after the final wave and shows `win`.
    engine::Routine FinalWave();

    static void Describe(engine::TypeBuilder<WaveManager>& t);

private:
    engine::Ref<progress::FPSPlayer> player_;       // the player's health component
    engine::Ref<engine::AudioSource> aSource_;      // plays the wave sounds
    engine::Ref<WaveText> waveText_;                // on the spawned wave display
    engine::Ref<WarmupText> warmupText_;            // on the spawned warm-up display
    bool waveStartPlayed_ = false;                  // waveStartFx has been played
    bool waveEndPlayed_ = false;                    // waveEndFx has been played
};

}  // namespace npc
