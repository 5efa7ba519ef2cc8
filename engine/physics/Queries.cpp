// The casts and overlaps of the physics module (PhysicsQueries.h gives the rules).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Records.h"

namespace engine {

using namespace physics_detail;

namespace {

// Which colliders a query may report.
struct QueryFilter {
    // Tested against the object's layer at the moment of the query, so a layer change counts at
    // once, with no sync needed.
    LayerMask mask;
    // False makes the query pass over trigger colliders; each entry point sets it from its
    // `TriggerHits` argument.
    bool triggers = true;
    std::uint64_t* shapeTests = nullptr;  // counts the objects passed on to Bullet's shape tests

    // Broad test on a Bullet object, before Bullet tests shape against shape: a standalone
    // collider by its own rules, a body when one of its colliders passes. A cast that starts
    // inside the caster's own body (a character's ground and wall casts) skips that body here,
    // by its layer, instead of running Bullet's penetration solver against it to no purpose.
    bool AcceptsObject(const btCollisionObject* object) const {
        bool accepted = false;
        // A Bullet object stands either for one standalone collider or for a body that carries
        // several; the two lookups tell which. An object that belongs to neither stays rejected.
        if (const ColliderRecord* r = RecordOfObject(object)) {
            accepted = Accepts(*r);
        } else if (const BodyRecord* body = BodyOfObject(object); body != nullptr && !body->dead) {
            // One passing child is enough to let the whole body through, so children that fail can
            // still produce hits. That is why the collectors run `Accepts` again on the exact
            // collider of each hit.
            accepted = std::any_of(body->children.begin(), body->children.end(),
                                   [this](const ColliderRecord* child) { return Accepts(*child); });
        }
        // Counted once per accepted object, not per child or per hit: a body with five matching
        // colliders adds 1.
        if (accepted && shapeTests != nullptr) ++*shapeTests;
        return accepted;
    }
    // Exact test on one collider, with its object's layer as it is now.
    bool Accepts(const ColliderRecord& r) const {
        // A dead record can stay in the list until it is compacted away, so it is ruled out here
        // before anything else is asked of it.
        if (r.dead || (r.trigger && !triggers)) return false;
        // With every layer wanted there is nothing to look up, which saves resolving the component
        // handle and its object for each candidate.
        if (mask.value == kAllLayers.value) return true;
        // The handle is empty once the component is gone. Its layer can no longer be known then,
        // so a narrower mask rejects it.
        const Collider* collider = r.ref.get();
        return collider != nullptr && mask.Contains(collider->gameObject().layer());
    }
};

// A found contact of a cast, before it becomes a RaycastHit.
struct Found {
    // Null means nothing was found; the single-hit queries test this to return no result.
    const ColliderRecord* record = nullptr;
    // Position along the cast from 0 at the start to 1 at the end; `ToHit` turns it into a
    // distance by multiplying with the cast's length.
    btScalar fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

// Child index of a compound hit (Bullet passes it as the triangle index of the child).
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// Keeps the nearest contact per collider (all) or overall (closest).
class Hits {
public:
    // The mode fixes which store is filled: `nearest_` when false, `found_` when true. Reading the
    // other one gives an empty result.
    explicit Hits(bool all) : all_(all) {}
    // Records a contact; the fraction further hits must beat.
    btScalar Add(const Found& found, btScalar closest) {
        // Returning the best fraction so far lets Bullet drop anything farther. Contacts at 0.6,
        // then 0.4, then 0.5 return 0.6, 0.4 and 0.4, and the one at 0.4 is kept. On a tie the
        // first contact stays.
        if (!all_) {
            if (nearest_.record == nullptr || found.fraction < nearest_.fraction) nearest_ = found;
            return nearest_.fraction;
        }
        // One collider can report several contacts, for example from different triangles of a
        // mesh, so an existing entry is looked up and replaced only by a nearer contact.
        auto it = std::find_if(found_.begin(), found_.end(), [&](const Found& f) { return f.record == found.record; });
        if (it == found_.end()) {
            found_.push_back(found);
        } else if (found.fraction < it->fraction) {
            *it = found;
        }
        // The limit is handed back unchanged, so a near collider does not hide the ones behind it.
        return closest;
    }
    const Found& nearest() const { return nearest_; }
    // Mutable on purpose: `SortedHits` sorts this list in place.
    std::vector<Found>& all() { return found_; }

private:
    bool all_;
    Found nearest_;
    std::vector<Found> found_;
};

// Bullet asks `needsCollision` for each candidate object, then calls `addSingleResult` for each
// hit on those that passed. The filter is held by reference and must outlive the collector.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& filter, const btVector3& from, const btVector3& to, bool all)
        : filter_(filter), from_(from), to_(to), hits(all) {}
    // Replaces Bullet's default test on collision groups and masks, so a query is governed by its
    // own `QueryFilter` and not by the layer collision matrix.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = RecordAt(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        // Returning the current limit discards the hit without shortening the ray, so a rejected
        // child of a body cannot hide an accepted collider behind it.
        if (record == nullptr || !filter_.Accepts(*record)) return m_closestHitFraction;
        Found found;
        found.record = record;
        found.fraction = result.m_hitFraction;
        // The point is rebuilt from the ray itself: from x = 0 to x = 10, a fraction of 0.25 gives
        // x = 2.5.
        found.point.setInterpolate3(from_, to_, result.m_hitFraction);
        // Bullet may give the normal in the object's own axes; the object's rotation then brings
        // it into world space.
        found.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal;
        // Bullet's own `hasHit()` reads this field, so it is kept in step with the accepted hits.
        m_collisionObject = result.m_collisionObject;
        // The new limit must be stored as well as returned, because Bullet reads
        // `m_closestHitFraction` to prune later candidates.
        m_closestHitFraction = hits.Add(found, m_closestHitFraction);
        return m_closestHitFraction;
    }

private:
    const QueryFilter& filter_;
    btVector3 from_;
    btVector3 to_;

public:
    Hits hits;
};

// Counterpart of `RayCollector` for swept shapes. It needs no end points, since Bullet supplies
// the hit point, and it too borrows the filter by reference.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& filter, bool all) : filter_(filter), hits(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = RecordAt(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        // Same rule as for rays: a body may pass on the strength of another child, so the collider
        // actually hit is checked and a rejected one leaves the limit alone.
        if (record == nullptr || !filter_.Accepts(*record)) return m_closestHitFraction;
        // A shape that already overlaps at the start is not reported.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        Found found;
        found.record = record;
        found.fraction = result.m_hitFraction;
        found.point = result.m_hitPointLocal;  // Bullet gives it in world space
        found.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal;
        m_closestHitFraction = hits.Add(found, m_closestHitFraction);
        return m_closestHitFraction;
    }

