// engine/render/LightSwitch.h: a light the player switches with a button, like the flashlight on
// the player's camera: each press of the named input button turns the Light on the same object
// off when it is on and on when it is off. The light's own enabled flag is the state, so a light
// that a scene file leaves disabled starts off, and game code that switches the light directly
// stays in step.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Switches its object's Light on each press of `button`.
class LightSwitch : public Behaviour {
public:
    /// The input button that switches the light (a name of the input layer).
    std::string button = "Toggle Flashlight";

    /// Says so in the log when the object has no Light to switch.
    void Start() override;
    /// Switches the light over in the frame the button goes down.
    void Update() override;
    /// Switches the light over now: off when it is on, on when it is off; nothing without a light.
    void Toggle();
    /// True when the object's Light is enabled.
    bool isOn() const;

    static void Describe(TypeBuilder<LightSwitch>& t);
};

}  // namespace engine
