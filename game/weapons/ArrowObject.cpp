#include "game/weapons/ArrowObject.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"

namespace weapons {

void ArrowObject::Describe(engine::TypeBuilder<ArrowObject>& t) {
    t.Name("ArrowObject")
        .Field("myRigidbody", &ArrowObject::myRigidbody)
        .Field("myMeshRenderer", &ArrowObject::myMeshRenderer)
        .Field("myBoxCol", &ArrowObject::myBoxCol)
        .Field("hit", &ArrowObject::hit)
        .Field("falling", &ArrowObject::falling)
        .Field("damage", &ArrowObject::damage)
        .Field("damageAdd", &ArrowObject::damageAdd)
        .Field("damageAddAmt", &ArrowObject::damageAddAmt)
        .Field("force", &ArrowObject::force)
        .Field("FPSPlayerComponent", &ArrowObject::FPSPlayerComponent)
        .Field("AmmoPickupComponent", &ArrowObject::AmmoPickupComponent)
        .Field("hitTime", &ArrowObject::hitTime)
        .Field("startTime", &ArrowObject::startTime)
        .Field("waitDuration", &ArrowObject::waitDuration)
        .Field("objectPoolIndex", &ArrowObject::objectPoolIndex)
        .Field("hitCol", &ArrowObject::hitCol)
        .Field("scale", &ArrowObject::scale)
        .Field("initialColSize", &ArrowObject::initialColSize)
        .Field("hitCheckDist", &ArrowObject::hitCheckDist)
        .Field("rayMask", &ArrowObject::rayMask)
        .Field("velFactor", &ArrowObject::velFactor)
        .Field("visibleDelay", &ArrowObject::visibleDelay)
        .Op("InitializeProjectile", &ArrowObject::InitializeProjectile);
}

void ArrowObject::Start() {
    // Finds the player component through the main camera.
}

void ArrowObject::InitializeProjectile() {
    // Readies a fresh launch: hidden, a flying trigger under the pool object, at launch scale.
}

void ArrowObject::HitTarget(const WeaponBehavior::ShotHit& /*rayHit*/) {
    // Sticks the arrow where it hit, fires its charge, damages the target and shows the impact.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::ArrowObject>();
namespace { const engine::Registration<weapons::ArrowObject> registration; }
