#include "game/npc/ExplosiveObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/weapons/WeaponEffects.h"

namespace npc {

void ExplosiveObject::Describe(engine::TypeBuilder<ExplosiveObject>& t) {
    t.Name("ExplosiveObject")
        .Unbuilt("Awake")
        .Field("hitPoints", &ExplosiveObject::hitPoints)
        .Field("initialHitPoints", &ExplosiveObject::initialHitPoints)
        .Field("explosionDamage", &ExplosiveObject::explosionDamage)
        .Field("damageDelay", &ExplosiveObject::damageDelay)
        .State("explosionDamageAmt", &ExplosiveObject::explosionDamageAmt)
        .Field("blastForce", &ExplosiveObject::blastForce)
        .Field("radius", &ExplosiveObject::radius)
        .Field("blastMask", &ExplosiveObject::blastMask)
        .Field("obstructionMask", &ExplosiveObject::obstructionMask)
        .State("detonated", &ExplosiveObject::detonated)
        .State("audioPlayed", &ExplosiveObject::audioPlayed)
        .State("objectPoolIndex", &ExplosiveObject::objectPoolIndex)
        .State("aSource", &ExplosiveObject::aSource)
        .State("WeaponEffectsComponent", &ExplosiveObject::WeaponEffectsComponent)
        .State("hitCollider", &ExplosiveObject::hitCollider)
        .State("hitRigidbody", &ExplosiveObject::hitRigidbody)
        .State("myTransform", &ExplosiveObject::myTransform)
        .Op("ApplyDamage", &ExplosiveObject::ApplyDamage).Unbuilt()
        .Op("Detonate", &ExplosiveObject::Detonate).Unbuilt()
        .Op("DetectDestroyed", &ExplosiveObject::DetectDestroyed).Unbuilt();
}

void ExplosiveObject::Awake() {
    // Finds the player's effects and its own sound, and records its full hit points.
}

void ExplosiveObject::ApplyDamage(float /*damage*/) {
    // Takes the hit points and sets the blast off once they run out.
}

engine::Routine ExplosiveObject::Detonate() {
    // After damageDelay: the blast effect and sound, falling-off damage to everything unshielded
    // in the radius, pushes, then waits for the sound to end.
    co_return;
}

engine::Routine ExplosiveObject::DetectDestroyed() {
    // Every 0.2 s until the blast sound stops, then goes back to its pool or frees its marks.
    co_return;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::ExplosiveObject>();
namespace { const engine::Registration<npc::ExplosiveObject> registration; }
