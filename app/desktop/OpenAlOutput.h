// app/desktop/OpenAlOutput.h: the desktop's sound output: the mixer's frames streamed to the
// default OpenAL Soft device through a ring of four 1024-frame buffers (about 85 ms at 48 kHz).
#pragma once

#include <memory>
#include <string>

#include "app/desktop/AudioStream.h"
#include "engine/audio/AudioOutput.h"

namespace desktop {

/// Plays the mixed sound on an OpenAL device.
class OpenAlOutput final : public engine::AudioOutput {
public:
    /// Streams through an open device.
    explicit OpenAlOutput(std::unique_ptr<StreamDevice> device);

    /// The device's rate, frames per second.
    int sampleRate() const override { return stream_.sampleRate(); }
    /// Pulls this frame's audio and queues it (AudioStream::Pull).
    void Pull(engine::AudioMixSource& mixer, std::size_t frames) override;

private:
    AudioStream stream_;
};

/// The OpenAL output on the default device; when no device opens, a silent output (the mixer
/// then mixes nothing) and `problem` says why.
std::unique_ptr<engine::AudioOutput> OpenSoundOutput(std::string& problem);

}  // namespace desktop
