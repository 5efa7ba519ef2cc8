// game/weapons/ArrowObject.cpp
#include "game/weapons/ArrowObject.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/common/HitRouting.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/WeaponEffects.h"

namespace weapons {

void ArrowObject::Describe(engine::TypeBuilder<ArrowObject>& t) {
    t.Name("ArrowObject")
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
        .Op("InitializeProjectile", &ArrowObject::InitializeProjectile);
}

namespace {

/// Seconds an arrow that hit nothing flies before it goes back to the pool.
constexpr float kFlightTime = 3.0f;
/// Below this speed (metres per second) the arrow keeps its facing.
constexpr float kTurnSpeed = 0.01f;
/// How far from the centre of an NPC's body part a stuck arrow sits, towards the hit point.
constexpr float kBodyPartDepth = 0.15f;

float Now() { return engine::time().time(); }

engine::Transform* PoolTransform() {
    OrvObjectPool* pool = OrvObjectPool::instance.get();
    return pool != nullptr ? &pool->transform() : nullptr;
}

/// The body a stuck arrow pushes: the hit collider's own, else its parent's.
engine::Rigidbody* PushedBody(const engine::Collider& collider) {
    engine::GameObject& object = collider.gameObject();
    if (auto* body = object.GetComponent<engine::Rigidbody>()) return body;
    if (engine::Transform* parent = object.transform().parent()) {
        return parent->gameObject().GetComponent<engine::Rigidbody>();
    }
    return nullptr;
}

}  // namespace

void ArrowObject::Start() {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    FPSPlayerComponent = parts.health;
    playerCapsule = parts.capsule;
}

void ArrowObject::InitializeProjectile() {
    hit = false;
    falling = false;
    AmmoPickupComponent = gameObject().GetComponent<AmmoPickup>();
    if (AmmoPickup* pickup = AmmoPickupComponent.get()) pickup->SetEnabled(false);
    myRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    myBoxCol = gameObject().GetComponent<engine::BoxCollider>();
    myMeshRenderer = gameObject().GetComponentInChildren<engine::Renderer>(true);
    if (engine::Renderer* mesh = myMeshRenderer.get()) mesh->SetEnabled(false);
    if (engine::BoxCollider* box = myBoxCol.get()) {
        box->size = initialColSize;
        box->isTrigger = true;
        // The last blast of its charge may have switched it off.
        box->SetEnabled(true);
    }
    startTime = Now();
    if (engine::Rigidbody* body = myRigidbody.get()) body->isKinematic = false;
    gameObject().SetTag("Untagged");
    if (engine::Transform* pool = PoolTransform()) transform().SetParent(pool);
    transform().SetLocalScale(scale);
}

void ArrowObject::Update() {
    const float now = Now();
    if (!hit) {
        if (now > startTime + visibleDelay) {
            if (engine::Renderer* mesh = myMeshRenderer.get()) mesh->SetEnabled(true);
        }
        const float reach = hitCheckDist * (1.0f + 3.0f * velFactor);
        if (auto found = engine::Physics::Raycast(transform().position(), transform().forward(), reach,
                                                  rayMask, engine::TriggerHits::Ignore)) {
            arrowRayHit = *found;
            HitTarget(arrowRayHit);
        }
        if (hit) return;
        if (!falling) {
            if (engine::Rigidbody* body = myRigidbody.get()) {
                const engine::Vec3 velocity = body->velocity();
                if (engine::math::Magnitude(velocity) > kTurnSpeed) {
                    transform().SetRotation(engine::math::LookRotation(velocity));
                }
            }
        }
        if (now > startTime + kFlightTime) ReturnToPool();
        return;
    }
    if (now > hitTime + waitDuration) {
        ReturnToPool();
        return;
    }
    // The blast of its own charge switches the box off as it would a barrel's; a stuck arrow
    // keeps it, to be picked up and to land on the floor when it drops.
    if (engine::BoxCollider* box = myBoxCol.get(); box != nullptr && !box->enabled()) box->SetEnabled(true);
    // What holds the arrow was switched off (a body part of an NPC that died, a broken piece):
    // the arrow drops.
    if (!falling) {
        if (engine::Collider* holder = hitCol.get(); holder != nullptr && !holder->isActiveAndEnabled()) Release();
    }
}

void ArrowObject::HitTarget(const WeaponBehavior::ShotHit& rayHit) {
    if (hit) return;
    engine::Collider* collider = rayHit.collider.get();
    if (collider == nullptr) return;
    // The archer's own body and other arrows are flown through.
    if (collider == playerCapsule.get()) return;
    engine::GameObject& target = collider->gameObject();
    if (target.GetComponent<ArrowObject>() != nullptr) return;

    hitCol = collider;
    if (engine::Rigidbody* body = myRigidbody.get()) body->isKinematic = true;
    if (engine::BoxCollider* box = myBoxCol.get()) {
        box->size = engine::Vec3(2.0f * initialColSize.x, 2.0f * initialColSize.y, initialColSize.z);
    }
    if (AmmoPickup* pickup = AmmoPickupComponent.get()) pickup->SetEnabled(true);
    transform().SetPosition(rayHit.point);

    // The arrow's own charge goes off on every hit.
    if (auto* charge = gameObject().GetComponent<npc::ExplosiveObject>()) charge->ApplyDamage(charge->hitPoints);
    if (engine::Renderer* mesh = myMeshRenderer.get()) mesh->SetEnabled(false);

    const engine::Vec3 forward = transform().forward();
    if (engine::Rigidbody* pushed = PushedBody(*collider)) {
        pushed->AddForce(forward * force, engine::ForceMode::Impulse);
    }

    combat::Hit delivered;
    delivered.source = combat::HitSource::PlayerWeapon;
    delivered.collider = collider;
    delivered.point = rayHit.point;
    delivered.normal = rayHit.normal;
    delivered.direction = forward;
    delivered.damage = damage + damageAddAmt;
    if (engine::Camera* camera = engine::Camera::main()) {
        delivered.attackerPos = camera->transform().position();
    }
    delivered.attacker = transform();

    if (target.layer() == layers::kNpcBody) {
        // Tovin wakes up to an arrow without taking its damage.
        auto* part = target.GetComponent<npc::LocationDamage>();
        if (part != nullptr && part->tovin) {
            if (engine::Transform* parent = target.transform().parent()) {
                if (auto* ai = parent->gameObject().GetComponent<npc::AI>()) ai->SetEnabled(true);
            }
            part->hittovin();
        }
    }
    const combat::HitResult result = combat::DeliverHit(delivered);
    if (result.damaged) {
        if (progress::FPSPlayer* player = FPSPlayerComponent.get()) player->UpdateHitTime();
    }
    if (target.layer() == layers::kNpcBody) {
        const engine::Vec3 centre = collider->worldCenter();
        const engine::Vec3 towardsHit = rayHit.point - centre;
        const float length = engine::math::Magnitude(towardsHit);
        transform().SetPosition(length > 0.0f ? centre + towardsHit * (kBodyPartDepth / length) : centre);
    }
    // Stuck in what it hit: it moves with it, and goes down with it when that lets it go.
    transform().SetParent(&target.transform());

    const player::PlayerParts parts = player::PlayerParts::InScene();
    if (WeaponEffects* effects = parts.weaponEffects.get()) {
        effects->ImpactEffects(collider, rayHit.point, false, true, rayHit.normal);
    }
    hitTime = Now();
    hit = true;
}

void ArrowObject::Release() {
    transform().SetParent(nullptr);
    if (engine::Rigidbody* body = myRigidbody.get()) body->isKinematic = false;
    if (engine::BoxCollider* box = myBoxCol.get()) {
        box->isTrigger = false;
        box->SetEnabled(true);
    }
    gameObject().SetTag("Usable");
    falling = true;
}

void ArrowObject::ReturnToPool() {
    if (engine::Transform* pool = PoolTransform()) transform().SetParent(pool);
    if (OrvObjectPool* pool = OrvObjectPool::instance.get()) pool->RecyclePooledObj(objectPoolIndex, &gameObject());
}

}  // namespace weapons


template const engine::TypeInfo& engine::TypeOf<weapons::ArrowObject>();
namespace { const engine::Registration<weapons::ArrowObject> registration; }
