// game/level/cameramovements.cpp
#include "game/level/cameramovements.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void cameramovements::Describe(engine::TypeBuilder<cameramovements>& t) {
    t.Name("cameramovements")
        .Field("Camera1", &cameramovements::Camera1)
        .Field("Camera2", &cameramovements::Camera2)
        .Field("CameraTV", &cameramovements::CameraTV)
        .Field("Player", &cameramovements::Player)
        .Field("FpsCamera", &cameramovements::FpsCamera)
        .Field("Weapons", &cameramovements::Weapons)
        .Field("Cf2panel", &cameramovements::Cf2panel)
        .Op("OnCamera", &cameramovements::OnCamera).Unbuilt()
        .Op("delay", &cameramovements::delay).Unbuilt();
}

void cameramovements::OnCamera() {
    // Start the delay routine.
}

engine::Routine cameramovements::delay() {
    // Play "incamera", wait 1 s, restore the screen cameras, the listener and the player objects.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::cameramovements>();

namespace {
const engine::Registration<level::cameramovements> registration;
}  // namespace
