// game/effects/_Camera.h: the camera orbiting the text marker "tc" after delay seconds; its turn is
// read by the growing text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class _Camera : public engine::Behaviour {
public:
    /// How far the camera has turned, degrees (0..180).
    static float angle;

    /// The object named "tc", looked up at start.
    engine::Ref<engine::GameObject> tc;
    /// Seconds before the orbit begins.
    float delay = 2.0f;

    /// Aims at the marker.
    void Start() override;
    /// Drifts in, keeps aiming at the marker and, after delay, orbits it.
    void Update() override;
    /// The "MENU" button: back to the first scene, the orbit undone.
    void OnGUI() override;

    static void Describe(engine::TypeBuilder<_Camera>& t);

private:
    float t = 0.0f;             // Time since start, seconds.
    engine::Vec3 st_pos{0.0f};  // Start position.
};

}  // namespace effects
