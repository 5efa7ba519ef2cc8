// game/level/nightvision.h: the night-vision switch: each enabling trades the flashlight for a
// green, grainy view, or back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class nightvision : public engine::Behaviour {
public:
    /// Strength of the green laid over the view while night vision is on (0..1).
    static constexpr float kTintStrength = 0.35f;
    /// Film grain over the view while night vision is on (0..1).
    static constexpr float kGrainAmount = 0.45f;

    /// The player's flashlight.
    engine::Ref<engine::GameObject> flashlight;
    /// The camera object with the film grain effect.
    engine::Ref<engine::GameObject> noise;
    /// Switched on while night vision is on.
    engine::Ref<engine::GameObject> noiseclick;

    /// Toggles between flashlight and night vision, then switches itself off.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<nightvision>& t);

private:
    void SetView(bool nightVision) const;
};

}  // namespace level
