#include "game/weapons/GrenadeObject.h"

#include "engine/core/TypeBuilder.h"
#include "game/npc/ExplosiveObject.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void GrenadeObject::Describe(engine::TypeBuilder<GrenadeObject>& t) {
    t.Name("GrenadeObject")
        .Unbuilt("Awake")
        .Unbuilt("OnEnable")
        .State("fuseTimeAmt", &GrenadeObject::fuseTimeAmt)
        .State("startTime", &GrenadeObject::startTime)
        .State("ExplosiveObjectComponent", &GrenadeObject::ExplosiveObjectComponent)
        .State("WeaponBehaviorComponent", &GrenadeObject::WeaponBehaviorComponent);
}

void GrenadeObject::Awake() {
    // Takes the explosive on its own object.
}

void GrenadeObject::OnEnable() {
    // Arms the grenade: its fuse runs from this moment.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::GrenadeObject>();
namespace { const engine::Registration<weapons::GrenadeObject> registration; }
