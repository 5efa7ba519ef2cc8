// game/weapons/GrenadeObject.cpp
#include "game/weapons/GrenadeObject.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "game/npc/ExplosiveObject.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void GrenadeObject::Describe(engine::TypeBuilder<GrenadeObject>& t) {
    t.Name("GrenadeObject")
        .State("fuseTimeAmt", &GrenadeObject::fuseTimeAmt)
        .State("startTime", &GrenadeObject::startTime)
        .State("ExplosiveObjectComponent", &GrenadeObject::ExplosiveObjectComponent)
        .State("WeaponBehaviorComponent", &GrenadeObject::WeaponBehaviorComponent);
}

// Looked up once and kept through every later reuse from the pool.
void GrenadeObject::Awake() { ExplosiveObjectComponent = gameObject().GetComponent<npc::ExplosiveObject>(); }

// Runs at each activation, so a reused grenade gets a full fuse instead of one counted from its
// previous throw.
void GrenadeObject::OnEnable() { startTime = engine::time().time(); }

void GrenadeObject::Update() {
    // The fuse length is read each frame, so a value set just after activation still counts.
    // Activated at 20 s with a fuse of 3, it goes off on the first frame later than 23 s.
    if (!(engine::time().time() > startTime + fuseTimeAmt)) return;
    // One more than the hit points it has left: it goes off whatever it took before.
    if (npc::ExplosiveObject* explosive = ExplosiveObjectComponent.get()) {
        explosive->ApplyDamage(explosive->hitPoints + 1.0f);
    }
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::GrenadeObject>();
namespace { const engine::Registration<weapons::GrenadeObject> registration; }
