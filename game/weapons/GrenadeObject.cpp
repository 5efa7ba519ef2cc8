#include "game/weapons/GrenadeObject.h"

#include "engine/core/TypeBuilder.h"
#include "game/npc/ExplosiveObject.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void GrenadeObject::Describe(engine::TypeBuilder<GrenadeObject>& t) {
    t.Name("GrenadeObject")
        .Field("fuseTimeAmt", &GrenadeObject::fuseTimeAmt)
        .Field("startTime", &GrenadeObject::startTime)
        .Field("ExplosiveObjectComponent", &GrenadeObject::ExplosiveObjectComponent)
        .Field("WeaponBehaviorComponent", &GrenadeObject::WeaponBehaviorComponent);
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
