// app/desktop/AudioStream.h: streams the mixer's sound to a device through a small ring of
// buffers. Each frame the mixer says how much audio the clock moved on; the stream pulls exactly
// that, cuts it into fixed-size buffers and queues each one as soon as the device has a free
// buffer. The device plays them in order and hands them back when done.
//
// Keeping step with the game: the stream always pulls what the mixer asks, so the mix never falls
// behind the game's audio clock. When the device is behind (every buffer still queued), at most
// one buffer's worth waits and the oldest sound is dropped, so that what is heard never lags the
// game by more than the ring. When the device ran dry (a long frame), playback starts again once
// `startAfter` buffers are queued, so that it does not stutter buffer by buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace desktop {

/// The device side of a stream: a fixed set of buffers, numbered 0..count-1, played in the order
/// queued. Main thread only.
class StreamDevice {
public:
    virtual ~StreamDevice() = default;
    /// Frames per second it plays (> 0).
    virtual int sampleRate() const = 0;
    /// The buffers it finished playing since the last call; they are free again.
    virtual std::vector<int> TakeFinished() = 0;
    /// Queues buffer `index` (free) with interleaved stereo frames (left, right).
    virtual void Queue(int index, std::span<const std::int16_t> frames) = 0;
    /// Whether it is playing (false before the first Play and after it ran dry).
    virtual bool playing() const = 0;
    /// Starts (or restarts) playing what is queued.
    virtual void Play() = 0;
};

/// A float sample (about -1..1) as a 16-bit one, clipped at full scale.
std::int16_t ToPcm16(float sample);

/// The ring of buffers between the mixer and a device.
class AudioStream {
public:
    /// Sizes of the ring.
    struct Settings {
        std::size_t bufferFrames = 1024;  ///< stereo frames per buffer (> 0)
        int bufferCount = 4;              ///< buffers in the ring (> 0)
        int startAfter = 2;               ///< queued buffers before playing starts (1..bufferCount)
    };

    /// Streams to `device` (not null) with these settings.
    AudioStream(std::unique_ptr<StreamDevice> device, Settings settings);

    /// The device's rate, frames per second.
    int sampleRate() const { return device_->sampleRate(); }
    /// Takes back finished buffers, pulls `frames` stereo frames from the mixer and queues every
    /// full buffer a free buffer can take (see the header comment).
    void Pull(engine::AudioMixSource& mixer, std::size_t frames);

    /// Buffers queued on the device now.
    int queuedBuffers() const { return queued_; }
    /// Frames pulled but not yet queued.
    std::size_t waitingFrames() const { return waiting_.size() / 2; }
    /// Frames dropped because the device was behind, since the start.
    std::uint64_t droppedFrames() const { return dropped_; }

private:
    std::unique_ptr<StreamDevice> device_;
    Settings settings_;
    std::vector<int> free_;             // buffers the device does not hold
    int queued_ = 0;
    std::vector<std::int16_t> waiting_; // interleaved frames not yet queued
    std::vector<float> mix_;            // scratch for the mixer's output
    std::uint64_t dropped_ = 0;
};

}  // namespace desktop
