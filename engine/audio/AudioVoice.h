// engine/audio/AudioVoice.h: one playback of a clip on a source, placed on the audio clock.
//
// A voice sounds from `runFrom` (a start or a resume) until `holdAt` (a pause or a stop), both
// in audio-clock seconds. The mixer moves `position` on by the audio that passes in between,
// times the source's pitch, once per late frame. A stopped voice is gone for the game at once
// (it no longer counts as playing); the mixer still plays it up to `holdAt`, then drops it.
#pragma once

#include <limits>

#include "engine/core/Assets.h"

namespace engine {

/// One playback on an AudioSource: its own clip or a one-shot.
struct AudioVoice {
    /// holdAt of a voice that is neither paused nor stopped.
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    const AudioClip* clip = nullptr;  ///< what it plays (never null)
    float volumeScale = 1.0f;         ///< one-shots: factor on the source volume
    bool oneShot = false;             ///< a one-shot (never loops) rather than the source's clip
    double runFrom = 0.0;             ///< audio-clock seconds it sounds from
    double holdAt = kNever;           ///< audio-clock seconds it holds from (pause or stop)
    double position = 0.0;            ///< seconds into the clip as of the last late frame
    bool stopped = false;             ///< ends at holdAt
    bool started = false;             ///< its start has been recorded

    /// Held by a pause (not stopped).
    bool paused() const { return !stopped && holdAt != kNever; }
    /// Counts as playing: neither paused nor stopped (a start still pending counts).
    bool live() const { return !stopped && holdAt == kNever; }
};

}  // namespace engine