private:
    const QueryFilter& filter_;

public:
    Hits hits;
};

// Gathers the results of a contact test between a probe object and the world. Without a list it
// answers only yes or no, through `any`.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    // Collects the colliders touched into `found`, or (without a list) notes the first one.
    OverlapCollector(const QueryFilter& filter, const btCollisionObject* self,
                     std::vector<const ColliderRecord*>* found)
        : found_(found), filter_(filter), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // In yes-or-no mode the first touch settles the answer, so the remaining objects skip
        // their shape tests.
        if (found_ == nullptr && any) return false;
        return filter_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*partId0*/,
                             int /*index0*/, const btCollisionObjectWrapper* wrap1, int /*partId1*/,
                             int /*index1*/) override {
        // Bullet can report points where the surfaces are still apart; a positive distance is such
        // a gap. Exactly 0 is touching and negative is overlap, and both count.
        if (point.getDistance() > 0.0f) return 0;
        // The probe may arrive on either side of the pair, so the other side is found by comparing
        // with `self_`.
        const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == self_ ? wrap1 : wrap0;
        const ColliderRecord* record = RecordOfWrapper(other);
        if (record == nullptr || !filter_.Accepts(*record)) return 0;
        any = true;
        // A pair can yield several contact points, so a collider already in the list is not added
        // again.
        if (found_ != nullptr && std::find(found_->begin(), found_->end(), record) == found_->end()) {
            found_->push_back(record);
        }
        return 0;
    }
    // Set only after a contact has passed both the distance and the filter test; the result of
    // `Overlap`.
    bool any = false;

private:
    std::vector<const ColliderRecord*>* found_;
    const QueryFilter& filter_;
    const btCollisionObject* self_;
};

// Copies handles out of the record, so the hit does not depend on the record staying alive.
// `length` must be the clamped length the cast really used, or the distance comes out wrong.
RaycastHit ToHit(const Found& found, float length) {
    RaycastHit hit;
    hit.point = ToVec(found.point);
    const btScalar n = found.normal.length();
    // A zero-length normal stays zero instead of being divided by zero.
    hit.normal = n > 0 ? ToVec(found.normal / n) : Vec3(0.0f);
    hit.distance = found.fraction * length;
    hit.collider = found.record->ref;
    // If the component is already gone, `transform` keeps its default value.
    if (const Collider* collider = found.record->ref.get()) hit.transform = collider->transform();
    if (found.record->attached != nullptr) hit.rigidbody = found.record->attached->ref;
    return hit;
}

