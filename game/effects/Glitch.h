// game/effects/Glitch.h: the glitch controller: switches the camera's glitch effect and its sound
// on and off with itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class Glitch : public engine::Behaviour {
public:
    /// The camera object carrying the GlitchEffect.
    engine::Ref<engine::GameObject> glitchobject;
    /// Carries the glitch audio source.
    engine::Ref<engine::GameObject> glitchsound;

    /// Starts the glitch and its sound.
    void OnEnable() override;
    /// Stops the glitch and its sound.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<Glitch>& t);
};

}  // namespace effects
