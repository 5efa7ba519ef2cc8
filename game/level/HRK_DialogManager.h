// game/level/HRK_DialogManager.h: the horror kit's dialog state: whether a dialog is showing and
// which one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_DialogManager : public engine::Behaviour {
public:
    /// True while a dialog is showing.
    static bool isEnabled;
    /// The object that started the current dialog.
    static engine::Ref<engine::GameObject> currentDialog;

    static void Describe(engine::TypeBuilder<HRK_DialogManager>& t);
};

}  // namespace level
