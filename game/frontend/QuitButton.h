// game/frontend/QuitButton.h: the "退出游戏" button of the main menu. Only a device that can end
// the game by itself shows it (a desktop window); on a phone, where the system closes apps, and
// in a headless run, the button's object switches itself off as it comes alive.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class QuitButton : public engine::Behaviour {
public:
    /// Hides the button's object when the device cannot quit (engine::Platform::canQuit).
    void Awake() override;
    /// Ends the game (engine::Platform::Quit).
    void Quit();

    static void Describe(engine::TypeBuilder<QuitButton>& t);
};

}  // namespace frontend
