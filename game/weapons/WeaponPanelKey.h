// game/weapons/WeaponPanelKey.h: shows and hides the in-level weapon panel on its input. On a
// keyboard the panel's buttons want the pointer, so the panel stays down until asked for; while
// it is up the game frees the cursor (as for any screen with buttons) and the mouse clicks it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class WeaponPanelKey : public engine::Behaviour {
public:
    /// The panel: the weapon buttons with their video locks and the unlock-all button.
    engine::Ref<engine::GameObject> panel;
    /// The input button that shows or hides it.
    std::string button = "Weapon Panel";

    /// A press of the button flips the panel, while the game runs (not while it is paused).
    void Update() override;
    /// Shows the panel when it is hidden, hides it when it is shown.
    void TogglePanel();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<WeaponPanelKey>& t);
};

}  // namespace weapons
