// app/desktop/InputFeeder.h: turns the window's keyboard, mouse and game-pad events into the
// named buttons and axes of the game's input module, once per frame (KeyMap.h says which control
// feeds which name).
//
// A button is held while any of its controls is held (W and the up arrow both hold "Forward";
// letting go of one keeps it held). Mouse motion and the wheel are per-frame amounts: what moved
// since the last frame, 0 in a frame without motion. Stick and trigger values hold until the pad
// reports a new one.
//
// While the cursor is free (a screen with buttons is up, or play does not ask for the lock) the
// mouse is the pointer: its motion and wheel feed nothing and its buttons hold nothing, so that
// moving to a button does not turn the view and a click beside one does not fire.
//
// The player's settings change three things here: the keys (PlayerKeys: KeyMap's table with the
// player's own keys), the mouse's look speed (a factor on "Mouse X/Y") and inverted look ("Mouse
// Y" and "Joystick Look Y" turned round). Axes a script feeds are left to the script while it
// plays (LeaveAxes), so a scripted look is not undone by a mouse that happens to move.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "app/desktop/PlayerKeys.h"

namespace engine {
class Input;
}

namespace desktop {

/// Collects the controls' state between frames and feeds it to the input module.
class InputFeeder {
public:
    /// Takes a keyboard, mouse-motion, wheel or game-pad event (others are ignored). Mouse
    /// buttons are not taken here: the front end first offers a click to the UI (MouseButton).
    void OnEvent(const SDL_Event& event);
    /// A mouse button went down or up outside the UI; a release without a press is ignored.
    void MouseButton(Uint8 button, bool down);
    /// Lets go of every control (the window lost focus: no key stays stuck).
    void ReleaseAll();

    /// Feeds this frame's state into the input module (the mouse only while the cursor is
    /// locked) and starts a new frame of motion.
    void Feed(engine::Input& input);

    /// Whether a named button is held by some control now (before feeding).
    bool Held(std::string_view name) const;

    /// The keys to read (every key held is let go first, so none stays stuck on its old button).
    void UseKeys(PlayerKeys keys);
    /// The mouse's look speed (a factor, > 0) and whether up and down look the other way.
    void SetLook(float sensitivity, bool invert);
    /// Axes the feeder leaves alone (a script feeds them); empty: it feeds them all.
    void LeaveAxes(std::set<std::string, std::less<>> names) { leftAlone_ = std::move(names); }

private:
    // A control that holds a button: its kind and its code within the kind.
    enum class Kind { Key, Mouse, Pad };
    using Control = std::pair<Kind, int>;

    void Hold(std::string_view name, Control control, bool down);
    void FeedAxis(engine::Input& input, std::string_view name, float value) const;

    std::map<std::string, std::set<Control>, std::less<>> held_;  // by button name
    std::map<std::string, float, std::less<>> axes_;               // stick, trigger and pad values
    std::set<std::pair<std::string_view, int>> dpad_;              // direction-pad steps held
    float mouseX_ = 0.0f;  // pixels moved since the last frame, right positive
    float mouseY_ = 0.0f;  // pixels moved since the last frame, down positive (SDL's way)
    float wheel_ = 0.0f;   // notches since the last frame, up positive
    PlayerKeys keys_;
    float sensitivity_ = 1.0f;
    bool invert_ = false;
    std::set<std::string, std::less<>> leftAlone_;
};

}  // namespace desktop
