// game/effects/_particle.cpp
#include "game/effects/_particle.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void _particle::Describe(engine::TypeBuilder<_particle>& t) {
    t.Name("_particle")
        .Unbuilt("Start")
        .State("_camera", &_particle::_camera)
        .State("t", &_particle::t)
        .State("t_blink", &_particle::t_blink)
        .State("blink", &_particle::blink);
}

void _particle::Start() {
    // Find the camera, turn at random and hide the tint.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::_particle>();

namespace {
const engine::Registration<effects::_particle> registration;
}  // namespace
