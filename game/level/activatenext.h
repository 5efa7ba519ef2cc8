// game/level/activatenext.h: a button that becomes usable one second after it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class activatenext : public engine::Behaviour {
public:
    /// Starts the one-second delay each time the button is shown.
    void OnEnable() override;

    /// Waits 1 s, then makes the button on this object interactable.
    engine::Routine delay();

    static void Describe(engine::TypeBuilder<activatenext>& t);
};

}  // namespace level
