// game/weapons/PlayAudioAtPos.h: positional one-shot sounds. Each pooled sound object carries a
// PlayAudioAtPos and an audio source; PlayClipAt takes the next one from the level's pool,
// places it, plays the clip once, and the object returns to the pool when the clip has ended.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class PlayAudioAtPos : public engine::Behaviour {
public:
    /// The audio source on this object that plays the clip (found when it comes alive).
    engine::Ref<engine::AudioSource> myAudioSource;
    /// Pool entry this object returns to when its clip has ended (set by PlayClipAt).
    int objectPoolIndex = 0;
    /// A clip is playing and the object is still out of the pool.
    bool playing = false;

    /// Plays clip once at a world position: volume 0..1, spatialBlend 0 (2D) .. 1 (3D), pitch
    /// (speed factor), minDistance and maxDistance in metres. Uses the first pool entry whose
    /// template carries a PlayAudioAtPos; plays nothing without a clip, a pool or such an entry.
    /// Returns the source that plays, or null.
    static engine::AudioSource* PlayClipAt(const engine::AudioClip* clip, engine::Vec3 position,
                                           float volume, float spatialBlend, float pitch,
                                           float minDistance, float maxDistance);

    /// Finds the object's own audio source; a pooled source plays only what PlayClipAt gives it.
    void Awake() override;
    /// Puts the object back into the pool once its clip has ended.
    void Update() override;

    /// Registers the scene fields.
    static void Describe(engine::TypeBuilder<PlayAudioAtPos>& t);
};

}  // namespace weapons
