// game/level/HotelController.h: the switch of the bloom post-effect (from a user-interface button).
#pragma once

#include "engine/core/Component.h"
#include "game/effects/BloomEffect.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HotelController : public engine::Behaviour {
public:
    /// The bloom post-effect on the camera.
    engine::Ref<effects::BloomEffect> myBloomScript;

    /// Inverts the enabled state of the bloom.
    void SwitchBloom();

    static void Describe(engine::TypeBuilder<HotelController>& t);
};

}  // namespace level
