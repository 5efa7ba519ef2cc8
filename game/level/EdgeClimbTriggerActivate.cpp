// game/level/EdgeClimbTriggerActivate.cpp
#include "game/level/EdgeClimbTriggerActivate.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void EdgeClimbTriggerActivate::Describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t) {
    t.Name("EdgeClimbTriggerActivate")
        .Unbuilt("OnTriggerEnter")
        .Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
    // Enable triggerToActivate, whatever body entered.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::EdgeClimbTriggerActivate>();

namespace {
const engine::Registration<level::EdgeClimbTriggerActivate> registration;
}  // namespace
