// game/level/HRK_DialogCreator.h: a dialog of the horror kit: plays when it receives "Play".
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_DialogCreator : public engine::Behaviour {
public:
    /// Plays the dialog.
    void Play();

    static void Describe(engine::TypeBuilder<HRK_DialogCreator>& t);
};

}  // namespace level
