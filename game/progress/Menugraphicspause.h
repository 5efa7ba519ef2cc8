// game/progress/Menugraphicspause.h: the pause menu: graphics quality, continue, restart and quit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class Menugraphicspause : public engine::Behaviour {
public:
    /// The quality level (0..2) read at the last frame.
    int qualitylevel = 0;
    /// Check marks of the Low, Medium and High buttons.
    engine::Ref<engine::GameObject> check1;
    engine::Ref<engine::GameObject> check2;
    engine::Ref<engine::GameObject> check3;
    /// The quit confirmation panel.
    engine::Ref<engine::GameObject> noback;
    /// The main pause panel.
    engine::Ref<engine::GameObject> main;

    /// Opens on the main panel, whatever panel it was closed on (the pause key closes the menu
    /// from the quit question too).
    void OnEnable() override;
    /// Shows the check mark of the quality level in use (levels 0..2; others leave the marks).
    void Update() override;

    /// Low graphics quality (preset 0).
    void Low();
    /// Medium graphics quality (preset 1).
    void Medium();
    /// High graphics quality (preset 2).
    void High();
    /// Asks to confirm quitting.
    void Sure();
    /// Cancels quitting.
    void No();
    /// Quits to the main menu.
    void Yes();
    /// Closes the pause menu and lets time run.
    void Continue();
    /// Restarts the level.
    void Reset();

    static void Describe(engine::TypeBuilder<Menugraphicspause>& t);
};

}  // namespace progress
