// game/level/helicopterrescue.cpp
#include "game/level/helicopterrescue.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/level/TriggerBodies.h"

namespace level {

void helicopterrescue::Describe(engine::TypeBuilder<helicopterrescue>& t) {
    t.Name("helicopterrescue")
        .Field("Creature", &helicopterrescue::Creature)
        .Op("Eventsnumber", &helicopterrescue::Eventsnumber)
        .Op("retard", &helicopterrescue::retard);
}

// A player body reaches the rope through Eventsnumber, the same entry registered as an operation,
// so a direct call goes through the name test as well.
void helicopterrescue::OnTriggerEnter(engine::Collider& other) {
    if (TaggedBody(other, "Player") != nullptr) Eventsnumber();
}

void helicopterrescue::Eventsnumber() {
    // The name is compared exactly, so renaming the scene object makes Eventsnumber do nothing.
    if (gameObject().name() == "helicopterrope") StartRoutine("retard", retard());
}

engine::Routine helicopterrescue::retard() {
    // An empty Creature skips just the activation; the wait and the removal still follow.
    if (engine::GameObject* creature = Creature.get()) creature->SetActive(true);
    co_await engine::WaitSeconds(0.1f);
    world().Destroy(gameObject());
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::helicopterrescue>();

namespace {
const engine::Registration<level::helicopterrescue> registration;
}  // namespace
