// game/level/HRK_PlayDialogOnInteract.h: starts a dialog when the player talks to its object,
// unless one is showing.
#pragma once

#include "engine/core/Component.h"
#include "game/level/HRK_DialogCreator.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_PlayDialogOnInteract : public engine::Behaviour {
public:
    /// The dialog to play.
    engine::Ref<HRK_DialogCreator> dialog;

    /// Plays the dialog when none is showing.
    void Talk();

    static void Describe(engine::TypeBuilder<HRK_PlayDialogOnInteract>& t);
};

}  // namespace level
