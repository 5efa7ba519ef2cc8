// game/effects/PanWM.h: the camera of the title scenes that pans with the mouse and shakes by
// shake_value at shake_speed.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class PanWM : public engine::Behaviour {
public:
    /// Shake strength, 0 for none; 1 when the comet hits.
    static float shake_value;
    /// Shake speed factor.
    static float shake_speed;

    static void Describe(engine::TypeBuilder<PanWM>& t);
};

}  // namespace effects
