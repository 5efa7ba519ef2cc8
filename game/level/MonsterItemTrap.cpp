// game/level/MonsterItemTrap.cpp
#include "game/level/MonsterItemTrap.h"

#include "engine/core/TypeBuilder.h"

namespace level {

// Keeps a list of objects switched off from Start until ActivateObject or PickUpItem switches them
// on. Both operations are registered by name and share one path, and no fired flag is kept between
// calls.
void MonsterItemTrap::Describe(engine::TypeBuilder<MonsterItemTrap>& t) {
    t.Name("MonsterItemTrap")
        .Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger)
        .Op("ActivateObject", &MonsterItemTrap::ActivateObject)
        .Op("PickUpItem", &MonsterItemTrap::PickUpItem);
}

void MonsterItemTrap::Start() {
    for (const engine::Ref<engine::GameObject>& npc : npcsToTrigger) {
        // An object left active in the scene is switched off here, so activating the trap before
        // Start would be undone.
        if (engine::GameObject* go = npc.get()) go->SetActive(false);
    }
}

void MonsterItemTrap::ActivateObject() {
    // The trap stays: each call switches the same enemies on again (the ones still there).
    for (const engine::Ref<engine::GameObject>& npc : npcsToTrigger) {
        if (engine::GameObject* go = npc.get()) go->SetActive(true);
    }
}

void MonsterItemTrap::PickUpItem() { ActivateObject(); }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::MonsterItemTrap>();

namespace {
const engine::Registration<level::MonsterItemTrap> registration;
}  // namespace
