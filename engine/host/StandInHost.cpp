// engine/host/StandInHost.cpp: answer rules and the timing of held answers.
#include "engine/host/StandInHost.h"

#include <algorithm>
#include <utility>

#include "engine/host/HostBridge.h"

namespace engine {
namespace {

// Frame lengths add up in floating point (60 x 1/60 s is not exactly 1 s); this slack keeps an
// answer due "after 1 s" from slipping a frame to rounding. Far below any real frame length.
constexpr double kDueSlackSeconds = 1e-6;

}  // namespace

void StandInHost::AddVideoRule(std::string method, std::string answerObject,
                               std::string answerMethod) {
    AddAnswer([method = std::move(method), object = std::move(answerObject),
               answer = std::move(answerMethod)](const HostCall& call) -> std::optional<HostMessage> {
        if (call.method != method) return std::nullopt;
        return HostMessage{object, answer, call.args.empty() ? std::string() : call.args.front()};
    });
}

void StandInHost::AddAnswer(AnswerHook hook) { rules_.push_back(std::move(hook)); }

void StandInHost::AnswerHeld() {
    // Due at once: the next tick (the next frame's host-message phase) posts them.
    for (Waiting& w : waiting_) {
        if (!w.due) w.due = 0.0;
    }
}

void StandInHost::OnCall(const HostCall& call, HostBridge& /*bridge*/) {
    for (const AnswerHook& rule : rules_) {
        if (std::optional<HostMessage> answer = rule(call)) {
            std::optional<double> due;
            if (policy_.delaySeconds) due = call.time + std::max(*policy_.delaySeconds, 0.0);
            // Held, never posted here: an answer always arrives in a later frame than its call.
            waiting_.push_back(Waiting{due, std::move(*answer)});
            return;
        }
    }
}

void StandInHost::Tick(HostBridge& bridge, double unscaledTime) {
    // Post what is due in request order; keep the rest in order.
    std::vector<Waiting> later;
    for (Waiting& w : waiting_) {
        if (w.due && *w.due <= unscaledTime + kDueSlackSeconds) {
            bridge.Post(std::move(w.message));
        } else {
            later.push_back(std::move(w));
        }
    }
    waiting_ = std::move(later);
}

}  // namespace engine
