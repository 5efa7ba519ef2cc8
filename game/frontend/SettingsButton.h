// game/frontend/SettingsButton.h: the "设置" button of the main menu and the pause menu: asks the
// device to open its settings screen (volumes, controls, view), which the device draws itself.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class SettingsButton : public engine::Behaviour {
public:
    /// Asks the device for its settings screen (engine::Platform::OpenSettings).
    void OpenSettings();

    static void Describe(engine::TypeBuilder<SettingsButton>& t);
};

}  // namespace frontend
