/*
 * Turns a source's settings and the listener's pose into left and right gains. VoiceGain takes the
 * roll-off from DistanceGain, blends it with the 2D share and hands the result to Balance. Nothing
 * is stored between calls.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

float DistanceGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1.0f;
    if (mode == AudioRolloffMode::Linear) {
        // Only distances beyond minDistance get here, so an empty or reversed range is silent and
        // the division below never meets a zero span.
        if (maxDistance <= minDistance) return 0.0f;
        return std::clamp((maxDistance - distance) / (maxDistance - minDistance), 0.0f, 1.0f);
    }
    // The fall stops at maxDistance (when that lies beyond minDistance).
    const float heard = maxDistance > minDistance ? std::min(distance, maxDistance) : distance;
    // With minDistance 1 and maxDistance 10, distance 4 gives 0.25 and distance 20 stays at 0.1.
    return std::clamp(minDistance / heard, 0.0f, 1.0f);
}

StereoGain Balance(float gain, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.5 at gain 1 gives left 0.5 and right 1.
    return {gain * std::min(1.0f, 1.0f - p), gain * std::min(1.0f, 1.0f + p)};
}

StereoGain VoiceGain(const AudioSource& source, float volumeScale, const ListenerPose& listener) {
    if (source.mute) return {0.0f, 0.0f};
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    float distanceGain = 1.0f;
    float side = 0.0f;
    if (blend > 0.0f && listener.present) {
        const Vec3 offset = source.transform().position() - listener.position;
        const float distance = glm::length(offset);
        distanceGain =
            DistanceGain(source.rolloffMode, distance, source.minDistance, source.maxDistance);
        // A source on top of the listener has no direction; it stays centred instead of dividing
        // by zero.
        if (distance > 1e-6f) side = glm::dot(offset / distance, listener.right);
    }
    const float gain = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale *
                       ((1.0f - blend) + blend * distanceGain);
    return Balance(gain, (1.0f - blend) * source.panStereo + blend * side);
}

}  // namespace engine
