// engine/core/Routine.h: timed routines as C++20 coroutines.
//
// A routine belongs to the component it was started on. It resumes only from the engine's
// scheduler, at one point of the frame (after the per-frame updates). It can wait for seconds of
// scaled time (frozen while the time scale is 0; a zero wait resumes on the next frame, and so
// does a negative or non-finite one, with a warning in the log), for the next frame, for a
// condition, or for another routine to end. It ends when it
// returns, when it is stopped, or when its component's object is deactivated or destroyed; a
// disabled component keeps its routines.
//
//   engine::Routine Wait() {
//       co_await engine::WaitSeconds(1.0f);
//       Begin();
//   }
//   StartRoutine("Wait", Wait());
//
// Coroutines copy their parameters into the frame: take arguments by value. A member routine
// also ends once the component whose member it is has been destroyed, whichever component it
// runs on, so neither its body nor its wait condition touches a destroyed component.
//
// Whatever a routine raises (the game's ValueError or any other exception) ends that routine
// only, with an error line in the log saying what it was.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

struct RoutineState;

/// The return type of a routine. Hand it to Component::StartRoutine, or co_await it inside
/// another routine to run it on the same component and wait for its end.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        HandleId definer;  ///< the component whose member routine this is, if any

        promise_type() = default;
        // For a member routine the compiler passes the object first: remember it.
        template <class Self, class... Args>
            requires(std::is_base_of_v<Object, std::remove_cvref_t<Self>>)
        explicit promise_type(Self& self, Args&&...)
            : definer(static_cast<const Object&>(self).handle()) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine value starts it on the awaiting routine's component and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Identifies a started routine; stays valid (and reads as ended) after the routine is gone.
/// Awaiting a handle waits until that routine ends, whether it returns or is stopped.
struct RoutineHandle {
    std::uint64_t id = 0;

    /// True while the routine has not ended.
    bool IsRunning() const;

    // The awaiting routine's own scheduler decides whether this one is still running.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Waits this many seconds of scaled game time; zero resumes on the next frame, and so does a
/// negative or non-finite wait (NaN, infinity), which is logged as a warning.
struct WaitSeconds {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; checked once per frame from the next frame on. A condition
/// that raises an error ends the routine.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

/// Waits while the condition holds; checked once per frame from the next frame on.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

}  // namespace engine
