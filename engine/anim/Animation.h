// engine/anim/Animation.h: the clip player (clips by name on one component) and the
// state-machine animator with boolean flags.
//
// The player keeps one AnimationState per clip. AnimationSystem advances every enabled player on
// an active object once per frame, after LateUpdate, by the frame's scaled deltaTime (so nothing
// moves while the time scale is 0), then samples the transform tracks of the playing clips.
// Wrap modes, applied after each advance:
//   Once          the clip stops at its end (at time < 0 when played backwards): not playing,
//                 time back to 0; its last pose is shown in the frame it ends.
//   Loop          time wraps into [0, length).
//   PingPong      time wraps into [0, 2 × length); the pose runs forwards, then backwards.
//   ClampForever  time runs on past either end (normalised time below 0 or above 1), the pose
//                 holds at the nearest end, and the clip keeps playing.
//   Default       the player's wrapMode; the player's Default means Once.
// Stopping a clip (Stop, Play or a finished cross-fade stopping the others, a Once clip's end)
// rewinds it to time 0 and drops its weight to 0.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Plays named clips on its object.
class Animation : public Component {
public:
    const AnimationClip* clip = nullptr;      ///< the default clip
    std::vector<const AnimationClip*> clips;  ///< every clip it can play, by name
    bool playAutomatically = true;            ///< plays the default clip when enabled
    WrapMode wrapMode = WrapMode::Default;    ///< for clips whose own mode is Default

    Animation() = default;
    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Joins the frame's advance; plays the default clip when playAutomatically is set.
    void OnEnable() override;
    /// Leaves the frame's advance: the clips keep their state and the pose freezes.
    void OnDisable() override;

    /// Plays the default clip (see Play(name)); false when there is none.
    bool Play();
    /// Plays a clip at full weight at its current time (a stopped clip is at 0) and stops the
    /// other clips of its layer (or all others); false, and nothing changes, without that clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Blends a clip to weight 1 over fadeLength seconds and fades the other playing clips of
    /// its layer (or all others) to 0, stopping each when it gets there. Does not rewind: a
    /// playing clip keeps its time. fadeLength <= 0 acts like Play. False without that clip.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    /// Sets every clip's time to 0.
    void Rewind();
    /// Sets a clip's time to 0; false without that clip.
    bool Rewind(std::string_view name);
    /// Stops every clip (each rewinds to 0).
    void Stop();
    /// Stops one clip (it rewinds to 0); false without that clip.
    bool Stop(std::string_view name);
    /// True while any clip plays (a fading-out clip plays until its weight reaches 0).
    bool IsPlaying() const;
    /// True while this clip plays.
    bool IsPlaying(std::string_view name) const;
    /// True when the player has a clip of this name.
    bool HasClip(std::string_view name) const;
    /// The state of a clip, or null; valid for the life of this player.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    /// Same as GetState.
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    /// Adds a clip under a name (or returns the existing state of that name unchanged).
    AnimationState& AddClip(const AnimationClip& added, std::string name);
    /// Number of clips the player knows.
    int GetClipCount() const;
    /// Every clip state, in the order the clips were added (the default clip first).
    const std::vector<std::unique_ptr<AnimationState>>& states() const;

    /// Moves every playing clip by seconds × its speed, runs the cross-fades for seconds and
    /// applies the wrap modes, then samples the pose. seconds >= 0 (0 changes nothing but the
    /// pose). AnimationSystem calls it once per frame.
    void Advance(float seconds);
    /// Writes the pose of the playing clips to the animated transforms now, without advancing.
    void Sample();

    /// Every enabled player on an active object (any world), in the order they were enabled.
    static const std::vector<Animation*>& Live();

    static void Describe(TypeBuilder<Animation>& t);

private:
    // Operations for scene listeners and the runner; an empty name means every clip (Stop,
    // Rewind) or none (Play, CrossFade). CrossFade's mode: 0 same layer, 1 all.
    bool OpPlay(std::string name);
    bool OpCrossFade(std::string name, float fadeLength, int mode);
    void OpRewind(std::string name);
    void OpStop(std::string name);
    void OpSetSpeed(std::string name, float speed);
    void OpSetNormalizedTime(std::string name, float normalizedTime);

    // Adds a state for every clip of `clip` and `clips` that has none yet.
    void SyncStates() const;
    AnimationState* FindState(std::string_view name) const;
    // The wrap mode a clip runs with: its own, else the player's, else Once.
    WrapMode ResolveWrap(const AnimationState& state) const;
    static void StopState(AnimationState& state);
    void StopOthers(const AnimationState& kept, PlayMode mode);
    // Samples the clips with a pose weight above 0 into the transforms.
    void ApplyPose();

    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable std::vector<const AnimationClip*> syncedClips_;  // `clips` when states were synced
    mutable const AnimationClip* syncedDefault_ = nullptr;   // `clip` when states were synced
};

}  // namespace engine