std::vector<RaycastHit> SortedHits(std::vector<Found>& found, float length) {
    // Equal fractions are ordered by `sequence`, so the order of ties does not depend on the order
    // in which Bullet visited the objects.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.record->sequence < b.record->sequence;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(ToHit(f, length));
    return out;
}

// The cast's unit direction and clamped length, or nothing to cast.
struct Cast {
    Vec3 direction{0.0f};
    float length = 0.0f;
};
std::optional<Cast> PrepareCast(Vec3 direction, float maxDistance) {
    const float norm = glm::length(direction);
    // The negated comparison also catches a NaN length, which `norm <= 0` would let through. An
    // infinite `maxDistance` is accepted, because the next line clamps it.
    if (!(norm > 0.0f) || !std::isfinite(norm) || std::isnan(maxDistance) || maxDistance <= 0.0f) return std::nullopt;
    // Only the direction is normalised, the distance is not scaled: direction (0, 0, 2) with
    // distance 5 gives (0, 0, 1) and length 5.
    return Cast{direction / norm, std::min(maxDistance, kMaxQueryDistance)};
}

// A capsule shape through two sphere centres, with its pose (Bullet capsules run along y); a
// sphere when the centres meet. Kept on the stack: a cast allocates nothing for its shape.
class CapsuleShape {
public:
    // The initialisers build on each other, so the members must stay declared in this order:
    // radius, axis, length, then the two shapes. The radius is raised to at least 0.0001.
    CapsuleShape(Vec3 point1, Vec3 point2, float radius)
        : radius_(std::max(radius, 1e-4f)),
          axis_(ToBt(point2) - ToBt(point1)),
          length_(axis_.length()),
          sphere_(radius_),
          capsule_(radius_, length_ < 1e-6f ? 0.0f : length_) {
        // Bullet measures a capsule's height between its sphere centres, so `length_` fits as it
        // is. Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2 around (0, 1, 0), 3
        // from tip to tip.
        center = 0.5f * (ToBt(point1) + ToBt(point2));
        // `shortestArcQuat` needs unit vectors; with the centres together there is no axis to
        // divide out, and the identity rotation stays.
        if (length_ >= 1e-6f) rotation = shortestArcQuat(btVector3(0, 1, 0), axis_ / length_);
    }
    CapsuleShape(const CapsuleShape&) = delete;
    CapsuleShape& operator=(const CapsuleShape&) = delete;
    // Returns a reference into this object, which therefore has to outlive the Bullet call that
    // uses it.
    btConvexShape& shape() { return length_ < 1e-6f ? static_cast<btConvexShape&>(sphere_) : capsule_; }

    btQuaternion rotation = btQuaternion::getIdentity();
    btVector3 center{0, 0, 0};

private:
    btScalar radius_;
    btVector3 axis_;
    btScalar length_;
    btSphereShape sphere_;
    btCapsuleShape capsule_;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                TriggerHits triggers) const {
    const auto cast = PrepareCast(direction, maxDistance);
    if (!cast) return std::nullopt;
    // The counter is a mutable member, which is how these const queries can raise it.
    const QueryFilter filter{mask, triggers == TriggerHits::Include, &queryShapeTests_};
    const btVector3 from = ToBt(origin);
    // The ray ends exactly at the clamped length, so fraction 1 corresponds to `cast->length` when
    // the hit is converted.
    const btVector3 to = ToBt(origin + cast->direction * cast->length);
    RayCollector collector(filter, from, to, false);
    bullet_->rayTest(from, to, collector);
    if (collector.hits.nearest().record == nullptr) return std::nullopt;
    return ToHit(collector.hits.nearest(), cast->length);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 TriggerHits triggers) const {
    const auto cast = PrepareCast(direction, maxDistance);
    if (!cast) return {};
    const QueryFilter filter{mask, triggers == TriggerHits::Include, &queryShapeTests_};
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + cast->direction * cast->length);
    // Collecting all hits keeps the limit at its start value, so the whole ray is searched.
    RayCollector collector(filter, from, to, true);
    bullet_->rayTest(from, to, collector);
    return SortedHits(collector.hits.all(), cast->length);
}

