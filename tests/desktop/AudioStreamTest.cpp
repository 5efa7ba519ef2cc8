// The sound stream's ring of buffers (app/desktop/AudioStream.h) against a fake device: it pulls
// what the mixer asks, queues whole buffers as the device frees them, drops the oldest sound when
// the device is behind, and waits for a couple of buffers before (re)starting playback.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "app/desktop/AudioStream.h"

namespace desktop {
namespace {

// What the fake device saw; the test keeps it, the stream owns the device.
struct DeviceLog {
    std::deque<int> queued;                     // buffer indices in play order
    std::vector<std::vector<std::int16_t>> data{4};  // the last frames queued in each buffer
    int plays = 0;
    bool playing = false;
    int finishNext = 0;                         // buffers to hand back at the next TakeFinished
};

class FakeDevice final : public StreamDevice {
public:
    explicit FakeDevice(DeviceLog& log) : log_(log) {}
    int sampleRate() const override { return 48000; }
    std::vector<int> TakeFinished() override {
        std::vector<int> done;
        for (; log_.finishNext > 0 && !log_.queued.empty(); --log_.finishNext) {
            done.push_back(log_.queued.front());
            log_.queued.pop_front();
        }
        log_.finishNext = 0;
        if (log_.queued.empty()) log_.playing = false;  // ran dry
        return done;
    }
    void Queue(int index, std::span<const std::int16_t> frames) override {
        log_.queued.push_back(index);
        log_.data.at(static_cast<std::size_t>(index)).assign(frames.begin(), frames.end());
    }
    bool playing() const override { return log_.playing; }
    void Play() override {
        ++log_.plays;
        log_.playing = true;
    }

private:
    DeviceLog& log_;
};

// A mixer whose samples count up, so the test sees which audio went where.
class CountingMixer final : public engine::AudioMixSource {
public:
    void Mix(float* out, std::size_t frames, int /*sampleRate*/) override {
        for (std::size_t i = 0; i < frames; ++i) {
            const float v = static_cast<float>(next_++) / 32767.0f;
            out[2 * i] = v;
            out[2 * i + 1] = -v;
        }
        pulled += frames;
    }
    std::size_t pulled = 0;

private:
    int next_ = 0;
};

class StreamTest : public ::testing::Test {
protected:
    // Buffers of 4 frames, a ring of 3, playback once 2 are queued.
    DeviceLog log;
    CountingMixer mixer;
    AudioStream stream{std::make_unique<FakeDevice>(log), AudioStream::Settings{4, 3, 2}};
};

TEST_F(StreamTest, QueuesWholeBuffersAndStartsOnceTwoAreQueued) {
    stream.Pull(mixer, 6);
    EXPECT_EQ(mixer.pulled, 6u) << "always pulls what the mixer asks";
    EXPECT_EQ(stream.queuedBuffers(), 1);
    EXPECT_EQ(stream.waitingFrames(), 2u);
    EXPECT_EQ(log.plays, 0) << "one buffer is too little to start on";
    EXPECT_EQ(log.data[0], (std::vector<std::int16_t>{0, 0, 1, -1, 2, -2, 3, -3})) << "interleaved left, right";

    stream.Pull(mixer, 2);
    EXPECT_EQ(stream.queuedBuffers(), 2);
    EXPECT_EQ(stream.waitingFrames(), 0u);
    EXPECT_EQ(log.plays, 1);
    EXPECT_EQ(log.data[1].front(), 4) << "the next buffer goes on where the last one stopped";
}

TEST_F(StreamTest, FinishedBuffersAreReusedAndAFullRingDropsTheOldestSound) {
    stream.Pull(mixer, 12);  // fills the ring of three
    EXPECT_EQ(stream.queuedBuffers(), 3);
    stream.Pull(mixer, 10);  // the device is behind: one buffer's worth waits, the newest
    EXPECT_EQ(mixer.pulled, 22u);
    EXPECT_EQ(stream.waitingFrames(), 4u);
    EXPECT_EQ(stream.droppedFrames(), 6u);

    log.finishNext = 1;  // the device finished one buffer
    stream.Pull(mixer, 0);
    EXPECT_EQ(stream.queuedBuffers(), 3);
    EXPECT_EQ(log.queued.back(), 0) << "the freed buffer is the one queued again";
    EXPECT_EQ(log.data[0].front(), 18) << "what waited is the newest sound: frames 18 to 21";
}

TEST_F(StreamTest, AfterRunningDryPlaybackRestartsWithTwoBuffers) {
    stream.Pull(mixer, 8);
    ASSERT_EQ(log.plays, 1);
    log.finishNext = 2;  // a long frame: the device played everything and stopped
    stream.Pull(mixer, 4);
    EXPECT_EQ(stream.queuedBuffers(), 1);
    EXPECT_EQ(log.plays, 1) << "not restarted on a single buffer";
    stream.Pull(mixer, 4);
    EXPECT_EQ(log.plays, 2);
}

TEST(AudioStreamTest, SamplesAreClippedToSixteenBits) {
    EXPECT_EQ(ToPcm16(0.0f), 0);
    EXPECT_EQ(ToPcm16(1.0f), 32767);
    EXPECT_EQ(ToPcm16(-1.0f), -32767);
    EXPECT_EQ(ToPcm16(3.5f), 32767) << "loud mixes clip instead of wrapping round";
    EXPECT_EQ(ToPcm16(-2.0f), -32767);
    EXPECT_EQ(ToPcm16(0.5f), 16384);
    EXPECT_EQ(ToPcm16(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace desktop
