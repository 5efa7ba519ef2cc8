// game/level/EdgeClimbTriggerActivate.cpp
#include "game/level/EdgeClimbTriggerActivate.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void EdgeClimbTriggerActivate::Describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t) {
    t.Name("EdgeClimbTriggerActivate").Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
    // Any body arms the zone, the player's or not.
    if (engine::BoxCollider* zone = triggerToActivate.get()) zone->SetEnabled(true);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::EdgeClimbTriggerActivate>();

namespace {
const engine::Registration<level::EdgeClimbTriggerActivate> registration;
}  // namespace
