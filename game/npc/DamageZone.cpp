/*
 * Deals a fixed amount of damage to a breakable object when it enters the trigger, provided it
 * sits on the world layer; whatever else enters is ignored.
 */
#include "game/npc/DamageZone.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/npc/BreakableObject.h"

namespace npc {

void DamageZone::Describe(engine::TypeBuilder<DamageZone>& t) {
    t.Name("DamageZone");
}

void DamageZone::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != layers::kWorld) return;
    // A world object without the breakable component is passed over silently.
    if (auto* breakable = other.gameObject().GetComponent<BreakableObject>()) breakable->ApplyDamage(kDamageZoneDamage, false);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::DamageZone>();
namespace { const engine::Registration<npc::DamageZone> registration; }
