/*
 * Turns the mixer's float output into 16-bit stereo and hands it to the device in equal blocks;
 * samples short of a full block wait for a later pull.
 */
#include "app/desktop/AudioStream.h"

#include <algorithm>
#include <cmath>

namespace desktop {

std::int16_t ToPcm16(float sample) {
    // NaN would pass through the clamp, so non-finite samples become silence. -1 maps to -32767;
    // -32768 never occurs.
    const float clipped = std::clamp(std::isfinite(sample) ? sample : 0.0f, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

AudioStream::AudioStream(std::unique_ptr<StreamDevice> device, Settings settings)
    : device_(std::move(device)), settings_(settings) {
    settings_.bufferFrames = std::max<std::size_t>(settings_.bufferFrames, 1);
    settings_.bufferCount = std::max(settings_.bufferCount, 1);
    // Needs bufferCount settled first: clamp requires low <= high, and a start count above the
    // ring's size could never be reached.
    settings_.startAfter = std::clamp(settings_.startAfter, 1, settings_.bufferCount);
    // Handed out lowest first.
    for (int i = settings_.bufferCount - 1; i >= 0; --i) free_.push_back(i);
}

void AudioStream::Pull(engine::AudioMixSource& mixer, std::size_t frames) {
    // Finished buffers come back first, so this same call can refill them.
    for (const int index : device_->TakeFinished()) {
        free_.push_back(index);
        --queued_;
    }
    if (frames > 0) {
        mix_.resize(2 * frames);
        mixer.Mix(mix_.data(), frames, device_->sampleRate());
        waiting_.reserve(waiting_.size() + mix_.size());
        for (const float sample : mix_) waiting_.push_back(ToPcm16(sample));
    }
    const std::size_t bufferSamples = 2 * settings_.bufferFrames;
    while (waiting_.size() >= bufferSamples && !free_.empty()) {
        const int index = free_.back();
        free_.pop_back();
        device_->Queue(index, std::span<const std::int16_t>(waiting_.data(), bufferSamples));
        ++queued_;
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(bufferSamples));
    }
    // The device is behind: keep one buffer's worth, the newest.
    if (waiting_.size() > bufferSamples) {
        // With 1024-frame buffers and 5000 samples waiting, 2952 go: 1476 frames dropped, 2048
        // samples kept. The excess is even, so left and right stay paired.
        const std::size_t excess = waiting_.size() - bufferSamples;
        dropped_ += excess / 2;
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(excess));
    }
    if (!device_->playing() && queued_ >= settings_.startAfter) device_->Play();
}

}  // namespace desktop
