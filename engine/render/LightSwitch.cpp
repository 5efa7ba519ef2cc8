/*
 * Flips the enabled flag of the Light on the same object when the button goes down. The light is
 * looked up on every call and not kept, so one added after Start is switched too.
 */
#include "engine/render/LightSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"

namespace engine {

void LightSwitch::Start() {
    if (gameObject().GetComponent<Light>() == nullptr) {
        Log::Warningf("the light switch on \"{}\" has no Light on its object to switch", gameObject().name());
    }
}

void LightSwitch::Update() {
    // Without a current input the frame passes with no switch.
    const Input* input = Input::Current();
    if (input != nullptr && input->GetButtonDown(button)) Toggle();
}

void LightSwitch::Toggle() {
    if (Light* light = gameObject().GetComponent<Light>()) light->SetEnabled(!light->enabled());
}

bool LightSwitch::isOn() const {
    const Light* light = gameObject().GetComponent<Light>();
    return light != nullptr && light->enabled();
}

void LightSwitch::Describe(TypeBuilder<LightSwitch>& t) {
    t.Name("LightSwitch").Field("button", &LightSwitch::button).Op("Toggle", &LightSwitch::Toggle);
}

}  // namespace engine
