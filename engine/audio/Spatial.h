// engine/audio/Spatial.h: how loud a source is heard and on which side: distance roll-off for
// 3D sources and the stereo balance of a voice.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Types.h"

namespace engine {

/// Gain (0..1) of a 3D source `distance` metres from the listener. Full up to minDistance;
/// Linear falls in a straight line to 0 at maxDistance; Logarithmic (and Custom, which has no
/// curve of its own) falls as minDistance / distance and holds its value at maxDistance beyond.
float DistanceGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

/// Per-channel gains of a voice.
struct StereoGain {
    float left = 1.0f;   ///< factor on the left channel
    float right = 1.0f;  ///< factor on the right channel
};

/// Splits `gain` by a balance `pan` (-1 left .. 1 right): the centre plays at full gain on both
/// sides, a side turns the other one down until it is silent at the end.
StereoGain Balance(float gain, float pan);

/// Where the listener stands and where its right is (unit length).
struct ListenerPose {
    Vec3 position{0.0f};           ///< world position, metres
    Vec3 right{1.0f, 0.0f, 0.0f};  ///< world direction of the listener's right ear
    bool present = false;          ///< false: no listener; 3D sources are heard as if close by
};

/// The stereo gains a voice of `source` gets, at `volumeScale` on the source volume: volume,
/// mute, the 2D/3D blend of distance roll-off and balance (panStereo for the 2D share, the
/// side the source is on for the 3D share).
StereoGain VoiceGain(const AudioSource& source, float volumeScale, const ListenerPose& listener);

}  // namespace engine
