// app/desktop/FrameTimeOverlay.h: the frame-time overlay F3 shows in the window's top-left corner:
// how long a frame takes and what it spends that on (the world's physics steps, the rest of the
// world's frame, which is the game's logic, and the window's drawing), as the mean of the last
// second or so of frames and the longest of them. The world's share comes from its per-phase
// timers (engine/core/FramePhases.h), read with the front end's clock.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/ui/UiLayout.h"

namespace desktop {

/// What one frame of the window took, seconds.
struct FrameSample {
    double frame = 0.0;    ///< from the start of one frame to the start of the next
    double physics = 0.0;  ///< the world's physics steps
    double logic = 0.0;    ///< the rest of the world's frame (updates, routines, audio, GUI, loads)
    double draw = 0.0;     ///< the window's drawing of the scene and the UI

    /// A frame's sample from the world's phase times and the window's own measures.
    static FrameSample Of(const engine::FramePhaseTimes& world, double frameSeconds, double drawSeconds);
};

/// Collects the frames' samples and lays out the overlay.
class FrameTimeOverlay {
public:
    /// How many frames the overlay sums up.
    static constexpr std::size_t kWindow = 60;

    /// Shows or hides the overlay (F3).
    void Toggle() { shown_ = !shown_; }
    /// Whether the overlay is shown.
    bool shown() const { return shown_; }

    /// Adds a frame's sample (the oldest goes once there are kWindow).
    void Add(const FrameSample& sample);
    /// The mean of the samples kept (zeros when there are none).
    FrameSample Mean() const;
    /// The longest of each measure among the samples kept.
    FrameSample Longest() const;

    /// The overlay's lines: frame (with frames per second), physics, logic, draw.
    std::vector<std::string> Lines() const;
    /// The overlay's draws for a window (window pixels, top-left corner); nothing when hidden.
    engine::UiFrame LayOut(const engine::UiContext& context) const;

private:
    std::deque<FrameSample> samples_;
    bool shown_ = false;
};

}  // namespace desktop
