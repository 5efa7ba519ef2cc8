#include "game/npc/AppleFall.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"

namespace npc {

void AppleFall::Describe(engine::TypeBuilder<AppleFall>& t) {
    t.Name("AppleFall").Op("ApplyDamage", &AppleFall::ApplyDamage);
}

void AppleFall::ApplyDamage(float /*damage*/) {
    // Any hit lets the prop drop: its body is handed to gravity.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->WakeUp();
    }
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::AppleFall>();
namespace { const engine::Registration<npc::AppleFall> registration; }
