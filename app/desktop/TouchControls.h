// app/desktop/TouchControls.h: the on-screen controls of `--touch`, as the phone shows them: a move
// stick at the bottom left ("Joystick Move X/Y"), a look area over the rest of the screen (a drag
// turns the view as the mouse does, "Mouse X/Y"), and buttons for fire, the sights, jump, crouch,
// reload, the weapon panel and pause, each holding its input button while a finger is on it. A
// touch screen's fingers or the mouse (one finger) drive them. They are up only while play has
// the view (the game asks for the cursor locked and no screen of buttons is up); otherwise a
// finger is a tap on the UI.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Input;
}

namespace desktop {

class OverlayPainter;

/// One on-screen button: a square around its centre, in window pixels.
struct TouchButton {
    std::string name;   ///< the input button it holds
    std::string label;  ///< what it shows
    engine::Vec2 centre{0.0f};
    float half = 0.0f;  ///< half its side
    bool Contains(engine::Vec2 p) const;
};

/// The controls and the fingers on them.
class TouchControls {
public:
    /// Lays the controls out for a window of this size (pixels); fingers keep their controls.
    void LayOut(int width, int height);
    /// Shows or hides the controls; hiding lets go of every finger and control.
    void Show(bool shown);
    bool shown() const { return shown_; }

    /// A finger went down at a window point; true when a control took it (false: hidden, or
    /// no control there and not in the look area).
    bool Down(std::int64_t finger, engine::Vec2 point);
    /// A finger moved to a window point.
    void Move(std::int64_t finger, engine::Vec2 point);
    /// A finger was lifted.
    void Up(std::int64_t finger);

    /// Feeds this frame's stick, look and buttons to the input (after the window's own controls,
    /// so that a finger on a button holds it) and starts a new frame of look motion.
    void Feed(engine::Input& input, float lookSensitivity);

    /// Draws the controls (when shown), the pressed ones lit.
    void Paint(OverlayPainter& painter) const;

    const std::vector<TouchButton>& buttons() const { return buttons_; }
    engine::Vec2 stickCentre() const { return stickCentre_; }
    float stickRadius() const { return stickRadius_; }

private:
    enum class Role { Stick, Look, Button };
    struct Finger {
        Role role = Role::Look;
        std::size_t button = 0;     // Button: which
        engine::Vec2 last{0.0f};    // Look: where it was at the last move
        engine::Vec2 at{0.0f};      // Stick: where it is
    };

    bool Held(std::size_t button) const;

    bool shown_ = false;
    engine::Vec2 stickCentre_{0.0f};
    float stickRadius_ = 0.0f;
    std::vector<TouchButton> buttons_;
    std::map<std::int64_t, Finger> fingers_;
    engine::Vec2 look_{0.0f};                 // look motion since the last feed, pixels
    std::map<std::string, bool> fedButtons_;  // what the last feed held
};

}  // namespace desktop
