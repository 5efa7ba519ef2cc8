// engine/anim/AnimationState.h: the playback state of one clip on a clip player: where it is,
// how fast it runs, how much it counts in the pose, and whether it plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class Animation;
class Transform;

/// Which other clips Play and CrossFade stop.
enum class PlayMode {
    StopSameLayer,  ///< only clips on the layer of the played clip
    StopAll,        ///< every other clip of the player
};

/// One clip of a clip player, by name. Owned by its Animation; a pointer to it stays valid for
/// the player's life.
class AnimationState {
public:
    std::string name;                     ///< the name the player knows the clip by
    const AnimationClip* clip = nullptr;  ///< never null
    float time = 0.0f;                    ///< seconds; may leave [0, length] (see wrap modes)
    float speed = 1.0f;                   ///< playback rate; negative plays backwards
    float weight = 0.0f;                  ///< share of the pose, 0..1
    int layer = 0;                        ///< higher layers override lower ones (-1 < 0 < 1)
    bool enabled = false;                 ///< playing; setting it true plays at the current weight
    /// Default: the player's wrap mode (whose Default is Once).
    WrapMode wrapMode = WrapMode::Default;

    /// The clip's length in seconds.
    float length() const { return clip->length; }
    /// time / length; 0 for a clip of no length. Below 0 or above 1 for a clamped clip played
    /// past either end.
    float normalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
    /// Sets time to value × length (any value, also outside [0, 1]).
    void SetNormalizedTime(float value) { time = value * clip->length; }
    /// True while the clip plays (same as `enabled`).
    bool playing() const { return enabled; }
    /// True while a cross-fade moves this clip's weight.
    bool fading() const { return fading_; }

private:
    friend class Animation;

    // A running cross-fade: weight moves towards fadeTarget_ at fadeRate_ per second, and the
    // clip stops when it reaches 0 with stopWhenFaded_.
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
    // What the last advance contributes to the pose: the clip time to sample (already wrapped
    // or clamped) and the weight; a clip that ended this frame still shows its last pose.
    float poseTime_ = 0.0f;
    float poseWeight_ = 0.0f;
    // The transform each track of the clip drives (see BindTracks), found once and again only
    // when the world's layout changes (an object renamed, moved to another parent, made or
    // freed): looking every track up by its path each frame is most of a figure's pose cost.
    std::vector<Transform*> targets_;
    std::uint64_t boundLayout_ = 0;
    bool bound_ = false;
};

}  // namespace engine
