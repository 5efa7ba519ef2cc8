// app/desktop/WindowRecording.h: recording a window session and playing one back in the window.
// A session records its seed, scene and store as the first frame finds them, how long each frame
// lasted, the window's size when it changes, each tap that reached a button (as a click on that
// button), the script's actions as they ran, and every value the window fed the game's input
// (only changes are kept). A replay in the window plays exactly that, frame by frame, and leaves
// the live controls out of the game (app/Recording.h has the file format).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Recording.h"
#include "app/ScriptPlayer.h"

namespace engine {
class Input;
struct UiClick;
}  // namespace engine

namespace desktop {

/// Collects a window session's recording as it plays.
class WindowRecorder {
public:
    /// Starts from the set-up (scene, seed, step, host answers, store); its input is filled here.
    explicit WindowRecorder(app::Recording setUp) : recording_(std::move(setUp)) {}

    /// The window's size before frame `frame` runs (kept when it changed).
    void Screen(long frame, int width, int height);
    /// A tap before frame `frame` at run time `now` that reached a GUI button or a canvas button.
    void Tap(long frame, double now, const engine::UiClick& click);
    /// The script's actions that ran before frame `frame` (those not seen yet).
    void ScriptRan(long frame, const app::ScriptPlayer& script);
    /// A value the window fed the input before frame `frame` (kept when it changed).
    void Fed(long frame, std::string_view name, std::optional<bool> held, float raw);
    /// How long the frame that just ran lasted, seconds.
    void FrameLasted(double seconds) { recording_.frameSeconds.push_back(seconds); }

    /// The recording of the frames that ran; fixed-step sessions keep no frame lengths.
    app::Recording Finish(long frames, bool fixedStep) &&;

private:
    app::Recording recording_;
    std::optional<std::pair<int, int>> screen_;
    std::map<std::string, bool, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    std::size_t scriptSeen_ = 0;
};

/// Plays a recording's own input back in the window: its size is the window's, so only buttons
/// and axes are fed (its actions go to a script player built from app's RecordedActions).
class WindowReplay {
public:
    explicit WindowReplay(const app::Recording& recording) : recording_(recording) {}
    /// Feeds the buttons and axes recorded before frame `frame`.
    void Feed(long frame, engine::Input& input);
    /// How long frame `frame` lasts: its recorded length, else the recording's step.
    double FrameSeconds(long frame) const;
    /// The number of frames to play.
    long frames() const { return recording_.frames; }

private:
    const app::Recording& recording_;
    std::size_t next_ = 0;
};

}  // namespace desktop
