// game/effects/FilmGrainEffect.h: the film grain and scratch post-effect on a camera (the
// night-vision look); the game only switches it on and off.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class FilmGrainEffect : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FilmGrainEffect>& t);
};

}  // namespace effects
