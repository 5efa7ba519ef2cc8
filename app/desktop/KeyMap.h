// app/desktop/KeyMap.h: which keyboard key, mouse button and game-pad control feeds which named
// input of the game. The tables are plain data so that the README's controls list, the tests and
// the front end read the same bindings.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <SDL.h>

namespace desktop {

/// One key held down holds one named button.
struct KeyBinding {
    SDL_Scancode key;       ///< the physical key (layout independent: W is where W is on QWERTY)
    std::string_view name;  ///< the input button it holds
};

/// One game-pad button held down holds one named button.
struct PadButtonBinding {
    SDL_GameControllerButton button;
    std::string_view name;
};

/// A game-pad axis feeding a named axis.
struct PadAxisBinding {
    SDL_GameControllerAxis axis;
    std::string_view name;  ///< the input axis it feeds
    bool invert;            ///< SDL's sticks read +1 downwards; the game's "up" is +1
};

/// Every keyboard binding (several keys may hold the same button).
std::span<const KeyBinding> KeyBindings();
/// Every game-pad button binding (the direction pad is not here: it feeds "Xbox Dpad X/Y").
std::span<const PadButtonBinding> PadButtonBindings();
/// Every game-pad axis binding (sticks -1..1, triggers 0..1).
std::span<const PadAxisBinding> PadAxisBindings();

/// The button a key holds, or none for an unbound key.
std::optional<std::string_view> ButtonForKey(SDL_Scancode key);
/// The button a mouse button holds (left "Fire", right "Zoom"), or none.
std::optional<std::string_view> ButtonForMouse(Uint8 mouseButton);
/// The button a game-pad button holds, or none (the direction pad has none: see PadDpadAxis).
std::optional<std::string_view> ButtonForPad(SDL_GameControllerButton button);

/// A direction-pad button as a step of the "Xbox Dpad X" or "Xbox Dpad Y" axis.
struct DpadStep {
    std::string_view axis;  ///< "Xbox Dpad X" or "Xbox Dpad Y"
    int sign;               ///< +1 right or up, -1 left or down
};
/// The axis step of a direction-pad button, or none for the other buttons.
std::optional<DpadStep> PadDpadAxis(SDL_GameControllerButton button);

/// An SDL axis reading (-32768..32767) as the game's value: -1..1 for sticks (inverted where
/// the binding says so), 0..1 for triggers.
float PadAxisValue(const PadAxisBinding& binding, Sint16 raw);

/// Mouse motion in pixels to the "Mouse X" / "Mouse Y" axes: units per pixel (mouse Y: upward
/// motion is positive).
inline constexpr float kMouseAxisPerPixel = 0.1f;
/// One notch of the mouse wheel on the "Mouse Scroll Wheel" axis (up positive).
inline constexpr float kWheelAxisPerNotch = 0.1f;

}  // namespace desktop
