#include "game/npc/DamageZone.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void DamageZone::Describe(engine::TypeBuilder<DamageZone>& t) {
    t.Name("DamageZone").Unbuilt("OnTriggerEnter");
}

void DamageZone::OnTriggerEnter(engine::Collider& /*other*/) {
    // Smashes a breakable on the world layer that enters the zone.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::DamageZone>();
namespace { const engine::Registration<npc::DamageZone> registration; }
