// engine/audio/AudioSource.h: a sound source on an object, and the listener that hears them.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

/// How a 3D source fades with distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

template <>
struct EnumNames<AudioRolloffMode> {
    static constexpr std::array<std::string_view, 3> names = {"Logarithmic", "Linear", "Custom"};
};

/// Plays clips on an object, 2D (spatialBlend 0) or 3D (1).
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  ///< the source's own clip
    float volume = 1.0f;              ///< 0..1
    float pitch = 1.0f;               ///< playback speed factor
    float spatialBlend = 0.0f;        ///< 0 = 2D, 1 = 3D
    float panStereo = 0.0f;           ///< -1 left .. 1 right
    float dopplerLevel = 1.0f;
    float minDistance = 1.0f;         ///< metres of full volume (3D)
    float maxDistance = 500.0f;       ///< metres where fading stops (3D)
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    bool loop = false;
    bool playOnAwake = true;          ///< plays its clip when enabled
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    static void Describe(TypeBuilder<AudioSource>& t);
};

/// The ears of the scene, usually on the main camera.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
