// engine/audio/AudioSource.h: a sound source on an object, and the listener that hears them.
//
// A source plays its own clip (Play, PlayScheduled) and any number of overlapping one-shots
// (PlayOneShot) on the audio clock (time().dspTime: real seconds, never scaled, running while
// the game is paused). Calls take effect at the audio time the game reads in that frame; the
// mixer (AudioSystem) moves the voices on once per frame after LateUpdate, so `time()` and
// `isPlaying()` change there. Without an AudioSystem in the world nothing moves on.
//
// Choices the game relies on:
//   - isPlaying() counts the source's clip (playing, or a scheduled start still to come) and
//     its one-shots, so polling it waits for a one-shot to finish; paused voices do not count.
//   - Stop() ends the one-shots too; Play() and PlayScheduled() replace only the source's clip.
//   - Play() on a paused source resumes it (like UnPause) instead of restarting.
//   - Assigning a different clip (or null) to `clip` stops the clip that was playing; the
//     one-shots go on. Assigning the clip it already has changes nothing. The change is noticed
//     by the next call on the source (queries included) or by the frame's mix.
//   - A scheduled start is exact for any time the mixer has not played yet (from the last
//     frame's audio time on), however long the frames are.
//   - A source that is disabled, or whose object is inactive, plays nothing; disabling it
//     stops it. Enabling it plays its clip when playOnAwake is set.
//   - Pitch is the playback rate: a clip of length L lasts L / pitch; pitch 0 (or below) holds.
//   - A source flagged `music` (the menu tune, a level's drone) is heard at the player's music
//     volume, every other one at the effects volume (AudioSystem::SetGains).
#pragma once

#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"

namespace engine {

template <class T>
class TypeBuilder;
class AudioSystem;

/// How a 3D source fades with distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

template <>
struct EnumNames<AudioRolloffMode> {
    static constexpr std::array<std::string_view, 3> names = {"Logarithmic", "Linear", "Custom"};
};

/// Plays clips on an object, 2D (spatialBlend 0) or 3D (1).
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  ///< the source's own clip; changing it stops that clip
    float volume = 1.0f;              ///< 0..1
    float pitch = 1.0f;               ///< playback rate (1 normal, 2 twice as fast, 0 holds)
    float spatialBlend = 0.0f;        ///< 0 = 2D, 1 = 3D
    float panStereo = 0.0f;           ///< -1 left .. 1 right (the 2D share)
    float dopplerLevel = 1.0f;        ///< kept for scenes; the mixer has no Doppler shift
    float minDistance = 1.0f;         ///< metres of full volume (3D)
    float maxDistance = 500.0f;       ///< metres where fading stops (3D)
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;  ///< Custom fades as Logarithmic
    bool loop = false;                   ///< the source's clip starts over at its end
    bool playOnAwake = true;             ///< plays its clip when enabled
    bool mute = false;                   ///< plays on, silently
    bool music = false;                  ///< heard at the player's music volume (else effects)
    bool bypassEffects = false;          ///< kept for scenes; there are no effects
    bool bypassListenerEffects = false;  ///< kept for scenes; there are no effects
    bool bypassReverbZones = false;      ///< kept for scenes; there are no reverb zones

    AudioSource() = default;
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Plays the clip from its start at the current audio time, replacing the clip's earlier
    /// playback (one-shots go on); resumes instead when the source is paused. No clip: nothing.
    void Play();
    /// Plays `oneShot` once, over whatever else plays, at volume × volumeScale (volumeScale >= 0).
    /// It runs to its end unless Stop, disabling or destruction ends it. A null clip plays nothing.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    /// Starts the clip exactly at audio-clock time `dspTime` (seconds), cutting off the clip's
    /// current playback at once. A time the mixer has already played starts as soon as it can.
    void PlayScheduled(double dspTime);
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Lets paused voices go on from where they were held.
    void UnPause();
    /// Ends the clip, a pending scheduled start and every one-shot.
    void Stop();
    /// The clip plays or waits for its scheduled start, or a one-shot plays; false while paused.
    bool isPlaying() const;
    /// True while paused (the clip or a one-shot is held).
    bool isPaused() const;
    /// Seconds into the clip's playback as of the last mix; 0 when it does not play.
    float time() const;
    /// Moves the clip's playback to `seconds` (clamped to 0..its length); nothing when it does
    /// not play.
    void SetTime(float seconds);

    /// Plays the clip when playOnAwake is set.
    void OnEnable() override;
    /// Stops everything (a disabled source is silent).
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    friend class AudioSystem;

    /// The audio time game calls take effect at.
    double Now() const;
    /// Enabled on an active object (it may play).
    bool CanPlay() const;
    /// The voice playing the source's clip (not stopped, still on the current clip), or null.
    AudioVoice* ClipVoice();
    const AudioVoice* ClipVoice() const;
    /// Stops the clip's voice when `clip` was changed under it (noticed by the next call on the
    /// source, a query included, or by the frame's mix).
    void FollowClip() const;
    /// Adds a voice and puts the source on the mixer's list.
    void AddVoice(AudioVoice voice);
    static void End(AudioVoice& voice, double now);
    static void Resume(AudioVoice& voice, double now);
    /// Sources that have voices, in any world, in the order they got their first voice.
    static std::vector<AudioSource*>& Sounding();

    mutable std::vector<AudioVoice> voices_;  // mutable: queries notice a changed clip
};

/// The ears of the scene, usually on the main camera. The first enabled listener on an active
/// object hears; without one, the first active object tagged "MainCamera" does.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
