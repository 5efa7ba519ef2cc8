// game/effects/scene3_movement.h: a wiggling line of the burst: drifts forward, faster and faster,
// with random wiggles.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class scene3_movement : public engine::Behaviour {
public:
    /// Push factor, growing every frame.
    float extra_force = 0.99f;

    /// Starts the line.
    void Start() override;
    /// Drifts forward, wiggling, once its kind's time has come.
    void Update() override;

    static void Describe(engine::TypeBuilder<scene3_movement>& t);

private:
    float t = 1.0f;                // Wiggle clock.
    engine::Vec3 start_rot{0.0f};  // Euler angles after the random start turn, degrees.
    float wiggle_x = 0.0f;         // Wiggle angle about x, degrees.
    float wiggle_y = 0.0f;         // Wiggle angle about y, degrees.
    float wiggle_z = 0.0f;         // Wiggle angle about z, degrees.
    float time_c = 0.0f;           // Time since start, seconds.
};

}  // namespace effects
