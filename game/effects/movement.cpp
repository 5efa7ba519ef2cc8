// game/effects/movement.cpp
#include "game/effects/movement.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void movement::Describe(engine::TypeBuilder<movement>& t) {
    t.Name("movement")
        .Unbuilt("OnTriggerEnter")
        .Unbuilt("OnTriggerStay")
        .Unbuilt("OnTriggerExit")
        .State("t", &movement::t)
        .State("start_rot", &movement::start_rot)
        .State("extra_force", &movement::extra_force)
        .State("coll", &movement::coll)
        .Field("lf", &movement::lf);
}

void movement::OnTriggerEnter(engine::Collider& /*other*/) {
    // Shake the camera and warm the flare colour.
}

void movement::OnTriggerStay(engine::Collider& /*other*/) {
    // Raise the text's alpha, brighten the flare, push harder.
}

void movement::OnTriggerExit(engine::Collider& /*other*/) {
    // Mark the pass and cool the flare colour.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::movement>();

namespace {
const engine::Registration<effects::movement> registration;
}  // namespace
