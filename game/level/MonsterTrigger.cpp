// game/level/MonsterTrigger.cpp
#include "game/level/MonsterTrigger.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/level/TriggerBodies.h"

namespace level {

// Switches the listed objects off at Start and on again when the player enters the trigger, then
// destroys its own object. The list must therefore not depend on anything that lives on the
// trigger's object.
void MonsterTrigger::Describe(engine::TypeBuilder<MonsterTrigger>& t) {
    t.Name("MonsterTrigger").Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger);
}

void MonsterTrigger::Start() {
    for (const engine::Ref<engine::GameObject>& npc : npcsToTrigger) {
        if (engine::GameObject* go = npc.get()) go->SetActive(false);
    }
}

void MonsterTrigger::OnTriggerEnter(engine::Collider& other) {
    // Other bodies leave before the loop, so they neither release the list nor use up the trigger.
    if (TaggedBody(other, "Player") == nullptr) return;
    for (const engine::Ref<engine::GameObject>& npc : npcsToTrigger) {
        if (engine::GameObject* go = npc.get()) go->SetActive(true);
    }
    // The trigger goes with its first firing, so the ambush comes once.
    world().Destroy(gameObject());
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::MonsterTrigger>();

namespace {
const engine::Registration<level::MonsterTrigger> registration;
}  // namespace
