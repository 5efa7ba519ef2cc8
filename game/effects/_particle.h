// game/effects/_particle.h: a spark that faces the camera, fades in, blinks three times and
// disappears.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class _particle : public engine::Behaviour {
public:
    /// The object named "Main Camera", looked up at start.
    engine::Ref<engine::GameObject> _camera;

    /// Starts the spark.
    void Start() override;
    /// Fades in facing the camera, then blinks three times and goes.
    void Update() override;

    static void Describe(engine::TypeBuilder<_particle>& t);

private:
    float t = 0.0f;        // Age, seconds.
    float t_blink = 0.0f;  // Time since the last blink toggle, seconds.
    int blink = 1;         // Blink counter; the spark goes after the third.
};

}  // namespace effects
