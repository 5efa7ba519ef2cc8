/*
 * Window events are folded into stored state between frames, and Feed writes that state to the
 * input module. OnEvent and MouseButton record which physical controls hold each button name, the
 * latest stick and trigger values, the direction-pad steps and the summed mouse motion. Feed must
 * run after the frame's events, since it sends the mouse sums and then zeroes them, while held
 * controls and stick values carry over.
 */
#include "app/desktop/InputFeeder.h"

#include <algorithm>

#include "app/desktop/KeyMap.h"
#include "engine/input/Input.h"

namespace desktop {

void InputFeeder::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat != 0) return;  // the key is still held; nothing changed
            const SDL_Scancode key = event.key.keysym.scancode;
            if (const auto name = keys_.ButtonFor(key)) {
                Hold(*name, {Kind::Key, static_cast<int>(key)}, event.type == SDL_KEYDOWN);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            // Several motion events can arrive in one frame, so they add up here until Feed sends
            // the sum.
            mouseX_ += static_cast<float>(event.motion.xrel);
            mouseY_ += static_cast<float>(event.motion.yrel);
            return;
        case SDL_MOUSEWHEEL: {
            // A "flipped" wheel reports the other way round; the game wants up positive.
            const float notches = event.wheel.preciseY;
            wheel_ += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (const auto step = PadDpadAxis(button)) {
                if (down) {
                    // The set can keep string views because PadDpadAxis returns string literals,
                    // which outlive it.
                    dpad_.insert({step->axis, step->sign});
                } else {
                    dpad_.erase({step->axis, step->sign});
                }
            } else if (const auto name = ButtonForPad(button)) {
                Hold(*name, {Kind::Pad, static_cast<int>(button)}, down);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            for (const PadAxisBinding& binding : PadAxisBindings()) {
                if (binding.axis == event.caxis.axis) {
                    // Overwritten, not summed: a stick reports its position, which stays valid
                    // until its next event.
                    axes_[std::string(binding.name)] = PadAxisValue(binding, event.caxis.value);
                }
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A pad pulled out mid-game leaves nothing pushed.
            for (auto& [name, value] : axes_) value = 0.0f;
            dpad_.clear();
            for (auto& [name, controls] : held_) std::erase_if(controls, [](const Control& c) { return c.first == Kind::Pad; });
            return;
        default:
            return;
    }
}

void InputFeeder::MouseButton(Uint8 button, bool down) {
    if (const auto name = ButtonForMouse(button)) Hold(*name, {Kind::Mouse, button}, down);
}

void InputFeeder::ReleaseAll() {
    // The names stay with empty sets, so the next Feed still reports each of these buttons as not
    // held.
    for (auto& [name, controls] : held_) controls.clear();
    for (auto& [name, value] : axes_) value = 0.0f;
    dpad_.clear();
    mouseX_ = mouseY_ = wheel_ = 0.0f;
}

void InputFeeder::Hold(std::string_view name, Control control, bool down) {
    auto it = held_.find(name);
    // A name enters the map on its first event and is never taken out, so Feed goes on reporting
    // it after release.
    if (it == held_.end()) it = held_.emplace(std::string(name), std::set<Control>{}).first;
    if (down) {
        it->second.insert(control);
    } else {
        it->second.erase(control);
    }
}

bool InputFeeder::Held(std::string_view name) const {
    const auto it = held_.find(name);
    return it != held_.end() && !it->second.empty();
}

void InputFeeder::UseKeys(PlayerKeys keys) {
    // This has to happen before the table changes: a later key-up is looked up in the new table,
    // so a key moved to another button would never release its old one.
    for (auto& [name, controls] : held_) std::erase_if(controls, [](const Control& c) { return c.first == Kind::Key; });
    keys_ = std::move(keys);
}

void InputFeeder::SetLook(float sensitivity, bool invert) {
    // Zero, a negative value or NaN fails the comparison and gives the neutral factor 1.
    sensitivity_ = sensitivity > 0.0f ? sensitivity : 1.0f;
    invert_ = invert;
}

void InputFeeder::FeedAxis(engine::Input& input, std::string_view name, float value) const {
    if (!leftAlone_.contains(name)) input.SetAxis(name, value);
}

void InputFeeder::Feed(engine::Input& input) {
    // A free cursor belongs to the screen's buttons: the mouse neither turns the view nor fires.
    const bool pointing = !input.cursorLocked();
    const float upward = invert_ ? -1.0f : 1.0f;
    for (const auto& [name, controls] : held_) {
        // Mouse controls are skipped here but stay in the set, so Held still counts them, and one
        // still down counts again once the cursor locks.
        const bool held = std::any_of(controls.begin(), controls.end(),
                                      [pointing](const Control& c) { return !pointing || c.first != Kind::Mouse; });
        input.SetButton(name, held);
    }
    // PadAxisValue has already made up positive, so this applies just the player's inverted look.
    for (const auto& [name, value] : axes_) FeedAxis(input, name, name == "Joystick Look Y" ? upward * value : value);
    for (const std::string_view axis : {std::string_view("Xbox Dpad X"), std::string_view("Xbox Dpad Y")}) {
        // Opposite steps cancel: left and right together give 1 - 1 = 0.
        const int value = static_cast<int>(dpad_.count({axis, 1})) - static_cast<int>(dpad_.count({axis, -1}));
        FeedAxis(input, axis, static_cast<float>(value));
    }
    const float mouse = pointing ? 0.0f : 1.0f;
    FeedAxis(input, "Mouse X", mouse * mouseX_ * kMouseAxisPerPixel * sensitivity_);
    // SDL counts downward motion as positive, hence the minus: 10 pixels down at sensitivity 1
    // give -1.0, or +1.0 with inverted look.
    FeedAxis(input, "Mouse Y", mouse * -mouseY_ * kMouseAxisPerPixel * sensitivity_ * upward);
    FeedAxis(input, "Mouse Scroll Wheel", mouse * wheel_ * kWheelAxisPerNotch);
    // Cleared even when the cursor is free or a script has the axes, so that motion from that time
    // does not turn the view in one jump later.
    mouseX_ = mouseY_ = wheel_ = 0.0f;
}

}  // namespace desktop
