#include "app/desktop/KeyMap.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

// The README's "Playing on the desktop" section lists these; keep the two in step. Only inputs
// the game acts on are bound: a key that did nothing would only puzzle the player.
constexpr std::array kKeys{
    // Walking: WASD and the arrow keys hold the direction buttons.
    KeyBinding{SDL_SCANCODE_W, "Forward"},
    KeyBinding{SDL_SCANCODE_UP, "Forward"},
    KeyBinding{SDL_SCANCODE_S, "Back"},
    KeyBinding{SDL_SCANCODE_DOWN, "Back"},
    KeyBinding{SDL_SCANCODE_A, "Left"},
    KeyBinding{SDL_SCANCODE_LEFT, "Left"},
    KeyBinding{SDL_SCANCODE_D, "Right"},
    KeyBinding{SDL_SCANCODE_RIGHT, "Right"},
    // Posture and movement.
    KeyBinding{SDL_SCANCODE_SPACE, "Jump"},
    KeyBinding{SDL_SCANCODE_C, "Crouch"},
    KeyBinding{SDL_SCANCODE_LCTRL, "Crouch"},
    KeyBinding{SDL_SCANCODE_Z, "Prone"},
    KeyBinding{SDL_SCANCODE_LSHIFT, "Sprint"},
    KeyBinding{SDL_SCANCODE_Q, "Lean Left"},
    KeyBinding{SDL_SCANCODE_X, "Lean Right"},
    // The weapon in hand.
    KeyBinding{SDL_SCANCODE_R, "Reload"},
    KeyBinding{SDL_SCANCODE_B, "Fire Mode"},
    // The world and the view.
    KeyBinding{SDL_SCANCODE_F, "Toggle Flashlight"},
    KeyBinding{SDL_SCANCODE_E, "Use"},
    // Weapons: the number keys pick a weapon by its number, the brackets (and the wheel) go to
    // the previous and next one, H empties the hands, T drops the weapon held, N picks the next
    // grenade.
    KeyBinding{SDL_SCANCODE_1, "Select Weapon 1"},
    KeyBinding{SDL_SCANCODE_2, "Select Weapon 2"},
    KeyBinding{SDL_SCANCODE_3, "Select Weapon 3"},
    KeyBinding{SDL_SCANCODE_4, "Select Weapon 4"},
    KeyBinding{SDL_SCANCODE_5, "Select Weapon 5"},
    KeyBinding{SDL_SCANCODE_6, "Select Weapon 6"},
    KeyBinding{SDL_SCANCODE_7, "Select Weapon 7"},
    KeyBinding{SDL_SCANCODE_8, "Select Weapon 8"},
    KeyBinding{SDL_SCANCODE_9, "Select Weapon 9"},
    KeyBinding{SDL_SCANCODE_LEFTBRACKET, "Select Previous Weapon"},
    KeyBinding{SDL_SCANCODE_RIGHTBRACKET, "Select Next Weapon"},
    KeyBinding{SDL_SCANCODE_H, "Holster Weapon"},
    KeyBinding{SDL_SCANCODE_T, "Drop Weapon"},
    KeyBinding{SDL_SCANCODE_N, "Select Next Grenade"},
    // The weapon panel (its buttons want the cursor: the panel frees it while it is up).
    KeyBinding{SDL_SCANCODE_TAB, "Weapon Panel"},
    // Weapons: the offhand strike and the offhand grenade (held to draw, let go to throw).
    KeyBinding{SDL_SCANCODE_V, "Melee Attack"},
    KeyBinding{SDL_SCANCODE_G, "Throw Grenade"},
    KeyBinding{SDL_SCANCODE_L, "Night Vision"},
    // Menus.
    KeyBinding{SDL_SCANCODE_ESCAPE, "Pause"},
    KeyBinding{SDL_SCANCODE_P, "Pause"},
};

constexpr std::array kPadButtons{
    PadButtonBinding{SDL_CONTROLLER_BUTTON_A, "Jump"},
    PadButtonBinding{SDL_CONTROLLER_BUTTON_B, "Crouch"},
    PadButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSTICK, "Sprint"},
    PadButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Toggle Flashlight"},
    PadButtonBinding{SDL_CONTROLLER_BUTTON_X, "Use"},
    PadButtonBinding{SDL_CONTROLLER_BUTTON_START, "Pause"},
};

// Triggers pull "Xbox R/L Trigger", which the game reads as fire and sights.
constexpr std::array kPadAxes{
    PadAxisBinding{SDL_CONTROLLER_AXIS_LEFTX, "Joystick Move X", false},
    PadAxisBinding{SDL_CONTROLLER_AXIS_LEFTY, "Joystick Move Y", true},
    PadAxisBinding{SDL_CONTROLLER_AXIS_RIGHTX, "Joystick Look X", false},
    PadAxisBinding{SDL_CONTROLLER_AXIS_RIGHTY, "Joystick Look Y", true},
    PadAxisBinding{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Xbox R Trigger", false},
    PadAxisBinding{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Xbox L Trigger", false},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kKeys; }
std::span<const PadButtonBinding> PadButtonBindings() { return kPadButtons; }
std::span<const PadAxisBinding> PadAxisBindings() { return kPadAxes; }

std::optional<std::string_view> ButtonForKey(SDL_Scancode key) {
    const auto it = std::find_if(kKeys.begin(), kKeys.end(), [key](const KeyBinding& b) { return b.key == key; });
    if (it == kKeys.end()) return std::nullopt;
    return it->name;
}

std::optional<std::string_view> ButtonForMouse(Uint8 mouseButton) {
    switch (mouseButton) {
        case SDL_BUTTON_LEFT: return "Fire";
        case SDL_BUTTON_RIGHT: return "Zoom";
        case SDL_BUTTON_MIDDLE: return "Melee Attack";
        default: return std::nullopt;
    }
}

std::optional<std::string_view> ButtonForPad(SDL_GameControllerButton button) {
    const auto it = std::find_if(kPadButtons.begin(), kPadButtons.end(),
                                 [button](const PadButtonBinding& b) { return b.button == button; });
    if (it == kPadButtons.end()) return std::nullopt;
    return it->name;
}

std::optional<DpadStep> PadDpadAxis(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return DpadStep{"Xbox Dpad X", 1};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return DpadStep{"Xbox Dpad X", -1};
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return DpadStep{"Xbox Dpad Y", 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return DpadStep{"Xbox Dpad Y", -1};
        default: return std::nullopt;
    }
}

float PadAxisValue(const PadAxisBinding& binding, Sint16 raw) {
    // SDL's range is asymmetric (-32768..32767): divide by 32767 and clamp, so that both ends
    // read exactly ±1.
    float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (binding.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || binding.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        value = std::max(value, 0.0f);
    }
    return binding.invert ? -value : value;
}

}  // namespace desktop
