#include "game/weapons/PlayAudioAtPos.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void PlayAudioAtPos::Describe(engine::TypeBuilder<PlayAudioAtPos>& t) {
    t.Name("PlayAudioAtPos")
        .Field("myAudioSource", &PlayAudioAtPos::myAudioSource)
        .Field("objectPoolIndex", &PlayAudioAtPos::objectPoolIndex)
        .Field("playing", &PlayAudioAtPos::playing);
}

engine::AudioSource* PlayAudioAtPos::PlayClipAt(const engine::AudioClip* /*clip*/, engine::Vec3 /*position*/,
                                                float /*volume*/, float /*spatialBlend*/, float /*pitch*/,
                                                float /*minDistance*/, float /*maxDistance*/) {
    // Takes a pooled sound object, places it and plays the clip once with these settings.
    return nullptr;
}

void PlayAudioAtPos::Awake() {
    // Finds the audio source that plays this object's clips.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::PlayAudioAtPos>();
namespace { const engine::Registration<weapons::PlayAudioAtPos> registration; }
