/*
 * Counts down hit points and, once they run out, sets off a delayed blast, then readies the object
 * for its pool or leaves a scene object spent. Control runs from ApplyDamage to Detonate to
 * DetectDestroyed, each starting the next as a routine. The detonated flag lets a single blast
 * through, and objectPoolIndex picks the ending. Awake has to run before the first hit, as it
 * finds the sound and effects and records the full hit points.
 */
#include "game/npc/ExplosiveObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/npc/Blast.h"
#include "game/npc/BlastFlash.h"
#include "game/npc/RewardPopup.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/WeaponEffects.h"

namespace npc {

void ExplosiveObject::Describe(engine::TypeBuilder<ExplosiveObject>& t) {
    t.Name("ExplosiveObject")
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
        .Op("ApplyDamage", &ExplosiveObject::ApplyDamage)
        .Op("Detonate", &ExplosiveObject::Detonate)
        .Op("DetectDestroyed", &ExplosiveObject::DetectDestroyed);
}

void ExplosiveObject::Awake() {
    WeaponEffectsComponent = player::PlayerParts::InScene().weaponEffects;
    myTransform = &transform();
    // Overwrites whatever the scene set for initialHitPoints; this copy is what DetectDestroyed
    // restores for a pooled object.
    initialHitPoints = hitPoints;
    aSource = gameObject().GetComponent<engine::AudioSource>();
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // From 100 hit points, two hits of 60 leave 40 and then -20, and the second sets it off. Hits
    // during the delay still lower hitPoints but start no second blast.
    if (hitPoints <= 0.0f && !detonated) {
        detonated = true;
        StartRoutine("Detonate", Detonate());
    }
}

engine::Routine ExplosiveObject::Detonate() {
    co_await engine::WaitSeconds(damageDelay);
    // Read after the delay, so an object that moved in the meantime explodes where it is now.
    const engine::Vec3 centre = transform().position();
    if (weapons::WeaponEffects* effects = WeaponEffectsComponent.get()) effects->ExplosionEffect(centre);
    ShowBlastFlash(gameObject());
    if (auto* mesh = gameObject().GetComponent<engine::Renderer>()) mesh->SetEnabled(false);
    if (engine::AudioSource* sound = aSource.get()) {
        const float scale = world().time().timeScale;
        // Pitch follows the time scale, so slow motion deepens the sound: 0.75 to 1 at normal
        // speed, 0.375 to 0.5 at half speed.
        sound->pitch = world().random().Range(0.75f * scale, scale);
        sound->Play();
    }
    audioPlayed = true;
    BlastSpec blast;
    blast.centre = centre;
    blast.damage = explosionDamage;
    blast.radius = radius;
    blast.force = blastForce;
    blast.mask = blastMask;
    blast.obstruction = obstructionMask;
    SetOffBlast(blast, &gameObject(), &transform());
    // A pooled object keeps its colliders, because DetectDestroyed switches only the renderer back
    // on before it is reused.
    if (objectPoolIndex == 0) {
        if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        if (auto* mesh = gameObject().GetComponent<engine::MeshCollider>()) mesh->SetEnabled(false);
    }
    StartRoutine("DetectDestroyed", DetectDestroyed());
}

engine::Routine ExplosiveObject::DetectDestroyed() {
    // Waiting before the first check gives at least one 0.2 s pause, even when there is no sound
    // source.
    do {
        co_await engine::WaitSeconds(0.2f);
    } while (aSource && aSource->isPlaying());
    if (objectPoolIndex != 0) {
        // Ready to go off again when the pool hands it out next.
        detonated = false;
        audioPlayed = false;
        hitPoints = initialHitPoints;
        if (auto* mesh = gameObject().GetComponent<engine::Renderer>()) mesh->SetEnabled(true);
        // Comes after the reset, so the pool receives a visible object with full hit points.
        if (weapons::OrvObjectPool* pool = weapons::OrvObjectPool::instance.get()) {
            pool->RecyclePooledObj(objectPoolIndex, &gameObject());
        }
    } else {
        // The detonated flag stays set on a scene object, so further damage cannot start another
        // blast.
        ReleaseStuckObjects(gameObject());
    }
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::ExplosiveObject>();
namespace { const engine::Registration<npc::ExplosiveObject> registration; }
