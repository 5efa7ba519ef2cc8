#include "app/desktop/OpenAlOutput.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <AL/al.h>
#include <AL/alc.h>

namespace desktop {
namespace {

constexpr int kBufferCount = 4;
constexpr std::size_t kBufferFrames = 1024;
constexpr int kFallbackRate = 44100;

// While it lives, the process's standard error goes nowhere: opening the device makes OpenAL
// Soft try its drivers (PulseAudio, ALSA, OSS...), and a machine without sound makes each of
// them print its own error lines, which tell the player nothing the front end's one line does
// not. A player who sets ALSOFT_LOGLEVEL wants those lines and gets them.
class QuietDrivers {
public:
    QuietDrivers() {
        if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
        // OpenAL Soft's own log level, read when the library first starts: nothing during play.
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || sink < 0 || ::dup2(sink, STDERR_FILENO) < 0) Restore();
        if (sink >= 0) ::close(sink);
    }
    ~QuietDrivers() { Restore(); }
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};

// One source and a fixed set of buffers on the default device, in their own context.
class OpenAlDevice final : public StreamDevice {
public:
    // Opens the default device; `ok()` says whether everything was made.
    OpenAlDevice() {
        const QuietDrivers quiet;
        device_ = alcOpenDevice(nullptr);
        if (device_ == nullptr) {
            problem_ = "no sound device could be opened";
            return;
        }
        context_ = alcCreateContext(device_, nullptr);
        if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) {
            problem_ = "the sound device gave no context";
            return;
        }
        ALCint rate = 0;
        alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
        rate_ = rate > 0 ? rate : kFallbackRate;
        alGetError();
        alGenSources(1, &source_);
        alGenBuffers(kBufferCount, buffers_.data());
        if (alGetError() != AL_NO_ERROR) {
            problem_ = "the sound device gave no buffers";
            return;
        }
        haveNames_ = true;
        // The mix is already placed for the listener: play it as it is, not in 3D.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    ~OpenAlDevice() override {
        if (haveNames_) {
            alSourceStop(source_);
            alSourcei(source_, AL_BUFFER, 0);
            alDeleteSources(1, &source_);
            alDeleteBuffers(kBufferCount, buffers_.data());
        }
        if (context_ != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_ != nullptr) alcCloseDevice(device_);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    int sampleRate() const override { return rate_; }

    std::vector<int> TakeFinished() override {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        std::vector<int> finished;
        if (processed <= 0) return finished;
        std::vector<ALuint> names(static_cast<std::size_t>(processed));
        alSourceUnqueueBuffers(source_, processed, names.data());
        for (const ALuint name : names) {
            for (int i = 0; i < kBufferCount; ++i) {
                if (buffers_[static_cast<std::size_t>(i)] == name) finished.push_back(i);
            }
        }
        return finished;
    }

    void Queue(int index, std::span<const std::int16_t> frames) override {
        const ALuint buffer = buffers_[static_cast<std::size_t>(index)];
        alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), static_cast<ALsizei>(frames.size_bytes()), rate_);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    bool playing() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Play() override { alSourcePlay(source_); }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    bool haveNames_ = false;
    int rate_ = kFallbackRate;
    std::string problem_;
};

}  // namespace

OpenAlOutput::OpenAlOutput(std::unique_ptr<StreamDevice> device)
    : stream_(std::move(device), AudioStream::Settings{kBufferFrames, kBufferCount, 2}) {}

void OpenAlOutput::Pull(engine::AudioMixSource& mixer, std::size_t frames) { stream_.Pull(mixer, frames); }

std::unique_ptr<engine::AudioOutput> OpenSoundOutput(std::string& problem) {
    auto device = std::make_unique<OpenAlDevice>();
    if (!device->ok()) {
        problem = device->problem();
        return std::make_unique<engine::NullAudioOutput>();
    }
    return std::make_unique<OpenAlOutput>(std::move(device));
}

}  // namespace desktop
