// game/player/HorizontalBob.h: the sideways head bob of the first-person view while walking.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class HorizontalBob : public engine::Behaviour {
public:
    /// Current sideways bob offset, damped, -1..1; the weapon roll reads it.
    float dampOrg = 0.0f;

    static void Describe(engine::TypeBuilder<HorizontalBob>& t);
};

}  // namespace player
