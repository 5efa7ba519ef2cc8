/*
 * Turns the voices of one world's sources into stereo sound, one stretch of the audio clock per
 * late frame. LateFrame copies the voices into mix_, lets the output pull the stretch, and only
 * afterwards moves the voices on, so the pull renders from their positions at the start of the
 * stretch. Mix reads just that copy and keeps a frame cursor that carries over between frames. The
 * sounding list spans all worlds, hence the world check in each pass over it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The object path the report names a source by.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

// The transform of the first enabled listener on an active object, else of the first active
// object tagged "MainCamera", else null.
Transform* FindEar(const World& world) {
    for (AudioListener* listener : world.FindObjectsOfType<AudioListener>()) {
        if (listener->enabled()) return &listener->transform();
    }
    if (GameObject* camera = world.FindWithTag("MainCamera")) return &camera->transform();
    return nullptr;
}

// The clip's sound `seconds` into it, interpolated between samples; 0 past its samples.
float SampleAt(const AudioClip& clip, double seconds, bool loop) {
    const auto count = static_cast<std::int64_t>(clip.samples.size());
    const double x = seconds * clip.frequency;
    const auto i0 = static_cast<std::int64_t>(std::floor(x));
    if (i0 < 0 || i0 >= count) return 0.0f;
    std::int64_t i1 = i0 + 1;
    // The last sample blends towards the first when looping, so the seam is interpolated too, and
    // towards itself otherwise. At 4 samples per second, 0.625 s gives x = 2.5, halfway between
    // samples 2 and 3.
    if (i1 >= count) i1 = loop ? 0 : count - 1;
    const auto frac = static_cast<float>(x - static_cast<double>(i0));
    const float s0 = clip.samples[static_cast<std::size_t>(i0)];
    const float s1 = clip.samples[static_cast<std::size_t>(i1)];
    return s0 + (s1 - s0) * frac;
}

// A volume of the player's as a factor: 0..1, and 1 for a value that is not a number.
float Gain(float value) { return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f); }

// The source's pitch as a playback rate: below 0 holds like 0.
double RateOf(const AudioSource& source) {
    return std::max(static_cast<double>(source.pitch), 0.0);
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(nullptr) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) {
    SetOutput(std::move(output));
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? world->GetSubsystem<AudioSystem>() : nullptr;
}

ListenerPose AudioSystem::Listener(const World& world) {
    // Searching the scene every frame costs more than the mix; the answer only changes when the
    // scene's layout does.
    if (earWorld_ != &world || earVersion_ != world.layoutVersion()) {
        ear_ = FindEar(world);
        earWorld_ = &world;
        earVersion_ = world.layoutVersion();
    }
    const Transform* ear = ear_.get();
    if (ear == nullptr) return {};
    return {ear->position(), ear->right(), true};
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // output_ is never null after this, which LateFrame and output() rely on when they dereference
    // it unchecked.
    output_ = output != nullptr ? std::move(output) : std::make_unique<NullAudioOutput>();
    // No usable rate equals 0, so the next pull places the cursor afresh from audio time instead
    // of carrying on the old output's count.
    cursorRate_ = 0;
}

void AudioSystem::SetGains(MixGains gains) {
    gains_ = {Gain(gains.master), Gain(gains.music), Gain(gains.effects)};
}

void AudioSystem::LateFrame(World& world) {
    const Time& clock = world.time();
    const double until = clock.dspTime;
    // The first frame mixes its own stretch of audio.
    const double from = mixedTo_.value_or(until - static_cast<double>(clock.unscaledDeltaTime));
    mixFrom_ = from;
    const ListenerPose listener = Listener(world);
    std::vector<AudioSource*>& sounding = AudioSource::Sounding();

    // 1. Place the voices on this stretch and note the ones that start in it.
    mix_.clear();
    if (!keepStarts_) started_.clear();
    const std::size_t firstNew = started_.size();
    for (AudioSource* source : sounding) {
        if (&source->world() != &world) continue;
        source->FollowClip();
        for (AudioVoice& voice : source->voices_) {
            // With a stretch from 2.00 to 2.02, a voice already running begins at 2.00 and one
            // scheduled for 2.013 begins at exactly 2.013.
            const double begin = std::max(from, voice.runFrom);
            if (begin >= voice.holdAt) continue;  // held, or stopped before it ever sounded
            // A start beyond the stretch is not recorded yet, but the voice still goes into mix_,
            // because a pull may render past `until`. The flag keeps a voice that was paused and
            // resumed from being listed twice.
            if (!voice.started && begin <= until) {
                voice.started = true;
                started_.push_back({begin, voice.clip->name, PathOf(source->gameObject()),
                                    std::clamp(source->volume, 0.0f, 1.0f) * voice.volumeScale,
                                    source->pitch, voice.oneShot});
            }
            StereoGain gain = VoiceGain(*source, voice.volumeScale, listener);
            const float player = gains_.master * (source->music ? gains_.music : gains_.effects);
            gain.left *= player;
            gain.right *= player;
            mix_.push_back({voice.clip, begin, voice.holdAt, voice.position, RateOf(*source),
                            !voice.oneShot && source->loop, gain});
        }
    }
    // Voices were gathered source by source, so their start times can be out of order; equal times
    // keep the gathering order.
    std::stable_sort(
        started_.begin() + static_cast<std::ptrdiff_t>(firstNew), started_.end(),
        [](const SoundEvent& a, const SoundEvent& b) { return a.runTime < b.runTime; });

    // 2. The output takes this stretch.
    if (const int rate = output_->sampleRate(); rate > 0) {
        if (rate != cursorRate_) {
            cursorRate_ = rate;
            cursor_ = std::llround(from * rate);
        }
        // Only the distance from the cursor is requested, so rounding errors do not add up: at
        // 48000 Hz, 1.00 to 1.02 s asks for 48960 - 48000 = 960 frames. If an earlier pull went
        // past this target, the negative distance becomes 0 rather than a huge unsigned count.
        const std::int64_t target = std::llround(until * rate);
        output_->Pull(*this, static_cast<std::size_t>(std::max<std::int64_t>(target - cursor_, 0)));
    }

    // 3. Move the voices on and end the finished ones.
    for (AudioSource* source : sounding) {
        if (&source->world() != &world) continue;
        const double rate = RateOf(*source);
        std::vector<AudioVoice>& voices = source->voices_;
        std::size_t kept = 0;
        for (AudioVoice& voice : voices) {
            bool finished = voice.stopped && voice.holdAt <= until;
            const double begin = std::max(from, voice.runFrom);
            // Leaves a held voice and one whose start is still ahead where they are; for the
            // latter the distance below would be negative.
            if (begin < voice.holdAt && begin <= until) {
                voice.position += (std::min(until, voice.holdAt) - begin) * rate;
                const double length = voice.clip->length;
                if (voice.position >= length) {
                    // The length test keeps fmod from dividing by 0. A looping clip keeps its
                    // overshoot: with length 1.5, position 1.52 wraps to 0.02.
                    if (voice.oneShot || !source->loop || length <= 0.0) {
                        finished = true;
                    } else {
                        voice.position = std::fmod(voice.position, length);
                    }
                }
            }
            // Moves the survivors to the front in their old order; the resize then cuts off the
            // leftovers.
            if (!finished) voices[kept++] = voice;
        }
        voices.resize(kept);
    }
    std::erase_if(sounding, [&](AudioSource* source) {
        return &source->world() == &world && source->voices_.empty();
    });
    mixedTo_ = until;
}

void AudioSystem::Mix(float* out, std::size_t frames, int sampleRate) {
    std::fill(out, out + 2 * frames, 0.0f);
    if (sampleRate <= 0) return;
    if (sampleRate != cursorRate_) {
        cursorRate_ = sampleRate;
        cursor_ = std::llround(mixFrom_ * sampleRate);
    }
    for (const MixVoice& voice : mix_) {
        const AudioClip& clip = *voice.clip;
        // Clips without samples add nothing here, but LateFrame still moves their voices on, so
        // they end on time.
        if (clip.samples.empty() || clip.frequency <= 0) continue;
        const double length = clip.length;
        for (std::size_t i = 0; i < frames; ++i) {
            // Time is worked out from the whole-number cursor for each frame rather than summed
            // up, so long runs do not drift.
            const double t =
                static_cast<double>(cursor_ + static_cast<std::int64_t>(i)) / sampleRate;
            if (t < voice.begin) continue;
            if (t >= voice.holdAt) break;
            double seconds = voice.position + (t - voice.begin) * voice.pitch;
            if (seconds >= length) {
                if (!voice.loop || length <= 0.0) break;
                seconds = std::fmod(seconds, length);
            }
            const float s = SampleAt(clip, seconds, voice.loop);
            out[2 * i] += s * voice.gain.left;
            out[2 * i + 1] += s * voice.gain.right;
        }
    }
    // A further pull in the same frame carries on where this one ended.
    cursor_ += static_cast<std::int64_t>(frames);
}

}  // namespace engine
