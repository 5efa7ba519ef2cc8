// engine/audio/AudioOutput.h: where the mixed sound goes. The output pulls: once per frame the
// mixer tells it how many stereo frames the audio clock moved on, and the output asks the
// mixer for them, in one piece or several, with Mix. Headless runs use NullAudioOutput, which
// wants no samples, so nothing is mixed at all; a device output plays what it pulls.
#pragma once

#include <cstddef>

namespace engine {

/// What an output pulls mixed sound from (the mixer).
class AudioMixSource {
public:
    virtual ~AudioMixSource() = default;
    /// Writes the next `frames` stereo frames (interleaved left, right; 2 × frames floats, about
    /// -1..1, not clipped) at `sampleRate` frames per second into `out`, and moves the mix on.
    virtual void Mix(float* out, std::size_t frames, int sampleRate) = 0;
};

/// A sink for the mixed sound, owned by the mixer. Main thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Frames per second it plays at; 0 when it wants no samples (nothing is mixed).
    virtual int sampleRate() const = 0;
    /// Called once per frame, after the voices were placed for it: the audio clock moved on by
    /// `frames` frames at sampleRate(). The output pulls that many frames from `mixer` (an
    /// output that buffers ahead may pull more or fewer; the mix goes on from where it stopped).
    virtual void Pull(AudioMixSource& mixer, std::size_t frames) = 0;
};

/// No device: wants no samples, pulls nothing.
class NullAudioOutput final : public AudioOutput {
public:
    /// 0: nothing is mixed.
    int sampleRate() const override { return 0; }
    /// Pulls nothing.
    void Pull(AudioMixSource& /*mixer*/, std::size_t /*frames*/) override {}
};

}  // namespace engine
