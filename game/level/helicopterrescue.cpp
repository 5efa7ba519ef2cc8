// game/level/helicopterrescue.cpp
#include "game/level/helicopterrescue.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void helicopterrescue::Describe(engine::TypeBuilder<helicopterrescue>& t) {
    t.Name("helicopterrescue")
        .Unbuilt("OnTriggerEnter")
        .Field("Creature", &helicopterrescue::Creature)
        .Op("Eventsnumber", &helicopterrescue::Eventsnumber).Unbuilt()
        .Op("retard", &helicopterrescue::retard).Unbuilt();
}

void helicopterrescue::OnTriggerEnter(engine::Collider& /*other*/) {
    // A body tagged "Player" reaching the rope starts the rescue.
}

void helicopterrescue::Eventsnumber() {
    // Start the rope routine when this object is the "helicopterrope".
}

engine::Routine helicopterrescue::retard() {
    // Switch Creature on, wait 0.1 s, destroy the rope.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::helicopterrescue>();

namespace {
const engine::Registration<level::helicopterrescue> registration;
}  // namespace