namespace {

// Shared by the sphere and capsule casts. `Result` and `all` must agree: a vector with true, an
// optional with false. Otherwise the collector fills one store and the other is read.
template <class Result>
Result Sweep(btCollisionWorld& world, const btConvexShape& shape, btQuaternion rotation, btVector3 center,
             Vec3 direction, float maxDistance, LayerMask mask, TriggerHits triggers, bool all,
             std::uint64_t& shapeTests) {
    const auto cast = PrepareCast(direction, maxDistance);
    if (!cast) return Result{};
    const QueryFilter filter{mask, triggers == TriggerHits::Include, &shapeTests};
    const btTransform from(rotation, center);
    // Start and end share one rotation, so the shape slides along the direction without turning.
    const btTransform to(rotation, center + ToBt(cast->direction * cast->length));
    SweepCollector collector(filter, all);
    world.convexSweepTest(&shape, from, to, collector);
    if constexpr (std::is_same_v<Result, std::vector<RaycastHit>>) {
        return SortedHits(collector.hits.all(), cast->length);
    } else {
        if (collector.hits.nearest().record == nullptr) return std::nullopt;
        return ToHit(collector.hits.nearest(), cast->length);
    }
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask mask, TriggerHits triggers) const {
    // A zero or negative radius becomes 0.0001, so such a cast acts almost like a ray.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep<std::optional<RaycastHit>>(*bullet_, sphere, btQuaternion::getIdentity(), ToBt(origin), direction,
                                            maxDistance, mask, triggers, false, queryShapeTests_);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    LayerMask mask, TriggerHits triggers) const {
    const btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep<std::vector<RaycastHit>>(*bullet_, sphere, btQuaternion::getIdentity(), ToBt(origin), direction,
                                          maxDistance, mask, triggers, true, queryShapeTests_);
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                    float maxDistance, LayerMask mask, TriggerHits triggers) const {
    // A named local, so that the shape lives until the sweep has finished.
    CapsuleShape capsule(point1, point2, radius);
    return Sweep<std::optional<RaycastHit>>(*bullet_, capsule.shape(), capsule.rotation, capsule.center, direction,
                                            maxDistance, mask, triggers, false, queryShapeTests_);
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                     float maxDistance, LayerMask mask, TriggerHits triggers) const {
    CapsuleShape capsule(point1, point2, radius);
    return Sweep<std::vector<RaycastHit>>(*bullet_, capsule.shape(), capsule.rotation, capsule.center, direction,
                                          maxDistance, mask, triggers, true, queryShapeTests_);
}

namespace {

// The colliders touching or inside a shape, into `found`; without a list, only whether there is
// one. True when one was found.
bool Overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose, LayerMask mask,
             TriggerHits triggers, std::vector<const ColliderRecord*>* found, std::uint64_t& shapeTests) {
    const QueryFilter filter{mask, triggers == TriggerHits::Include, &shapeTests};
    // A temporary object that is not added to the world; it only lends the shape and pose to the
    // contact test and is gone when the function returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(filter, &probe, found);
    world.contactTest(&probe, collector);
    return collector.any;
}

}  // namespace

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                       TriggerHits triggers) const {
    // Rejects negative and NaN radii, while 0 passes and is raised to the smallest sphere below.
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<const ColliderRecord*> found;
    Overlap(*bullet_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers, &found,
            queryShapeTests_);
    // Contacts come in the order Bullet finds them; sorting by `sequence` gives the promised order
    // of enabling.
    std::sort(found.begin(), found.end(), [](const ColliderRecord* a, const ColliderRecord* b) {
        return a->sequence < b->sequence;
    });
    std::vector<Ref<Collider>> out;
    out.reserve(found.size());
    for (const ColliderRecord* r : found) out.push_back(r->ref);
    return out;
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, LayerMask mask, TriggerHits triggers) const {
    if (!(radius >= 0.0f)) return false;
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The null list selects the yes-or-no mode, which skips further shape tests after the first
    // touch.
    return Overlap(*bullet_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers, nullptr,
                   queryShapeTests_);
}

bool PhysicsWorld::CheckCapsule(Vec3 point1, Vec3 point2, float radius, LayerMask mask, TriggerHits triggers) const {
    if (!(radius >= 0.0f)) return false;
    CapsuleShape capsule(point1, point2, radius);
    // When the two centres meet, `shape()` hands over a sphere, so the check then equals
    // `CheckSphere` at that point.
    return Overlap(*bullet_, capsule.shape(), btTransform(capsule.rotation, capsule.center), mask, triggers, nullptr,
                   queryShapeTests_);
}

}  // namespace engine
