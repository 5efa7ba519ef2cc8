// game/effects/PanWM.h: the camera of the title scenes that pans with the mouse and shakes by
// shake_value at shake_speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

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

    /// Remembers where the camera stands.
    void Start() override;
    /// Shakes the camera about that spot by shake_value (0.1 m at 1), shake_speed times as fast.
    void Update() override;

    static void Describe(engine::TypeBuilder<PanWM>& t);

private:
    engine::Vec3 home_{0.0f};  // Where the camera stands, world metres.
    float clock_ = 0.0f;       // Shake clock, seconds times shake_speed.
};

}  // namespace effects
