// engine/core/FramePhases.h: the phases of a frame (World::RunFrame runs them in this order) and
// a tiny timer per phase, for the window's frame-time overlay.
//
// The timer reads a clock only when the front end installs one (World::SetPhaseClock); headless
// runs and game code never do, so no run depends on the wall clock. A phase's time runs from the
// moment the frame enters it to the moment it enters the next; the frame ends on Idle.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace engine {

/// The points of the frame, in their order (see World::RunFrame).
enum class FramePhase {
    Idle,
    HostMessages,
    Input,
    Physics,
    Update,
    Routines,
    LateUpdate,
    LateFrame,
    Gui,
    Render,
    Destruction,
    SceneLoad,
};

/// The number of FramePhase values.
inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::SceneLoad) + 1;

/// A steady clock in seconds from any fixed origin (the window's performance counter).
using PhaseClock = std::function<double()>;

/// How long each phase of one frame took, seconds (all 0 when no clock was installed).
struct FramePhaseTimes {
    std::array<double, kFramePhaseCount> seconds{};  ///< by FramePhase

    /// Seconds spent in one phase.
    double of(FramePhase phase) const { return seconds[static_cast<std::size_t>(phase)]; }
    /// Seconds of the whole frame (every phase).
    double total() const;
};

/// Times the phases of the frames run, with the clock it is given.
class FramePhaseTimer {
public:
    /// Installs the clock (null: no timing at all, every time reads 0).
    void SetClock(PhaseClock clock);
    /// Whether a clock is installed.
    bool timing() const { return static_cast<bool>(clock_); }
    /// The frame moves into `phase`: the phase under way ends now. Entering Idle ends the frame
    /// and makes its times the last frame's. Costs one branch without a clock.
    void Enter(FramePhase phase) {
        if (clock_) Mark(phase);
    }
    /// The times of the last frame that ended.
    const FramePhaseTimes& last() const { return last_; }

private:
    void Mark(FramePhase phase);

    PhaseClock clock_;
    FramePhase current_ = FramePhase::Idle;
    double since_ = 0.0;        // clock reading when the current phase began
    FramePhaseTimes running_;   // the frame under way
    FramePhaseTimes last_;
};

}  // namespace engine
