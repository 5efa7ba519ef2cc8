#include "game/weapons/ArrowObject.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"

namespace weapons {

void ArrowObject::Describe(engine::TypeBuilder<ArrowObject>& t) {
    t.Name("ArrowObject")
        .Unbuilt("Start")
        .Unbuilt("HitTarget")
        .State("myRigidbody", &ArrowObject::myRigidbody)
        .State("myMeshRenderer", &ArrowObject::myMeshRenderer)
        .State("myBoxCol", &ArrowObject::myBoxCol)
        .State("hit", &ArrowObject::hit)
        .State("falling", &ArrowObject::falling)
        .Field("damage", &ArrowObject::damage)
        .Field("damageAdd", &ArrowObject::damageAdd)
        .State("damageAddAmt", &ArrowObject::damageAddAmt)
        .Field("force", &ArrowObject::force)
        .State("FPSPlayerComponent", &ArrowObject::FPSPlayerComponent)
        .State("AmmoPickupComponent", &ArrowObject::AmmoPickupComponent)
        .State("hitTime", &ArrowObject::hitTime)
        .State("startTime", &ArrowObject::startTime)
        .Field("waitDuration", &ArrowObject::waitDuration)
        .State("objectPoolIndex", &ArrowObject::objectPoolIndex)
        .State("hitCol", &ArrowObject::hitCol)
        .Field("scale", &ArrowObject::scale)
        .Field("initialColSize", &ArrowObject::initialColSize)
        .Field("hitCheckDist", &ArrowObject::hitCheckDist)
        .Field("rayMask", &ArrowObject::rayMask)
        .State("velFactor", &ArrowObject::velFactor)
        .State("visibleDelay", &ArrowObject::visibleDelay)
        .Op("InitializeProjectile", &ArrowObject::InitializeProjectile).Unbuilt();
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
