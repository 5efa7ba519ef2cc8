// engine/host/StandInHost.h: the host app played by the engine, for tests, the headless runner
// and the desktop build (the game never needs a real phone app). It writes no log lines of its
// own. Which calls are rewarded-video requests, and what the success message is, belongs to the
// game, which adds answer rules; the policy says when those answers arrive:
//
//   auto& host = world.AddSubsystem<engine::HostBridge>().UseBackend<engine::StandInHost>();
//   host.AddVideoRule("GameVideo1", "AndroidObj", "AdSuccessCallBack");  // arg: the request's type
//   host.SetPolicy(engine::VideoPolicy::After(2.0));
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostBackend.h"
#include "engine/host/HostTypes.h"

namespace engine {

/// When the stand-in answers a rewarded video.
struct VideoPolicy {
    /// The answer arrives in the frame after the request (the default).
    static VideoPolicy Succeed() { return VideoPolicy{0.0}; }
    /// The video never finishes; the answer is held until StandInHost::AnswerHeld.
    static VideoPolicy Never() { return VideoPolicy{std::nullopt}; }
    /// The answer arrives in the first frame at least this many unscaled seconds (>= 0) after
    /// the request; the clock runs on while the game is paused.
    static VideoPolicy After(double seconds) { return VideoPolicy{seconds}; }

    std::optional<double> delaySeconds;  ///< unscaled seconds after the request; none: never
};

/// A scriptable stand-in for the host app.
class StandInHost : public HostBackend {
public:
    /// Maps a call to the message that answers it, or none when the call is not a video request.
    using AnswerHook = std::function<std::optional<HostMessage>(const HostCall&)>;

    /// Answers calls of this method with answerObject.answerMethod(the call's first argument, or
    /// "" when it has none).
    void AddVideoRule(std::string method, std::string answerObject, std::string answerMethod);
    /// Adds a general answer rule; rules are tried in the order added, the first answer wins.
    void AddAnswer(AnswerHook hook);
    /// Sets when answers to later requests arrive (requests already made keep their timing).
    void SetPolicy(VideoPolicy policy) { policy_ = policy; }
    /// The current policy.
    VideoPolicy policy() const { return policy_; }

    /// Releases every answer held by the Never policy: they arrive in the next frame.
    void AnswerHeld();
    /// Number of answers not yet sent to the game (held or not due yet).
    std::size_t waitingAnswers() const { return waiting_.size(); }

    void OnCall(const HostCall& call, HostBridge& bridge) override;
    void Tick(HostBridge& bridge, double unscaledTime) override;

private:
    struct Waiting {
        std::optional<double> due;  // unscaled seconds; none: held until AnswerHeld
        HostMessage message;
    };

    std::vector<AnswerHook> rules_;
    VideoPolicy policy_ = VideoPolicy::Succeed();
    std::vector<Waiting> waiting_;  // in request order
};

}  // namespace engine
