#include "engine/audio/AudioSource.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Name("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones);
}

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Name("AudioListener"); }

template const TypeInfo& TypeOf<AudioSource>();
template const TypeInfo& TypeOf<AudioListener>();
namespace {
const Registration<AudioSource> audioSourceRegistration;
const Registration<AudioListener> audioListenerRegistration;
}  // namespace

}  // namespace engine
