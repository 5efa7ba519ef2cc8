/*
 * Plays named animation clips on the transform hierarchy of its object. Each clip gets a state
 * with its own time, speed, weight and layer, created lazily from the clip fields the first time a
 * method needs the states. Playing, fading and stopping only change those states; Advance moves
 * them on in time, and it or Sample then hands the weighted poses to the blending code. Enabled
 * components are also kept in one process-wide list, and the type is registered with its fields
 * and operations under string names.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Pose.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"

namespace engine {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files. The pointers are not owned: OnDisable and the destructor take them out.
std::vector<Animation*>& LiveList() {
    static std::vector<Animation*> live;
    return live;
}

// Erasing an absent pointer does nothing, so the destructor can call this after OnDisable already
// has.
void Unlist(Animation* animation) {
    std::erase(LiveList(), animation);
}

// The clip time whose pose shows: wrapped for the repeating modes, clamped for the others.
float PoseTimeOf(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop:
            return math::Repeat(time, length);
        case WrapMode::PingPong: {
            // One cycle is there and back, twice the length. For a clip of 2 s, time 3 gives 4 - 3
            // = 1 on the way back, and time 5 wraps to 1 on the way out.
            const float t = math::Repeat(time, 2.0f * length);
            return t <= length ? t : 2.0f * length - t;
        }
        default:
            return std::clamp(time, 0.0f, length);
    }
}

}  // namespace

Animation::~Animation() {
    Unlist(this);
}

const std::vector<Animation*>& Animation::Live() {
    return LiveList();
}

void Animation::OnEnable() {
    // The search keeps a component from being listed twice if it is enabled again without a
    // disable between.
    if (std::find(LiveList().begin(), LiveList().end(), this) == LiveList().end()) {
        LiveList().push_back(this);
    }
    // OnDisable leaves the states alone and Play keeps the time, so a clip interrupted by
    // disabling goes on from where it was.
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Unlist(this);
}

// --- clips ---------------------------------------------------------------------------------------

void Animation::SyncStates() const {
    // Rebuilds only when the default clip or the list differs from the last sync. States are added
    // and never removed here, so a clip taken off the list keeps its state.
    if (syncedDefault_ == clip && syncedClips_ == clips) return;
    auto add = [this](const AnimationClip* c) {
        // Names are unique: the first clip with a name wins, and the default clip is added first.
        // FindState is used because GetState would call back into SyncStates.
        if (c == nullptr || FindState(c->name) != nullptr) return;
        auto state = std::make_unique<AnimationState>();
        state->name = c->name;
        state->clip = c;
        state->wrapMode = c->wrapMode;
        // Each state is a separate heap object, so pointers returned by GetState stay valid when
        // the vector grows.
        states_.push_back(std::move(state));
    };
    add(clip);
    for (const AnimationClip* c : clips) add(c);
    syncedDefault_ = clip;
    syncedClips_ = clips;
}

AnimationState* Animation::FindState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    SyncStates();
    return FindState(name);
}

const AnimationState* Animation::GetState(std::string_view name) const {
    SyncStates();
    return FindState(name);
}

bool Animation::HasClip(std::string_view name) const {
    return GetState(name) != nullptr;
}

// Adds a clip under a name of its own, so one clip can have several states with separate times. A
// name already in use returns the existing state unchanged. Only the address of the clip is
// stored, so the clip must outlive the state.
AnimationState& Animation::AddClip(const AnimationClip& added, std::string name) {
    SyncStates();
    if (AnimationState* existing = FindState(name)) return *existing;
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(name);
    state->clip = &added;
    state->wrapMode = added.wrapMode;
    states_.push_back(std::move(state));
    return *states_.back();
}

int Animation::GetClipCount() const {
    SyncStates();
    return static_cast<int>(states_.size());
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() const {
    SyncStates();
    return states_;
}

// The state's own mode, first copied from the clip, comes before the component's; if both are
// Default the clip plays once.
WrapMode Animation::ResolveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return WrapMode::Once;
}

// --- playing -------------------------------------------------------------------------------------

void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.fading_ = false;
    state.stopWhenFaded_ = false;
}

void Animation::StopOthers(const AnimationState& kept, PlayMode mode) {
    for (const auto& s : states_) {
        // Disabled states are skipped, not reset, so a time set on one before it is played
        // survives.
        if (s.get() == &kept || !s->enabled) continue;
        if (mode == PlayMode::StopAll || s->layer == kept.layer) StopState(*s);
    }
}

bool Animation::Play() {
    return clip != nullptr && Play(clip->name);
}

// Does not touch the state's time: a playing clip carries on and a stopped one starts at 0. An
// unknown name changes nothing. The pose itself moves only at the next Advance or Sample.
bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    StopOthers(*state, mode);
    state->enabled = true;
    state->weight = 1.0f;
    state->fading_ = false;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    // The negated test also catches NaN, and keeps zero out of the division below.
    if (!(fadeLength > 0.0f)) return Play(name, mode);
    // The rate is taken from the current weight, so a fade interrupted midway continues without a
    // jump: 0.25 to 1 in 0.5 s is 1.5 per second.
    auto fadeTo = [fadeLength](AnimationState& s, float target, bool stopWhenFaded) {
        s.fading_ = true;
        s.stopWhenFaded_ = stopWhenFaded;
        s.fadeTarget_ = target;
        // Linear, so that the fade ends exactly fadeLength seconds from now.
        s.fadeRate_ = std::abs(target - s.weight) / fadeLength;
    };
    // A state that is off enters at weight 0; one already playing fades from the weight it has.
    if (!state->enabled) {
        state->enabled = true;
        state->weight = 0.0f;
    }
    fadeTo(*state, 1.0f, false);
    for (const auto& s : states_) {
        if (s.get() == state || !s->enabled) continue;
        // The outgoing states stay enabled while they fade; Advance stops each one when its weight
        // reaches 0.
        if (mode == PlayMode::StopAll || s->layer == state->layer) fadeTo(*s, 0.0f, true);
    }
    return true;
}

void Animation::Rewind() {
    SyncStates();
    for (const auto& s : states_) s->time = 0.0f;
}

bool Animation::Rewind(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    state->time = 0.0f;
    return true;
}

void Animation::Stop() {
    SyncStates();
    for (const auto& s : states_) StopState(*s);
}

bool Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    StopState(*state);
    return true;
}

bool Animation::IsPlaying() const {
    SyncStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr && state->enabled;
}

// --- advancing and sampling ----------------------------------------------------------------------

void Animation::Advance(float seconds) {
    SyncStates();
    // Clears last frame's weights on every state first, since the loop below skips disabled ones
    // and they would otherwise still be blended in.
    for (const auto& s : states_) s->poseWeight_ = 0.0f;
    for (const auto& s : states_) {
        AnimationState& state = *s;
        if (!state.enabled) continue;
        const WrapMode mode = ResolveWrap(state);
        const float length = state.length();
        const float step = seconds * state.speed;
        state.time += step;
        bool stop = false;
        switch (mode) {
            case WrapMode::Loop:
                state.time = length > 0.0f ? math::Repeat(state.time, length) : 0.0f;
                break;
            case WrapMode::PingPong:
                // Wrapped at twice the length, so the stored time also tells which way the clip is
                // running.
                state.time = length > 0.0f ? math::Repeat(state.time, 2.0f * length) : 0.0f;
                break;
            case WrapMode::ClampForever:
                // Time runs on past the end and the state stays enabled; PoseTimeOf holds the pose
                // at the last moment.
                break;
            default:  // Once: ends where the playing direction leaves the clip
                // Depends on direction, so a clip set to its end and played backwards is not
                // stopped at once. A step of zero never ends it.
                stop = (step > 0.0f && state.time >= length) || (step < 0.0f && state.time < 0.0f);
                break;
        }
        // Fades run on the seconds passed in, unaffected by the state's speed.
        if (state.fading_ && seconds > 0.0f) {
            state.weight =
                math::MoveTowards(state.weight, state.fadeTarget_, state.fadeRate_ * seconds);
            if (state.weight == state.fadeTarget_) {
                state.fading_ = false;
                if (state.fadeTarget_ <= 0.0f && state.stopWhenFaded_) stop = true;
            }
        }
        // The pose is recorded before StopState clears time and weight. A 1 s clip that reaches
        // 1.03 still shows its pose at 1 this frame, though its state is already back at 0.
        state.poseTime_ = PoseTimeOf(state.time, length, mode);
        state.poseWeight_ = state.weight;
        if (stop) StopState(state);
    }
    ApplyPose();
}

// Shows the states as they stand without moving time or fades, for instance after a time has been
// set by hand.
void Animation::Sample() {
    SyncStates();
    for (const auto& s : states_) {
        s->poseWeight_ = s->enabled ? s->weight : 0.0f;
        s->poseTime_ = PoseTimeOf(s->time, s->length(), ResolveWrap(*s));
    }
    ApplyPose();
}

void Animation::ApplyPose() {
    std::vector<PoseInput> inputs;
    const std::uint64_t layout = world().layoutVersion();
    for (const auto& s : states_) {
        if (s->poseWeight_ > 0.0f && !s->clip->tracks.empty()) {
            // The tracks' targets are looked up once per state and again only when the world's
            // layout version has changed.
            if (!s->bound_ || s->boundLayout_ != layout) {
                BindTracks(transform(), *s->clip, s->targets_);
                s->boundLayout_ = layout;
                s->bound_ = true;
            }
            inputs.push_back({s->clip, s->poseTime_, s->poseWeight_, s->layer, &s->targets_});
        }
    }
    // With no inputs the transforms are left untouched, so the last pose stays. The engine::
    // prefix is needed because the plain name would find this member function.
    if (!inputs.empty()) engine::ApplyPose(transform(), std::move(inputs));
}

// --- operations ----------------------------------------------------------------------------------

bool Animation::OpPlay(std::string name) {
    // An empty name is refused here, while for Rewind and Stop below it means every state.
    return !name.empty() && Play(name);
}

bool Animation::OpCrossFade(std::string name, float fadeLength, int mode) {
    // Mode 1 stops all layers; any other number falls back to the same layer.
    return !name.empty() &&
           CrossFade(name, fadeLength, mode == 1 ? PlayMode::StopAll : PlayMode::StopSameLayer);
}

void Animation::OpRewind(std::string name) {
    if (name.empty()) {
        Rewind();
    } else {
        Rewind(name);
    }
}

void Animation::OpStop(std::string name) {
    if (name.empty()) {
        Stop();
    } else {
        Stop(name);
    }
}

void Animation::OpSetSpeed(std::string name, float speed) {
    // An unknown name is ignored without any report to the caller.
    if (AnimationState* state = GetState(name)) state->speed = speed;
}

void Animation::OpSetNormalizedTime(std::string name, float normalizedTime) {
    if (AnimationState* state = GetState(name)) state->SetNormalizedTime(normalizedTime);
}

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Name("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Op("Play", &Animation::OpPlay)
        .Op("CrossFade", &Animation::OpCrossFade)
        .Op("Rewind", &Animation::OpRewind)
        .Op("Stop", &Animation::OpStop)
        .Op("SetSpeed", &Animation::OpSetSpeed)
        .Op("SetNormalizedTime", &Animation::OpSetNormalizedTime);
}

// Explicit instantiation, which places the definition of TypeOf<Animation> in this object file for
// others to link against.
template const TypeInfo& TypeOf<Animation>();
namespace {
// Both types register here: the clip player is linked by every program that animates.
const Registration<Animation> animationRegistration;
const Registration<Animator> animatorRegistration;
}  // namespace

}  // namespace engine
