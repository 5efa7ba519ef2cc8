// game/player/WeaponPivot.h: the pivot the weapon turns about in dead-zone aiming.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class WeaponPivot : public engine::Behaviour {
public:
    /// Aiming through the sights in dead-zone mode.
    bool deadzoneZooming = false;

    static void Describe(engine::TypeBuilder<WeaponPivot>& t);
};

}  // namespace player
