// engine/input/Input.h: the touch-input layer the game reads: named buttons (held, pressed this
// frame, released this frame) and named axes (smoothed and raw), plus the cursor lock.
//
// Feeding and reading are split by the frame: whatever is fed (at any time) takes effect at the
// next input phase, so every reader in one frame sees the same state.
//
// Buttons: the state the game sees changes at most once per frame. A press fed and released
// again before the next input phase (a tap shorter than a frame) is still seen: one frame held
// with "down", then "up" the frame after. Likewise a release and re-press within one frame while
// held gives one frame of "up" and then "down" the frame after. Quicker changes merge.
//
// Axes: the raw value is the last one fed, cut to -kMaxAxis..kMaxAxis; a value that is not a
// number or infinite (a broken pad driver, a script) is read as 0 and warned about once per axis,
// so that it never reaches the view angles. The smoothed value moves toward it at 3 units per
// second of unscaled frame time (so it runs while the game is paused) and never overshoots; when
// the raw value has the opposite sign it first snaps to 0, like a game-pad stick let go of and
// pushed the other way, then moves on from 0 in the same frame.
//
// Fed values hold until fed again. Unknown names read as not held and 0.
//
// The cursor: play asks for it locked (the mouse turns the view), but it is free whenever a
// screen with buttons is up (a pause menu, a dialog, an end screen: engine/ui/HitTest.h,
// ShowsButtons), so that the buttons can be clicked, and locked again when that screen goes. The
// screens are looked at after each frame's late updates; a scene load drops the request, so a
// scene locks the cursor only when its own play asks for it again.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/ui/ShownButtons.h"

namespace engine {

/// The input module of a world (name "input").
class Input : public Subsystem {
public:
    /// How fast a smoothed axis follows its raw value, in units per unscaled second.
    static constexpr float kAxisSpeed = 3.0f;
    /// Raw axis values are cut to -kMaxAxis..kMaxAxis (far beyond any stick, and beyond any
    /// mouse movement of one frame).
    static constexpr float kMaxAxis = 1000.0f;

    std::string_view name() const override { return "input"; }

    /// The input module of the current world, or null when there is no world or it has none.
    static Input* Current();

    /// Feeds a button's held state; seen from the next input phase.
    void SetButton(std::string_view name, bool held);
    /// Feeds an axis's raw value (usually -1..1; cut to -kMaxAxis..kMaxAxis, 0 when not finite);
    /// seen from the next input phase.
    void SetAxis(std::string_view name, float raw);

    /// Hears every value fed from now on, in the order fed: a button's name with its held state,
    /// an axis's name with the raw value as given (held empty). A front end records its controls
    /// through it; an empty listener hears nothing.
    using FeedListener = std::function<void(std::string_view name, std::optional<bool> held, float raw)>;
    void SetFeedListener(FeedListener listener) { listener_ = std::move(listener); }

    /// The button is held this frame (an on-screen button's pressed state too).
    bool GetButton(std::string_view name) const;
    /// The button went from not held to held this frame (true on exactly that one frame).
    bool GetButtonDown(std::string_view name) const;
    /// The button went from held to not held this frame.
    bool GetButtonUp(std::string_view name) const;
    /// The axis's smoothed value this frame.
    float GetAxis(std::string_view name) const;
    /// The axis's raw value this frame.
    float GetAxisRaw(std::string_view name) const;

    /// Asks for the cursor locked and hidden (true) or free and shown (false); takes effect at
    /// once, unless a screen with buttons keeps it free.
    void SetCursorLocked(bool locked) { lockWanted_ = locked; }
    /// Whether the cursor is locked: asked for, and no screen with buttons is up.
    bool cursorLocked() const { return lockWanted_ && !buttonsShown_; }
    /// Whether play asks for the cursor locked (whatever the screens).
    bool cursorLockWanted() const { return lockWanted_; }

    /// Frame phase 2: applies what was fed since the last input phase.
    void UpdateInput(World& world) override;
    /// After the late updates: whether a screen with buttons is up now.
    void LateFrame(World& world) override;
    /// A new scene: no lock asked for until its play asks; its screens looked at.
    void SceneLoaded(World& world) override;

private:
    struct Button {
        bool fed = false;        // the last state fed
        bool bounced = false;    // the fed state left the seen one since the last input phase
        bool held = false;       // seen this frame
        bool down = false;
        bool up = false;
    };
    struct Axis {
        bool warned = false;     // a value that is not finite has been reported
        float fed = 0.0f;
        float raw = 0.0f;        // seen this frame
        float smoothed = 0.0f;   // seen this frame
    };

    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::string, Axis, std::less<>> axes_;
    FeedListener listener_;
    bool lockWanted_ = false;    // play asks for the lock
    bool buttonsShown_ = false;  // a screen with buttons was up after the last late updates
    ShownButtons shown_;         // asks it after every frame
};

/// One step of axis smoothing: from current toward raw by at most maxStep (>= 0), snapping to 0
/// first when raw has the opposite sign.
float SmoothAxis(float current, float raw, float maxStep);

}  // namespace engine
