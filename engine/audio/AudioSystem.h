// engine/audio/AudioSystem.h: the mixer, the frame module ("audio") that plays every source of
// its world on the audio clock.
//
// Once per frame, after LateUpdate, it takes the stretch of the audio clock since the last frame
// (time().dspTime: real seconds, never scaled, so sounds play on while the game is paused) and
//   1. notes every voice that starts within it (a scheduled start at its exact time),
//   2. lets the output pull that stretch as mixed stereo frames (clips with samples, resampled
//      by pitch, with volume, roll-off and balance applied; clips without samples are silent
//      but take their time),
//   3. moves every voice on by the audio it played (times the source's pitch) and ends the
//      voices that reached their end (a clip of length L at pitch p ends L / p after its start),
//      so isPlaying() turns false in the frame whose audio reaches the end.
// Voice state changes made by game code during a frame take effect at that frame's audio time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"

namespace engine {

struct AudioClip;
class Transform;
class World;

/// One sound that started, as the run's report lists it.
struct SoundEvent {
    double runTime = 0.0;    ///< audio-clock seconds it started at
    std::string clip;        ///< the clip's name
    std::string sourcePath;  ///< the source's object, root name first, "/"-separated
    float volume = 1.0f;     ///< source volume × one-shot volume scale at the start (0..1 and up)
    float pitch = 1.0f;      ///< the source's pitch at the start
    bool oneShot = false;    ///< a one-shot rather than the source's own clip
};

/// The player's volumes, each 0 (silent) .. 1 (as the game mixes it): every voice is heard at
/// master times the volume of its group (music for sources flagged as music, else effects).
/// They change only what reaches the output, never what the game or a report sees.
struct MixGains {
    float master = 1.0f;   ///< every sound
    float music = 1.0f;    ///< sources flagged as music
    float effects = 1.0f;  ///< every other source
};

/// Plays the world's audio sources; add one to a world to hear anything.
class AudioSystem final : public Subsystem, public AudioMixSource {
public:
    /// A mixer with no device (NullAudioOutput).
    AudioSystem();
    /// A mixer that feeds `output`.
    explicit AudioSystem(std::unique_ptr<AudioOutput> output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The mixer of the current world, or null when it has none.
    static AudioSystem* Current();

    /// "audio".
    std::string_view name() const override { return "audio"; }
    /// Notes the starts, feeds the output and moves the voices on (see the header comment).
    void LateFrame(World& world) override;
    /// Renders the next frames of this frame's voices for the output's pull (main thread, inside
    /// LateFrame); frames past the frame's audio are rendered as the voices would go on.
    void Mix(float* out, std::size_t frames, int sampleRate) override;

    /// Every start so far, in start order; only the last late frame's when starts are not kept.
    const std::vector<SoundEvent>& started() const { return started_; }
    /// Whether every start is kept (on by default: a headless run's report lists them all). A
    /// session that nothing reports on, as the window's, turns it off, so that hours of play do
    /// not pile up a list of every sound heard.
    void SetKeepStarts(bool keep) { keepStarts_ = keep; }
    /// Replaces the output (null: no device).
    void SetOutput(std::unique_ptr<AudioOutput> output);
    /// The output sound goes to.
    AudioOutput& output() const { return *output_; }
    /// Sets the player's volumes (each clamped to 0..1; not a number counts as 1), from the next
    /// late frame on.
    void SetGains(MixGains gains);
    /// The player's volumes.
    const MixGains& gains() const { return gains_; }
    /// Audio-clock seconds the voices have been moved on to (the last late frame's dspTime).
    double mixedTime() const { return mixedTo_.value_or(0.0); }

private:
    // A voice as this frame's mix plays it.
    struct MixVoice {
        const AudioClip* clip = nullptr;
        double begin = 0.0;     // audio time it sounds from within the mix
        double holdAt = 0.0;    // audio time it stops sounding (a pause or a stop)
        double position = 0.0;  // seconds into the clip at `begin`
        double pitch = 1.0;     // clip seconds per audio second
        bool loop = false;
        StereoGain gain;
    };

    // Where the scene hears from (see AudioListener), found again when the layout changes.
    ListenerPose Listener(const World& world);

    std::unique_ptr<AudioOutput> output_;
    MixGains gains_;
    std::vector<SoundEvent> started_;
    bool keepStarts_ = true;
    std::vector<MixVoice> mix_;
    std::optional<double> mixedTo_;  // audio time of the last late frame
    double mixFrom_ = 0.0;           // start of the stretch being mixed
    std::int64_t cursor_ = 0;        // next output frame to render, counted from audio time 0
    int cursorRate_ = 0;             // the rate cursor_ counts at
    Ref<Transform> ear_;                 // the listener's (or main camera's) transform, or none
    const World* earWorld_ = nullptr;    // the world ear_ was found in
    std::uint64_t earVersion_ = 0;       // that world's layout version when it was found
};

}  // namespace engine
