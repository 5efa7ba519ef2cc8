// game/effects/BloomEffect.h: the bloom post-effect on a camera; the game only switches it on and
// off.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class BloomEffect : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<BloomEffect>& t);
};

}  // namespace effects
