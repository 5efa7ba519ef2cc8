// game/level/HRK_NumPad_Interactor.h: the keypad's controller: holds the right code and opens what
// the keypad guards.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_NumPad_Interactor : public engine::Behaviour {
public:
    /// The right code.
    std::string codeToCheck;

    /// The right code was entered: opens what the keypad guards.
    void DoneCode();

    static void Describe(engine::TypeBuilder<HRK_NumPad_Interactor>& t);
};

}  // namespace level
