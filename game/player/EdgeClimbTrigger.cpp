// game/player/EdgeClimbTrigger.cpp
#include "game/player/EdgeClimbTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"

namespace player {

void EdgeClimbTrigger::Describe(engine::TypeBuilder<EdgeClimbTrigger>& t) {
    t.Name("EdgeClimbTrigger").State("triggerCollider", &EdgeClimbTrigger::triggerCollider);
}

// Looks on this object only and overwrites any earlier reference. Without a box collider here the
// result is null, so code that switches the zone on must check it first.
void EdgeClimbTrigger::Start() { triggerCollider = gameObject().GetComponent<engine::BoxCollider>(); }

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::EdgeClimbTrigger>();

namespace { const engine::Registration<player::EdgeClimbTrigger> registration; }
