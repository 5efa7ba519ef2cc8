/*
 * Forwards game code's static physics calls to the PhysicsWorld of the current world, looked up
 * afresh on each call, so nothing is cached here when worlds change. Reads and writes treat an
 * absent module differently: queries and getters answer quietly with an empty result, false or
 * default gravity, while setters go through ForSetting, which logs what was dropped. Apart from
 * Linecast, which is rewritten as a ray, arguments pass on unchanged, so the query rules are
 * applied by PhysicsWorld.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The current module, or null with a warning for settings that would be lost.
PhysicsWorld* ForSetting(std::string_view what) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // The warning is issued here so that a setter needs just one null test; `what` names the
    // dropped setting in the log.
    if (physics == nullptr) Log::Warningf("{}: the current world has no physics module; ignored", what);
    return physics;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return std::nullopt;
    return physics->Raycast(origin, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return {};
    return physics->RaycastAll(origin, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Physics::Linecast(Vec3 start, Vec3 end, LayerMask mask, TriggerHits triggers) {
    // The difference serves as both direction and length, which works because a direction need not
    // be normalised. From (0,0,0) to (3,0,4) it is (3,0,4) with length 5, so the hit distance is
    // in metres from `start`, not a fraction of the segment. Equal ends give a zero direction and
    // find nothing.
    return Raycast(start, end - start, glm::length(end - start), mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return std::nullopt;
    return physics->SphereCast(origin, radius, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return {};
    return physics->SphereCastAll(origin, radius, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                               float maxDistance, LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return std::nullopt;
    return physics->CapsuleCast(point1, point2, radius, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                float maxDistance, LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return {};
    return physics->CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    if (physics == nullptr) return {};
    return physics->OverlapSphere(center, radius, mask, triggers);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    // The null test must come first: it short-circuits the call and makes an absent module read as
    // "nothing there".
    return physics != nullptr && physics->CheckSphere(center, radius, mask, triggers);
}

bool Physics::CheckCapsule(Vec3 point1, Vec3 point2, float radius, LayerMask mask, TriggerHits triggers) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    return physics != nullptr && physics->CheckCapsule(point1, point2, radius, mask, triggers);
}

Vec3 Physics::gravity() {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    // The fallback equals the documented default, so code that scales by gravity still gets a
    // usable value without a module.
    return physics != nullptr ? physics->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vec3 gravity) {
    if (PhysicsWorld* physics = ForSetting("gravity")) physics->SetGravity(gravity);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* physics = ForSetting("IgnoreCollision")) physics->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    return physics != nullptr && physics->IsIgnoring(a, b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The matrix stores whether layers collide, the opposite of `ignore`, hence the negation here
    // and again in GetIgnoreLayerCollision.
    if (PhysicsWorld* physics = ForSetting("IgnoreLayerCollision")) physics->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    const PhysicsWorld* physics = PhysicsWorld::Current();
    // Without a module the answer is false, meaning "not ignored", in line with
    // GetIgnoreCollision.
    return physics != nullptr && !physics->layers().Collides(layerA, layerB);
}

void Physics::SyncTransforms() {
    // Skips ForSetting on purpose of meaning: with no simulation to update, no setting is lost and
    // no warning is due.
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SyncTransforms();
}

}  // namespace engine
