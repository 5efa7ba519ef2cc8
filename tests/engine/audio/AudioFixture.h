// A world with the mixer, frames of 0.25 s (exact in binary, so audio times compare exactly),
// clips owned by the test and an output that keeps everything it pulls.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"

namespace engine::test {

/// Keeps every stereo frame it pulls, at a low rate so tests stay small.
class CaptureOutput final : public AudioOutput {
public:
    static constexpr int kRate = 8000;
    std::vector<float> frames;  ///< interleaved left, right

    int sampleRate() const override { return kRate; }
    void Pull(AudioMixSource& mixer, std::size_t count) override {
        const std::size_t at = frames.size();
        frames.resize(at + 2 * count);
        mixer.Mix(frames.data() + at, count, kRate);
    }
    /// Left channel of the frame at audio time `seconds`.
    float Left(double seconds) const { return frames.at(2 * Index(seconds)); }
    /// Right channel of the frame at audio time `seconds`.
    float Right(double seconds) const { return frames.at(2 * Index(seconds) + 1); }
    /// Largest magnitude on one channel (0 left, 1 right) over [from, to) seconds.
    float Peak(double from, double to, int channel = 0) const {
        float peak = 0.0f;
        for (std::size_t i = Index(from); i < Index(to); ++i) {
            peak = std::max(peak, std::abs(frames.at(2 * i + static_cast<std::size_t>(channel))));
        }
        return peak;
    }

private:
    static std::size_t Index(double seconds) {
        return static_cast<std::size_t>(std::llround(seconds * kRate));
    }
};

/// Runs an action from its Update: where game code calls the sources from.
class FrameAction : public Behaviour {
public:
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

class AudioTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    AudioTest() {
        auto capture = std::make_unique<CaptureOutput>();
        output = capture.get();
        audio = &world.AddSubsystem<AudioSystem>(std::move(capture));
        driver = &world.CreateObject("driver").AddComponent<FrameAction>();
    }

    /// A clip of `length` seconds without samples (silent, but it takes its time).
    const AudioClip& Clip(std::string name, float length = 1.0f) {
        AudioClip c;
        c.name = std::move(name);
        c.length = length;
        return clips_.emplace_back(std::move(c));
    }
    /// A clip that holds `level` for its whole length, sampled at the output's rate.
    const AudioClip& Level(std::string name, float length = 1.0f, float level = 1.0f) {
        AudioClip c;
        c.name = std::move(name);
        c.length = length;
        c.frequency = CaptureOutput::kRate;
        c.samples.assign(static_cast<std::size_t>(std::lround(length * c.frequency)), level);
        return clips_.emplace_back(std::move(c));
    }
    /// A 100 Hz sine of amplitude 1, sampled at the output's rate.
    const AudioClip& Sine(std::string name, float length = 1.0f) {
        AudioClip c;
        c.name = std::move(name);
        c.length = length;
        c.frequency = CaptureOutput::kRate;
        const auto count = static_cast<std::size_t>(std::lround(length * c.frequency));
        for (std::size_t i = 0; i < count; ++i) {
            c.samples.push_back(static_cast<float>(
                std::sin(2.0 * 3.14159265358979 * 100.0 * static_cast<double>(i) / c.frequency)));
        }
        return clips_.emplace_back(std::move(c));
    }
    /// A source on a new object that does not play by itself.
    AudioSource& Source(const AudioClip* clip = nullptr, std::string name = "speaker",
                        Transform* parent = nullptr) {
        AudioSource& s = world.CreateObject(std::move(name), parent).AddComponent<AudioSource>();
        s.playOnAwake = false;
        s.clip = clip;
        return s;
    }
    void Frames(int n, float seconds = kFrame) {
        for (int i = 0; i < n; ++i) world.RunFrame(seconds);
    }
    /// Runs one frame in whose Update `action` runs.
    void InFrame(std::function<void()> action) {
        driver->action = std::move(action);
        Frames(1);
    }
    double Dsp() const { return world.time().dspTime; }

    std::deque<AudioClip> clips_;  // outlives the world, which is destroyed first
    World world;
    CaptureOutput* output = nullptr;
    AudioSystem* audio = nullptr;
    FrameAction* driver = nullptr;
};

}  // namespace engine::test
