// engine/core/Scheduler.h: the one scheduler that owns and resumes every routine and every
// delayed operation call. The world resumes it at one point of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Scheduler;

/// What a suspended routine waits for.
enum class WaitKind { Ready, Seconds, NextFrame, Condition, Routine };

/// The scheduler's record of one started routine.
struct RoutineState {
    // What the per-frame pass reads first, together.
    WaitKind wait = WaitKind::Ready;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool resumeWhen = true;           ///< for WaitKind::Condition: the value that ends the wait
    double wakeAt = 0.0;              ///< scaled game time, for WaitKind::Seconds
    std::uint64_t suspendFrame = 0;   ///< frame in which it suspended
    Routine::Handle handle;
    HandleId definer;                 ///< the component whose member routine it is (or none)
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Scheduler* scheduler = nullptr;
    std::uint64_t awaited = 0;        ///< routine id, for WaitKind::Routine
    std::string name;  ///< empty when started from a value only (not reachable by name)
    std::function<bool()> condition;  ///< for WaitKind::Condition (WaitUntil and WaitWhile)
    std::vector<std::uint64_t> waiters;
};

/// Owns the routines of one world.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler of the current world, or null.
    static Scheduler* Current();

    /// Starts a routine on its owner and runs it up to its first wait. An empty name makes it
    /// reachable by handle only. Refused (with a warning) when the owner's object is inactive.
    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    /// Stops one routine. A routine that stops itself ends at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine started under this name on this component.
    void StopByName(Component& owner, std::string_view name);
    /// Stops every routine of this component.
    void StopAll(Component& owner);
    /// True while the routine has not ended.
    bool IsRunning(RoutineHandle handle) const { return byId_.contains(handle.id); }
    /// Number of routines that have not ended.
    std::size_t Count() const { return byId_.size(); }

    /// Calls the named operation of a component after a delay of scaled seconds (a negative or
    /// non-finite delay is logged and runs in the next frame). Each call schedules its own run;
    /// nothing cancels them, but a destroyed component drops them. An error the operation
    /// raises is logged and fails that call only.
    void Invoke(Component& target, std::string operation, float delaySeconds);

    /// Sets the clock the waits are measured against (scaled seconds and the frame number).
    void SetClock(double scaledTime, std::uint64_t frame) {
        now_ = scaledTime;
        frame_ = frame;
    }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    /// Resumes every routine whose wait is over, in the order they were started, then runs due
    /// delayed calls. Routines started during the pass first resume on a later frame. A routine
    /// whose defining component is gone ends before its wait is looked at (its condition is
    /// never called). A pass with nothing new to schedule allocates no memory.
    void ResumeReady();

    // Used by the awaiters of Routine.h.
    void SuspendFor(RoutineState& state, float seconds);
    void SuspendNextFrame(RoutineState& state);
    /// Waits until condition() returns resumeWhen (true for WaitUntil, false for WaitWhile).
    void SuspendUntil(RoutineState& state, std::function<bool()> condition, bool resumeWhen);
    bool SuspendOn(RoutineState& state, std::uint64_t awaitedId);

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void RunDueInvokes();
    // True when the routine is a member routine of a component that has been destroyed.
    static bool DefinerGone(const RoutineState& state);
    // Calls the routine's wait condition; a condition that raises an error ends the routine.
    bool ConditionMet(RoutineState& state);
    // A wait or delay that is no length of time (negative, NaN, infinite) is logged; true then.
    static bool BadDelay(float seconds, std::string_view kind, std::string_view name,
                         const Component& component);

    struct PendingInvoke {
        Ref<Component> target;
        std::string operation;
        double at = 0.0;
        std::uint64_t frame = 0;
    };

    // A timed wait: the heap's top is the earliest wake-up.
    struct Timer {
        double wakeAt;
        std::uint64_t id;
        RoutineState* state;
    };
    // Heap order: a comes after b (a functor, so the heap operations inline it).
    struct Later {
        bool operator()(const Timer& a, const Timer& b) const {
            return a.wakeAt > b.wakeAt || (a.wakeAt == b.wakeAt && a.id > b.id);
        }
    };

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<Timer> timers_;             // routines waiting for seconds
    std::vector<RoutineState*> polled_;     // routines waiting for a frame or a condition
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::vector<std::uint64_t> ready_;      // routines whose awaited routine ended
    std::vector<PendingInvoke> invokes_;
    // Scratch lists of the pass, kept between passes so that a steady frame allocates nothing.
    std::vector<RoutineState*> due_;
    std::vector<Timer> early_;
    std::vector<RoutineState*> polling_;
    std::vector<PendingInvoke> dueInvokes_;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    std::size_t finishedSincePass_ = 0;
    bool inPass_ = false;
};

}  // namespace engine
