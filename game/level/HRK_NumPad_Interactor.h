// game/level/HRK_NumPad_Interactor.h: the keypad's controller: holds the right code and opens what
// the keypad guards: an object it shows (a safe's contents, a way through) and an operation it
// calls on another object (a door's, the television's way back), each optional.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_NumPad_Interactor : public engine::Behaviour {
public:
    /// The right code.
    std::string codeToCheck;
    /// Switched on when the right code is entered (empty: nothing shown).
    engine::Ref<engine::GameObject> guardedObject;
    /// Receives guardedMessage when the right code is entered (empty: no call).
    engine::Ref<engine::GameObject> guardedReceiver;
    /// The operation called on guardedReceiver's components ("" calls nothing).
    std::string guardedMessage;
    /// Times the right code was entered in this level.
    int timesOpened = 0;

    /// The right code was entered: opens what the keypad guards.
    void DoneCode();

    static void Describe(engine::TypeBuilder<HRK_NumPad_Interactor>& t);
};

}  // namespace level
