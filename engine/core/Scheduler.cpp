#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Routine ids are unique in the process, so a handle never names a later routine.
std::uint64_t gNextRoutineId = 1;

// Waits compare double-precision clocks; this absorbs rounding of summed frame steps.
constexpr double kWaitTolerance = 1e-9;

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& state : routines_) {
        if (!state->finished && state->handle) state->handle.destroy();
    }
}

Scheduler* Scheduler::Current() {
    World* w = World::Current();
    return w != nullptr ? &w->scheduler() : nullptr;
}

RoutineHandle Scheduler::Start(Component& owner, std::string name, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (owner.dying_ || !owner.gameObject().activeInHierarchy()) {
        Log::Warningf("routine \"{}\" not started: \"{}\" is inactive", name,
                      owner.gameObject().name());
        handle.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = gNextRoutineId++;
    state->name = std::move(name);
    state->owner = &owner;
    state->scheduler = this;
    state->handle = handle;
    state->definer = handle.promise().definer;
    handle.promise().state = state.get();
    RoutineState& s = *state;
    byId_.emplace(s.id, &s);
    owner.routines_.push_back(s.id);
    routines_.push_back(std::move(state));
    const RoutineHandle result{s.id};
    Resume(s);  // runs up to its first wait, inside the call
    return result;
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    RoutineState& s = *it->second;
    if (s.running) {
        s.stopRequested = true;  // it ends when it next waits
    } else {
        Finish(s);
    }
}

void Scheduler::StopByName(Component& owner, std::string_view name) {
    // Copy: finishing edits the owner's list.
    std::vector<std::uint64_t> ids = owner.routines_;
    for (std::uint64_t id : ids) {
        auto it = byId_.find(id);
        if (it != byId_.end() && it->second->name == name) Stop(RoutineHandle{id});
    }
}

void Scheduler::StopAll(Component& owner) {
    if (owner.routines_.empty()) return;
    std::vector<std::uint64_t> ids = owner.routines_;
    for (std::uint64_t id : ids) Stop(RoutineHandle{id});
}

void Scheduler::Invoke(Component& target, std::string operation, float delaySeconds) {
    if (BadDelay(delaySeconds, "delayed call", operation, target)) delaySeconds = 0.0f;
    invokes_.push_back(PendingInvoke{Ref<Component>(target), std::move(operation),
                                     now_ + std::max(delaySeconds, 0.0f), frame_});
}

bool Scheduler::BadDelay(float seconds, std::string_view kind, std::string_view name,
                         const Component& component) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return false;
    Log::Warningf("{} \"{}\" on \"{}\" waits {} s, which is no length of time; it goes on in the next frame",
                  kind, name, component.gameObject().name(), seconds);
    return true;
}

void Scheduler::SuspendFor(RoutineState& state, float seconds) {
    state.suspendFrame = frame_;
    // A NaN in the timer heap would break its order and hold up every timed wait behind it.
    if (seconds == 0.0f || BadDelay(seconds, "routine", state.name, *state.owner)) {
        SuspendNextFrame(state);
        return;
    }
    state.wait = WaitKind::Seconds;
    state.wakeAt = now_ + seconds;
    timers_.push_back(Timer{state.wakeAt, state.id, &state});
    std::push_heap(timers_.begin(), timers_.end(), Later{});
}

void Scheduler::SuspendNextFrame(RoutineState& state) {
    state.suspendFrame = frame_;
    state.wait = WaitKind::NextFrame;
    polled_.push_back(&state);
}

void Scheduler::SuspendUntil(RoutineState& state, std::function<bool()> condition, bool resumeWhen) {
    state.suspendFrame = frame_;
    state.wait = WaitKind::Condition;
    state.condition = std::move(condition);
    state.resumeWhen = resumeWhen;
    polled_.push_back(&state);
}

bool Scheduler::SuspendOn(RoutineState& state, std::uint64_t awaitedId) {
    auto it = byId_.find(awaitedId);
    if (it == byId_.end()) return false;  // already over: go on at once
    state.suspendFrame = frame_;
    state.wait = WaitKind::Routine;
    state.awaited = awaitedId;
    it->second->waiters.push_back(state.id);
    return true;
}

bool Scheduler::DefinerGone(const RoutineState& s) {
    return s.definer.index != 0 && HandleTable::Resolve(s.definer) == nullptr;
}

bool Scheduler::ConditionMet(RoutineState& s) {
    if (!s.condition) return false;
    try {
        return s.condition() == s.resumeWhen;
    } catch (...) {
        Log::Errorf("routine \"{}\" on \"{}\" failed in its wait condition: {}", s.name,
                    s.owner->gameObject().name(), DescribeCurrentError());
        Finish(s);
        return false;
    }
}

void Scheduler::Resume(RoutineState& s) {
    if (DefinerGone(s)) {
        Finish(s);
        return;
    }
    s.running = true;
    s.wait = WaitKind::Ready;
    s.condition = nullptr;
    s.handle.resume();
    s.running = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        Log::Errorf("routine \"{}\" on \"{}\" failed: {}", s.name, s.owner->gameObject().name(),
                    DescribeError(promise.error));
        promise.error = nullptr;
        Finish(s);
        return;
    }
    if (s.handle.done() || s.stopRequested) Finish(s);
}

void Scheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    ++finishedSincePass_;
    byId_.erase(s.id);
    std::erase(s.owner->routines_, s.id);
    s.handle.destroy();
    s.handle = {};
    for (std::uint64_t waiter : s.waiters) {
        auto it = byId_.find(waiter);
        if (it != byId_.end() && it->second->wait == WaitKind::Routine && it->second->awaited == s.id) {
            it->second->wait = WaitKind::Ready;
            ready_.push_back(waiter);
        }
    }
}

void Scheduler::ResumeReady() {
    inPass_ = true;
    // Only routines whose wait can be over are looked at: due timers from the heap, and the
    // routines waiting for a frame or a condition. Routines started or suspended during the pass
    // wait at least until the next frame.
    due_.clear();
    early_.clear();
    while (!timers_.empty() && timers_.front().wakeAt <= now_ + kWaitTolerance) {
        std::pop_heap(timers_.begin(), timers_.end(), Later{});
        const Timer timer = timers_.back();
        timers_.pop_back();
        RoutineState& s = *timer.state;
        // Stale when the routine ended or waits for something else by now.
        if (s.finished || s.wait != WaitKind::Seconds || s.wakeAt != timer.wakeAt || s.running) continue;
        if (frame_ <= s.suspendFrame) {
            early_.push_back(timer);
            continue;
        }
        due_.push_back(&s);
    }
    for (const Timer& timer : early_) {
        timers_.push_back(timer);
        std::push_heap(timers_.begin(), timers_.end(), Later{});
    }
    // The two polling lists trade places, so both keep their room from pass to pass.
    polling_.clear();
    polling_.swap(polled_);
    for (RoutineState* state : polling_) {
        RoutineState& s = *state;
        if (s.finished || (s.wait != WaitKind::NextFrame && s.wait != WaitKind::Condition)) continue;
        if (s.running || frame_ <= s.suspendFrame) {
            polled_.push_back(&s);
            continue;
        }
        // Before the condition: a member routine's condition reads the component that defines it.
        if (DefinerGone(s)) {
            Finish(s);
            continue;
        }
        if (s.wait == WaitKind::Condition && !ConditionMet(s)) {
            // The condition is game code: it may have stopped this routine or changed its wait.
            if (!s.finished && s.wait == WaitKind::Condition) polled_.push_back(&s);
            continue;
        }
        due_.push_back(&s);
    }
    polling_.clear();
    // In the order they were started.
    auto byStart = [](const RoutineState* a, const RoutineState* b) { return a->id < b->id; };
    if (!std::is_sorted(due_.begin(), due_.end(), byStart)) std::sort(due_.begin(), due_.end(), byStart);
    for (RoutineState* s : due_) {
        if (!s->finished && !s->running) Resume(*s);
    }
    due_.clear();
    // Routines whose awaited routine ended go on in the same pass (the list grows as they end).
    for (std::size_t i = 0; i < ready_.size(); ++i) {
        auto it = byId_.find(ready_[i]);
        if (it == byId_.end()) continue;
        RoutineState& s = *it->second;
        if (!s.running && s.wait == WaitKind::Ready) Resume(s);
    }
    ready_.clear();
    if (finishedSincePass_ > 0) {
        // Drop every pointer to an ended routine before its record is freed.
        auto ended = [](const RoutineState* s) { return s->finished; };
        std::erase_if(polled_, ended);
        if (std::erase_if(timers_, [](const Timer& t) { return t.state->finished; }) > 0) {
            std::make_heap(timers_.begin(), timers_.end(), Later{});
        }
        std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
        finishedSincePass_ = 0;
    }
    inPass_ = false;
    RunDueInvokes();
}

void Scheduler::RunDueInvokes() {
    if (invokes_.empty()) return;
    dueInvokes_.clear();
    std::erase_if(invokes_, [&](PendingInvoke& p) {
        if (p.target == nullptr) return true;
        if (frame_ > p.frame && now_ + kWaitTolerance >= p.at) {
            dueInvokes_.push_back(std::move(p));
            return true;
        }
        return false;
    });
    // Calls only add to invokes_, so the due list stays put while they run.
    for (PendingInvoke& p : dueInvokes_) {
        Component* target = p.target.get();
        if (target == nullptr) continue;
        const Operation* op = target->type().FindOperation(p.operation);
        if (op == nullptr) {
            Log::Errorf("delayed call: \"{}\" has no operation \"{}\"", target->type().name,
                        p.operation);
            continue;
        }
        try {
            op->invoke(*target, {});
        } catch (...) {
            Log::Errorf("delayed call {}.{} on \"{}\" failed: {}", target->type().name, p.operation,
                        target->gameObject().name(), DescribeCurrentError());
        }
    }
    dueInvokes_.clear();
}

// --- awaiters ----------------------------------------------------------------------------------

bool Routine::await_suspend(Handle awaiting) {
    RoutineState& parent = *awaiting.promise().state;
    Scheduler& scheduler = *parent.scheduler;
    RoutineHandle child = scheduler.Start(*parent.owner, std::string(), std::move(*this));
    return scheduler.SuspendOn(parent, child.id);
}

bool RoutineHandle::IsRunning() const {
    Scheduler* s = Scheduler::Current();
    return s != nullptr && s->IsRunning(*this);
}

bool RoutineHandle::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    return state.scheduler->SuspendOn(state, id);
}

void WaitSeconds::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    state.scheduler->SuspendFor(state, seconds);
}

void NextFrame::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    state.scheduler->SuspendNextFrame(state);
}

void WaitUntil::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    state.scheduler->SuspendUntil(state, std::move(condition), true);
}

void WaitWhile::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    state.scheduler->SuspendUntil(state, std::move(condition), false);
}

}  // namespace engine
