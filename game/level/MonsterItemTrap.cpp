// game/level/MonsterItemTrap.cpp
#include "game/level/MonsterItemTrap.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void MonsterItemTrap::Describe(engine::TypeBuilder<MonsterItemTrap>& t) {
    t.Name("MonsterItemTrap")
        .Unbuilt("Start")
        .Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger)
        .Op("ActivateObject", &MonsterItemTrap::ActivateObject).Unbuilt();
}

void MonsterItemTrap::Start() {
    // Switch every held-back enemy off, in list order.
}

void MonsterItemTrap::ActivateObject() {
    // Switch every non-empty enemy entry on, in list order.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::MonsterItemTrap>();

namespace {
const engine::Registration<level::MonsterItemTrap> registration;
}  // namespace
