#include "game/weapons/WeaponEffects.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"

namespace weapons {

void WeaponEffects::Describe(engine::TypeBuilder<WeaponEffects>& t) {
    t.Name("WeaponEffects")
        .Unbuilt("Start")
        .Unbuilt("ImpactEffects")
        .Unbuilt("BulletMarks")
        .Field("dirtImpact", &WeaponEffects::dirtImpact)
        .Field("metalImpact", &WeaponEffects::metalImpact)
        .Field("woodImpact", &WeaponEffects::woodImpact)
        .Field("waterImpact", &WeaponEffects::waterImpact)
        .Field("glassImpact", &WeaponEffects::glassImpact)
        .Field("fleshImpact", &WeaponEffects::fleshImpact)
        .Field("stoneImpact", &WeaponEffects::stoneImpact)
        .Field("explosion", &WeaponEffects::explosion)
        .State("impactObj", &WeaponEffects::impactObj)
        .Field("dirtMarksID", &WeaponEffects::dirtMarksID)
        .Field("metalMarksID", &WeaponEffects::metalMarksID)
        .Field("woodMarksID", &WeaponEffects::woodMarksID)
        .Field("glassMarksID", &WeaponEffects::glassMarksID)
        .Field("stoneMarksID", &WeaponEffects::stoneMarksID)
        .Field("dirtMarksMeleeID", &WeaponEffects::dirtMarksMeleeID)
        .Field("metalMarksMeleeID", &WeaponEffects::metalMarksMeleeID)
        .Field("woodMarksMeleeID", &WeaponEffects::woodMarksMeleeID)
        .State("markObjID", &WeaponEffects::markObjID)
        .Field("defaultImpactSounds", &WeaponEffects::defaultImpactSounds)
        .Field("metalImpactSounds", &WeaponEffects::metalImpactSounds)
        .Field("woodImpactSounds", &WeaponEffects::woodImpactSounds)
        .Field("waterImpactSounds", &WeaponEffects::waterImpactSounds)
        .Field("glassImpactSounds", &WeaponEffects::glassImpactSounds)
        .Field("fleshImpactSounds", &WeaponEffects::fleshImpactSounds)
        .Field("stoneImpactSounds", &WeaponEffects::stoneImpactSounds)
        .Field("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee)
        .Field("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee)
        .Field("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee)
        .Field("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee)
        .Field("stoneImpactSoundsMelee", &WeaponEffects::stoneImpactSoundsMelee)
        .State("hitSound", &WeaponEffects::hitSound)
        .State("hitVolumeAmt", &WeaponEffects::hitVolumeAmt)
        .State("PlayerWeaponsComponent", &WeaponEffects::PlayerWeaponsComponent)
        .State("WeaponBehaviorComponent", &WeaponEffects::WeaponBehaviorComponent)
        .State("FPSWalkerComponent", &WeaponEffects::FPSWalkerComponent)
        .State("weaponObj", &WeaponEffects::weaponObj)
        .Op("ExplosionEffect", &WeaponEffects::ExplosionEffect).Unbuilt();
}

void WeaponEffects::Start() {
    // Finds the weapon inventory, its current weapon, the walker and the weapon holder.
}

void WeaponEffects::ImpactEffects(engine::Collider* /*hitcol*/, engine::Vec3 /*hitPoint*/, bool /*NpcAttack*/,
                                  bool /*meleeAttack*/, engine::Vec3 /*rayNormal*/) {
    // Restarts the surface's impact effect at the hit and plays its impact sound there.
}

void WeaponEffects::BulletMarks(const WeaponBehavior::ShotHit& /*hit*/, bool /*meleeAttack*/) {
    // Places a pooled mark of the surface's kind on the hit surface.
}

void WeaponEffects::ExplosionEffect(engine::Vec3 /*position*/) {
    // Moves the explosion effect to the blast and restarts it.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::WeaponEffects>();
namespace { const engine::Registration<weapons::WeaponEffects> registration; }
