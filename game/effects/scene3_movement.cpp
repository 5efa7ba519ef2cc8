// game/effects/scene3_movement.cpp
#include "game/effects/scene3_movement.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void scene3_movement::Describe(engine::TypeBuilder<scene3_movement>& t) {
    t.Name("scene3_movement")
        .Unbuilt("Start")
        .State("t", &scene3_movement::t)
        .State("start_rot", &scene3_movement::start_rot)
        .State("extra_force", &scene3_movement::extra_force)
        .State("wiggle_x", &scene3_movement::wiggle_x)
        .State("wiggle_y", &scene3_movement::wiggle_y)
        .State("wiggle_z", &scene3_movement::wiggle_z)
        .State("time_c", &scene3_movement::time_c);
}

void scene3_movement::Start() {
    // Turn at random, remember the angles and delay the particles.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::scene3_movement>();

namespace {
const engine::Registration<effects::scene3_movement> registration;
}  // namespace
