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
    /// The player's flashlight.
    engine::Ref<engine::GameObject> flashlight;
    /// The camera object with the film grain effect.
    engine::Ref<engine::GameObject> noise;
    /// Switched on while night vision is on.
    engine::Ref<engine::GameObject> noiseclick;

    /// Toggles between flashlight and night vision, then switches itself off.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<nightvision>& t);
};

}  // namespace level
