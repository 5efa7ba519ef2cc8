// game/effects/movement.h: the comet: flies along, swings and glows; passing through the text
// lights it and shakes the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class movement : public engine::Behaviour {
public:
    /// Push factor, raised while inside the text.
    float extra_force = 1.0f;
    /// The comet's lens flare.
    engine::Ref<engine::LensFlare> lf;

    /// Remembers the comet's starting angles.
    void Start() override;
    /// Flies on, swings, glows and, once past the text, lets the camera's shake die down.
    void Update() override;
    /// The comet reaches the text.
    void OnTriggerEnter(engine::Collider& other) override;
    /// The comet passes through the text.
    void OnTriggerStay(engine::Collider& other) override;
    /// The comet leaves the text.
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<movement>& t);

private:
    float t = 1.0f;                // Swing clock.
    engine::Vec3 start_rot{0.0f};  // Euler angles at start, degrees.
    bool coll = false;             // Set once the comet has left the text.
};

}  // namespace effects
