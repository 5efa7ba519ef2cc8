// game/frontend/wave.h: a zombie or robot wave object of a level, kept active only when its enemy
// type is chosen (or forced on by survival).
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class wave : public engine::Behaviour {
public:
    /// False for a zombie wave object, true for a robot wave object.
    bool robot = false;

    /// Switches its object off unless its enemy type is on.
    void Awake() override;

    static void Describe(engine::TypeBuilder<wave>& t);
};

}  // namespace frontend
