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
    /// Times this dialog was played.
    int timesPlayed = 0;

    /// Plays the dialog: it shows, and the dialog manager knows a dialog is up.
    void Play();
    /// Closes the dialog: none is up any more.
    void Close();

    static void Describe(engine::TypeBuilder<HRK_DialogCreator>& t);
};

}  // namespace level
