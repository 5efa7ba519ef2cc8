// game/level/events.cpp
#include "game/level/events.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void events::Describe(engine::TypeBuilder<events>& t) {
    t.Name("events")
        .Unbuilt("OnTriggerEnter")
        .Op("Eventsnumber", &events::Eventsnumber).Unbuilt()
        .Op("retard", &events::retard).Unbuilt()
        .Op("retard2", &events::retard2).Unbuilt()
        .Op("retard3", &events::retard3).Unbuilt()
        .Op("Destroy", &events::Destroy).Unbuilt();
}

void events::OnTriggerEnter(engine::Collider& /*other*/) {
    // A body tagged "Player" starts the set piece of this object.
}

void events::Eventsnumber() {
    // Shake the camera for "explosion1" and start the routine of the matching set piece.
}

engine::Routine events::retard() {
    // Play "carexplosion" on the parent, wait 5 s, destroy the parent.
    co_return;
}

engine::Routine events::retard2() {
    // Play "Helicoptermovement" on the parent, wait 10 s, destroy the parent.
    co_return;
}

engine::Routine events::retard3() {
    // Play "explosion2" on the parent, shake after 1 s, destroy this trigger 8 s later.
    co_return;
}

void events::Destroy() {
    // Destroy this object.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::events>();

namespace {
const engine::Registration<level::events> registration;
}  // namespace
