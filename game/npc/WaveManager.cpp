/*
 * Runs a level's single wave, from warm-up to the win screen. Awake resets the level's counters,
 * creates the displays and starts the StartWave routine, which holds the spawners paused, counts
 * down and then releases them. Spawners raise killedNpcs as their NPCs die, and Update copies that
 * and the stored counters to the wave display each frame. FinalWave is a separate routine that is
 * not started here; it records the finished level and shows the win object.
 */
#include "game/npc/WaveManager.h"

#include "engine/audio/AudioSource.h"
#include <cstddef>
#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/player/PlayerParts.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WarmupText.h"
#include "game/npc/WaveText.h"
#include "game/progress/FPSPlayer.h"

namespace npc {

void WaveManager::Describe(engine::TypeBuilder<WaveManager>& t) {
    t.Name("WaveManager")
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
        .Op("StartWave", &WaveManager::StartWave)
        .Op("FinalWave", &WaveManager::FinalWave);
}

namespace {

using engine::Prefs;
namespace keys = progress::keys;

/// Kills needed per level number of the chosen level.
constexpr int kKillsPerLevel = 5;
/// The warm-up display starts fading this long (s) after the wave started.
constexpr float kWarmupShownAfterStart = 2.75f;

/// Copies a display template into the level and returns its component of type T (or null).
template <class T>
T* SpawnDisplay(engine::World& world, const engine::Ref<engine::GameObject>& original) {
    if (!original) return nullptr;
    engine::GameObject& copy = world.Instantiate(*original);
    // Inactive children are searched too, so a display whose text starts hidden is still found.
    return copy.GetComponentInChildren<T>(true);
}

/// The wave's number for spawner i, or 0 when the wave lists fewer spawners.
int NumberFor(const std::vector<int>& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : 0; }

}  // namespace

void WaveManager::Awake() {
    // Level 3, for example, needs 5 × 3 = 15 kills.
    killzombies = kKillsPerLevel * progress::UIStatic::intoLevel;
    // These stored values would otherwise carry over from the previous level, and Update shows two
    // of them.
    for (std::string_view key : {keys::Kid, keys::Page, keys::Zidozid, keys::EndLevel, keys::GoldLevel}) {
        Prefs::SetInt(key, 0);
    }
    player_ = player::PlayerParts::InScene().health;
    aSource_ = &gameObject().AddComponent<engine::AudioSource>();
    waveText_ = SpawnDisplay<WaveText>(world(), waveGuiObj);
    warmupText_ = SpawnDisplay<WarmupText>(world(), warmupGuiObj);
    StartRoutine("StartWave", StartWave());
    if (robot && waveText_) waveText_->robot = true;
}

void WaveManager::Update() {
    if (WaveText* text = waveText_.get()) {
        text->killedNpcs = killedNpcs;
        text->killzombies = killzombies;
        text->page = Prefs::GetInt(keys::Page);
        text->kid = Prefs::GetInt(keys::Kid);
    }
}

engine::Routine WaveManager::StartWave() {
    countDown = warmupTime;
    killedNpcs = 0;
    waveNumber = 1;
    startTime = world().time().time();
    // Only the first entry of waves is used. With none, the spawners keep their own totals and
    // delays.
    const MultiDimensionalInt* wave = waves.empty() ? nullptr : &waves.front();
    for (std::size_t i = 0; i < NpcSpawners.size(); ++i) {
        NPCSpawner* spawner = NpcSpawners[i].get();
        if (spawner == nullptr) continue;
        if (wave != nullptr) {
            // A spawner beyond the end of the wave's list gets 0, which makes it pause itself and
            // spawn nothing.
            spawner->NpcsToSpawn = NumberFor(wave->NpcCounts, i);
            spawner->spawnDelay = static_cast<float>(NumberFor(wave->NpcDelay, i));
        }
        NpcsToSpawn += spawner->NpcsToSpawn;
        // Held until the countdown ends, so that no NPC appears during the warm-up.
        spawner->pauseSpawning = true;
        spawner->spawnedNpcAmt = 0;
        spawner->huntPlayer = false;
        // Makes NpcsToSpawn a hard total; otherwise the spawner would go on replacing its dead.
        spawner->unlimitedSpawning = false;
    }
    while (true) {
        co_await engine::NextFrame();
        countDown -= world().time().deltaTime;
        if (WarmupText* text = warmupText_.get()) text->countDown = countDown;
        // The countdown stays below zero for further frames, so the flag keeps the release and the
        // sound to a single time.
        if (countDown <= 0.0f && !waveStartPlayed_) {
            for (const engine::Ref<NPCSpawner>& spawner : NpcSpawners) {
                if (spawner) spawner->pauseSpawning = false;
            }
            if (WarmupText* text = warmupText_.get()) text->Mark();
            if (engine::AudioSource* source = aSource_.get(); source != nullptr && waveStartFx != nullptr) {
                source->PlayOneShot(waveStartFx, 1.0f);
            }
            waveStartPlayed_ = true;
        }
        // The loop runs on past zero so the start mark stays readable: with a warm-up of 10 s,
        // fading starts about 12.75 s after the routine began.
        if (countDown < -kWarmupShownAfterStart) {
            if (WarmupText* text = warmupText_.get()) text->StartFading();
            co_return;
        }
    }
}

engine::Routine WaveManager::FinalWave() {
    if (WarmupText* text = warmupText_.get()) text->MarkFinal();
    Prefs::SetInt(keys::EndLevel, 1);
    // Finishing level 3 with LevelUnlock at 3 raises it to 4; replaying level 3 with it at 5
    // changes nothing.
    if (Prefs::GetInt(keys::LevelUnlock) < progress::UIStatic::intoLevel + 1) {
        Prefs::SetInt(keys::LevelUnlock, Prefs::GetInt(keys::LevelUnlock) + 1);
    }
    // Sound and bullet time happen once per level, even if the routine is started again.
    if (!waveEndPlayed_) {
        waveEndPlayed_ = true;
        if (engine::AudioSource* source = aSource_.get(); source != nullptr && waveEndFx != nullptr) {
            source->PlayOneShot(waveEndFx, 1.0f);
        }
        if (progress::FPSPlayer* fps = player_.get()) fps->StartRoutine(fps->ActivateBulletTime(1.0f));
    }
    // Hiding for 0.1 s makes the display blink; the win object follows 1.5 s after it is shown
    // again.
    if (WarmupText* text = warmupText_.get()) text->Hide();
    co_await engine::WaitSeconds(0.1f);
    if (WarmupText* text = warmupText_.get()) text->Show();
    co_await engine::WaitSeconds(1.5f);
    if (engine::GameObject* shown = win.get()) shown->SetActive(true);
}

}  // namespace npc

// Explicit instantiation: generates TypeOf for this class here, where its Describe is defined.
template const engine::TypeInfo& engine::TypeOf<npc::WaveManager>();
namespace { const engine::Registration<npc::WaveManager> registration; }
