// game/level/MonsterTrigger.cpp
#include "game/level/MonsterTrigger.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void MonsterTrigger::Describe(engine::TypeBuilder<MonsterTrigger>& t) {
    t.Name("MonsterTrigger")
        .Unbuilt("Start")
        .Unbuilt("OnTriggerEnter").Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger);
}

void MonsterTrigger::Start() {
    // Switch every held-back enemy off, in list order.
}

void MonsterTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    // On a body tagged "Player": switch the enemies on and destroy this object.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::MonsterTrigger>();

namespace {
const engine::Registration<level::MonsterTrigger> registration;
}  // namespace
