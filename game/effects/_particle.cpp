// game/effects/_particle.cpp
#include "game/effects/_particle.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void _particle::Describe(engine::TypeBuilder<_particle>& t) {
    t.Name("_particle")
        .Field("_camera", &_particle::_camera)
        .Field("t", &_particle::t)
        .Field("t_blink", &_particle::t_blink)
        .Field("blink", &_particle::blink);
}

void _particle::Start() {
    // Find the camera, turn at random and hide the tint.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::_particle>();

namespace {
const engine::Registration<effects::_particle> registration;
}  // namespace
