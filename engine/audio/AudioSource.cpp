/*
 * Starts, pauses and ends the voices of one sound source by writing times on the audio clock; no
 * samples are touched here. A voice sounds from runFrom until holdAt, and ending one marks it
 * stopped but leaves it in voices_. A source that gains a voice joins the shared list Sounding, at
 * most once, and its destructor takes it out. The clip field can change between calls, so methods
 * that depend on the clip's voice call FollowClip first to end voices of a former clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::~AudioSource() {
    std::erase(Sounding(), this);
}

std::vector<AudioSource*>& AudioSource::Sounding() {
    // Built on the first call, so it is ready whatever order the program's static objects are
    // constructed in.
    static std::vector<AudioSource*> sounding;
    return sounding;
}

double AudioSource::Now() const {
    return world().time().dspTime;
}

bool AudioSource::CanPlay() const {
    return enabled() && gameObject().activeInHierarchy();
}

AudioVoice* AudioSource::ClipVoice() {
    return const_cast<AudioVoice*>(std::as_const(*this).ClipVoice());
}

const AudioVoice* AudioSource::ClipVoice() const {
    for (const AudioVoice& v : voices_) {
        if (!v.oneShot && !v.stopped && v.clip == clip) return &v;
    }
    return nullptr;
}

// Ending is lazy: after clip changes from A to B, A's voice ends at the next call that gets here,
// with that call's time. One-shots carry their own clip and are left alone.
void AudioSource::FollowClip() const {
    const double now = Now();
    for (AudioVoice& v : voices_) {
        if (!v.oneShot && v.clip != clip) End(v, now);
    }
}

void AudioSource::AddVoice(AudioVoice voice) {
    voices_.push_back(voice);
    auto& sounding = Sounding();
    if (std::find(sounding.begin(), sounding.end(), this) == sounding.end())
        sounding.push_back(this);
}

void AudioSource::End(AudioVoice& voice, double now) {
    if (voice.stopped) return;
    voice.stopped = true;
    // A voice paused at 2.0 and stopped at 5.0 keeps holdAt 2.0, so the paused stretch does not
    // count as sounding.
    voice.holdAt = std::min(voice.holdAt, now);
}

// With now at 5.0, a voice held at 3.0 that ran from 1.0 gets runFrom 5.0, while one scheduled for
// 8.0 keeps 8.0.
void AudioSource::Resume(AudioVoice& voice, double now) {
    // Paused at this very audio time: the mixer has held nothing yet, so the pause is undone.
    // Otherwise the voice sounds again from now (a scheduled start still to come keeps its time).
    if (voice.holdAt < now) voice.runFrom = std::max(voice.runFrom, now);
    voice.holdAt = AudioVoice::kNever;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    FollowClip();
    if (clip == nullptr) return;
    const double now = Now();
    if (AudioVoice* current = ClipVoice()) {
        if (current->paused()) {
            // Resumes every paused voice of the source, one-shots included, and starts no new one.
            UnPause();
            return;
        }
        End(*current, now);
    }
    AudioVoice voice;
    voice.clip = clip;
    voice.runFrom = now;
    AddVoice(voice);
}

// Adds a voice beside those already there, so one-shots can overlap each other and the clip.
void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!CanPlay() || oneShot == nullptr) return;
    AudioVoice voice;
    voice.clip = oneShot;
    voice.oneShot = true;
    voice.volumeScale = std::max(volumeScale, 0.0f);
    voice.runFrom = Now();
    AddVoice(voice);
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!CanPlay()) return;
    FollowClip();
    if (clip == nullptr) return;
    const double now = Now();
    // The current voice ends now, not at dspTime, and a paused one is ended too, where Play would
    // resume it.
    if (AudioVoice* current = ClipVoice()) End(*current, now);
    AudioVoice voice;
    voice.clip = clip;
    voice.runFrom = std::isnan(dspTime) ? now : dspTime;
    AddVoice(voice);
}

void AudioSource::Pause() {
    FollowClip();
    const double now = Now();
    for (AudioVoice& v : voices_) {
        if (v.live()) v.holdAt = now;
    }
}

void AudioSource::UnPause() {
    FollowClip();
    const double now = Now();
    for (AudioVoice& v : voices_) {
        if (v.paused()) Resume(v, now);
    }
}

void AudioSource::Stop() {
    // FollowClip is not needed first, as every voice ends whatever its clip.
    const double now = Now();
    for (AudioVoice& v : voices_) End(v, now);
}

bool AudioSource::isPlaying() const {
    FollowClip();
    return std::any_of(voices_.begin(), voices_.end(), [this](const AudioVoice& v) {
        return v.live() && (v.oneShot || v.clip == clip);
    });
}

bool AudioSource::isPaused() const {
    FollowClip();
    return std::any_of(voices_.begin(), voices_.end(), [this](const AudioVoice& v) {
        return v.paused() && (v.oneShot || v.clip == clip);
    });
}

float AudioSource::time() const {
    FollowClip();
    const AudioVoice* v = ClipVoice();
    return v != nullptr ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    FollowClip();
    if (AudioVoice* v = ClipVoice()) {
        // The inner max keeps the upper bound at 0 or more, since clamp needs low <= high. With a
        // clip of length 2.0, 5.0 becomes 2.0.
        v->position = std::clamp(static_cast<double>(seconds), 0.0,
                                 static_cast<double>(std::max(v->clip->length, 0.0f)));
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip != nullptr) Play();
}

void AudioSource::OnDisable() {
    // One-shots end too. A later enable with playOnAwake starts a new voice, because ClipVoice
    // skips stopped ones.
    Stop();
}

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
        .Field("music", &AudioSource::music)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Op("Play", &AudioSource::Play)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Op("Stop", &AudioSource::Stop);
}

void AudioListener::Describe(TypeBuilder<AudioListener>& t) {
    t.Name("AudioListener");
}

template const TypeInfo& TypeOf<AudioSource>();
template const TypeInfo& TypeOf<AudioListener>();
namespace {
const Registration<AudioSource> audioSourceRegistration;
const Registration<AudioListener> audioListenerRegistration;
}  // namespace

}  // namespace engine
