/*
 * Plays one-shot sounds at world positions on objects borrowed from the pool. PlayClipAt finds the
 * pool entry for sounds, spawns a copy, sets up its source and marks it as playing; Update on that
 * copy watches the source and recycles the object when the clip is over. The link between the two
 * is objectPoolIndex together with the playing flag.
 */
#include "game/weapons/PlayAudioAtPos.h"

#include <cstddef>

#include "engine/core/Core.h"
#include "game/weapons/OrvObjectPool.h"

namespace weapons {

void PlayAudioAtPos::Describe(engine::TypeBuilder<PlayAudioAtPos>& t) {
    t.Name("PlayAudioAtPos")
        .State("myAudioSource", &PlayAudioAtPos::myAudioSource)
        .State("objectPoolIndex", &PlayAudioAtPos::objectPoolIndex)
        .State("playing", &PlayAudioAtPos::playing);
}

namespace {

/// The first registry entry of the pool whose template carries a PlayAudioAtPos, or -1.
int SoundEntry(const OrvObjectPool& pool) {
    // The lowest matching index wins, so of several sound templates only the first is used.
    for (std::size_t i = 0; i < pool.objRegistry.size(); ++i) {
        const engine::GameObject* prefab = pool.objRegistry[i].prefab.get();
        if (prefab != nullptr && prefab->GetComponent<PlayAudioAtPos>() != nullptr) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

engine::AudioSource* PlayAudioAtPos::PlayClipAt(const engine::AudioClip* clip, engine::Vec3 position,
                                                float volume, float spatialBlend, float pitch,
                                                float minDistance, float maxDistance) {
    // Tested before anything is spawned, so a missing clip does not use up a turn of the pool.
    if (clip == nullptr) return nullptr;
    OrvObjectPool* pool = OrvObjectPool::instance.get();
    if (pool == nullptr) return nullptr;
    const int index = SoundEntry(*pool);
    if (index < 0) return nullptr;
    engine::GameObject* obj = pool->SpawnPooledObj(index, position, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    if (obj == nullptr) return nullptr;
    auto* player = obj->GetComponent<PlayAudioAtPos>();
    engine::AudioSource* source = player != nullptr ? player->myAudioSource.get() : nullptr;
    if (source == nullptr) return nullptr;

    // Each setting is written on each use, because a reused copy still holds the values of its
    // previous sound.
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = spatialBlend;
    source->pitch = pitch;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    // A copy handed out again while it still plays starts over with the new clip.
    source->Play();
    player->objectPoolIndex = index;
    player->playing = true;
    return source;
}

void PlayAudioAtPos::Awake() {
    // A source that is already assigned is kept; only an empty reference is searched for.
    if (myAudioSource.get() == nullptr) myAudioSource = gameObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = myAudioSource.get()) source->playOnAwake = false;
}

void PlayAudioAtPos::Update() {
    // Without this flag an active object that was never given a clip would be recycled at once, as
    // its source is silent.
    if (!playing) return;
    const engine::AudioSource* source = myAudioSource.get();
    if (source != nullptr && source->isPlaying()) return;
    // Cleared before recycling, so the object is handed back once per clip. A missing source
    // counts as a clip that has ended.
    playing = false;
    if (OrvObjectPool* pool = OrvObjectPool::instance.get()) {
        pool->RecyclePooledObj(objectPoolIndex, &gameObject());
    }
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::PlayAudioAtPos>();
namespace { const engine::Registration<weapons::PlayAudioAtPos> registration; }
