// game/weapons/WeaponPanelKey.cpp
#include "game/weapons/WeaponPanelKey.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"

namespace weapons {

void WeaponPanelKey::Describe(engine::TypeBuilder<WeaponPanelKey>& t) {
    t.Name("WeaponPanelKey")
        .Field("panel", &WeaponPanelKey::panel)
        .Field("button", &WeaponPanelKey::button)
        .Op("TogglePanel", &WeaponPanelKey::TogglePanel);
}

void WeaponPanelKey::Update() {
    const engine::Input* input = engine::Input::Current();
    // Without an input or with the clock stopped the frame ends here, so a press made at a
    // timeScale of 0 is dropped and not kept for later.
    if (input == nullptr || world().time().timeScale <= 0.0f) return;
    if (input->GetButtonDown(button)) TogglePanel();
}

void WeaponPanelKey::TogglePanel() {
    // The panel's own active flag is the only record of its state, so nothing here can fall out of
    // step with it; with an empty handle the call does nothing.
    if (engine::GameObject* shown = panel.get()) shown->SetActive(!shown->activeSelf());
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::WeaponPanelKey>();
namespace { const engine::Registration<weapons::WeaponPanelKey> registration; }
