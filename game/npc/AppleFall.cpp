#include "game/npc/AppleFall.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void AppleFall::Describe(engine::TypeBuilder<AppleFall>& t) {
    t.Name("AppleFall").Op("ApplyDamage", &AppleFall::ApplyDamage).Unbuilt();
}

void AppleFall::ApplyDamage(float /*damage*/) {
    // Knocks the prop down.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::AppleFall>();
namespace { const engine::Registration<npc::AppleFall> registration; }
