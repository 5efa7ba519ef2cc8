/*
 * Charges the time between two marks to the phase being left, and publishes the sums as the last
 * frame's times once a frame returns to Idle.
 */
#include "engine/core/FramePhases.h"

#include <numeric>

namespace engine {

double FramePhaseTimes::total() const { return std::accumulate(seconds.begin(), seconds.end(), 0.0); }

// Going back to Idle means the next Mark never subtracts a since_ read from the old clock.
void FramePhaseTimer::SetClock(PhaseClock clock) {
    clock_ = std::move(clock);
    current_ = FramePhase::Idle;
    running_ = {};
    last_ = {};
}

void FramePhaseTimer::Mark(FramePhase phase) {
    const double now = clock_();
    // Idle is the gap between frames, which belongs to no frame.
    if (current_ != FramePhase::Idle) running_.seconds[static_cast<std::size_t>(current_)] += now - since_;
    if (phase == FramePhase::Idle && current_ != FramePhase::Idle) {
        last_ = running_;
        running_ = {};
    }
    current_ = phase;
    since_ = now;
}

}  // namespace engine
