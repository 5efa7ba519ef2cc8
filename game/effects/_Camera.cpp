// game/effects/_Camera.cpp
#include "game/effects/_Camera.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

float _Camera::angle = 0.0f;

void _Camera::Describe(engine::TypeBuilder<_Camera>& t) {
    t.Name("_Camera")
        .Unbuilt("Start")
        .State("tc", &_Camera::tc)
        .Field("delay", &_Camera::delay)
        .State("t", &_Camera::t)
        .State("st_pos", &_Camera::st_pos);
}

void _Camera::Start() {
    // Find "tc", look at it and remember the start position.
}

// Puts the statics back to their initial values (tests; the game never resets them).
void Reset_CameraStatics() {
    _Camera::angle = 0.0f;
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::_Camera>();

namespace {
const engine::Registration<effects::_Camera> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::Reset_CameraStatics), true);
}  // namespace
