// game/level/HRK_PlayDialogOnStart.h: plays a dialog when its object starts.
#pragma once

#include "engine/core/Component.h"
#include "game/level/HRK_DialogCreator.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_PlayDialogOnStart : public engine::Behaviour {
public:
    /// The dialog to play.
    engine::Ref<HRK_DialogCreator> dialog;

    /// Plays the dialog.
    void Start() override;

    static void Describe(engine::TypeBuilder<HRK_PlayDialogOnStart>& t);
};

}  // namespace level
