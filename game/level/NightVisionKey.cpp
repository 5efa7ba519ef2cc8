// game/level/NightVisionKey.cpp
#include "game/level/NightVisionKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/level/nightvision.h"

namespace level {

// Polls the "Night Vision" button every frame and enables the nightvision component beside it.
void NightVisionKey::Describe(engine::TypeBuilder<NightVisionKey>& t) { t.Name("NightVisionKey"); }

void NightVisionKey::Update() {
    const engine::Input* input = engine::Input::Current();
    if (input == nullptr || !input->GetButtonDown("Night Vision")) return;
    // This only ever enables: a press while the component is already enabled asks for the state it
    // has, and does not turn it off.
    if (auto* vision = gameObject().GetComponent<nightvision>()) vision->SetEnabled(true);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::NightVisionKey>();

namespace {
const engine::Registration<level::NightVisionKey> registration;
}  // namespace
