// The trigger and collision reports of the physics module.
#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Filtering.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Records.h"
#include "engine/physics/Reports.h"

namespace engine {

using namespace physics_detail;

namespace {

// Notes whether a pair test found the two shapes touching (distance <= 0).
struct TouchResult final : btManifoldResult {
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    // Bullet calls this for the points a pair test finds, and they are not stored. Closest-point
    // tests can also yield points of shapes still apart: 0.01 does not count as touching, 0 does.
    void addContactPoint(const btVector3& /*normal*/, const btVector3& /*point*/, btScalar distance) override {
        if (distance <= 0.0f) touching = true;
    }
    bool touching = false;
};

// A trigger pair reports only when one side belongs to a body (kinematic counts).
bool TriggerEligible(const ColliderRecord& a, const ColliderRecord& b) {
    if (a.dead || b.dead) return false;
    // Two colliders without a body, such as a trigger zone and a static wall, give no report.
    if (a.attached == nullptr && b.attached == nullptr) return false;
    return PairAllowed(a, b);
}

// The objects whose components hear about a collider: its own, and its body's when that differs.
struct Listeners {
    Ref<GameObject> objects[2];
    int count = 0;
    // A collider on a child of the body's object yields two listeners, the child and the body's
    // object. One on the body's own object yields a single listener, so its components are not
    // told twice.
    Listeners(const Collider& collider, const Rigidbody* body) {
        objects[count++] = collider.gameObject();
        if (body != nullptr && &body->gameObject() != &collider.gameObject()) objects[count++] = body->gameObject();
    }
};

// Calls f on every component of the objects (enabled or not), as they were when each object's
// turn came; entering and staying need the object active, leaving does not.
template <class F>
void ForEachListener(const Listeners& listeners, bool leaving, std::vector<Ref<Component>>& components, F&& f) {
    for (int i = 0; i < listeners.count; ++i) {
        // Resolved only when its turn comes, since a callback on the first object may have
        // destroyed or deactivated the second.
        GameObject* object = listeners.objects[i].get();
        if (object == nullptr || (!leaving && !object->activeInHierarchy())) continue;
        components.clear();
        // Callbacks may add or remove components, which would upset a walk over the object's own
        // list. So handles are copied first, and one that has become null by its turn is skipped.
        for (const auto& c : object->components()) components.emplace_back(c.get());
        for (const Ref<Component>& c : components) {
            if (Component* component = c.get()) f(*component);
        }
    }
}

// Takes the next reusable delivery for the length of one report.
class DeliveryScope {
public:
    // The deliveries form a stack. A report sent from inside a callback takes the next one up, so
    // it cannot overwrite the component list or Collision the outer report is still using. They
    // are held by pointer, so growing the vector does not move those in use.
    explicit DeliveryScope(ReportState& state) : state_(state) {
        if (state.depth == state.deliveries.size()) state.deliveries.push_back(std::make_unique<Delivery>());
        delivery_ = state.deliveries[state.depth++].get();
    }
    // Scopes must end in the reverse order of their start, which local variables guarantee. The
    // delivery stays in the vector and keeps its buffers for the next report.
    ~DeliveryScope() { --state_.depth; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
    Delivery& operator*() const { return *delivery_; }

private:
    ReportState& state_;
    Delivery* delivery_ = nullptr;
};

// True when a sorted list holds a live pair of this key.
template <class Pair>
bool LiveIn(const std::vector<Pair>& pairs, const PairKey& key) {
    // Binary search, so the list must be sorted by key, as both Find functions leave it.
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const Pair& p, const PairKey& k) { return p.key < k; });
    return it != pairs.end() && it->key == key && it->live;
}

// True when a sorted list holds a pair of this key, live or not.
template <class Pair>
bool FoundIn(const std::vector<Pair>& pairs, const PairKey& key) {
    // Exits are decided with this test and not with LiveIn. A pair found again this step whose
    // live flag a callback has since cleared already got its exit from ReportLeaving, and LiveIn
    // would lead to a second one.
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const Pair& p, const PairKey& k) { return p.key < k; });
    return it != pairs.end() && it->key == key;
}

}  // namespace

// Exact shape test of one trigger against one shape at the given pose. The childIndex is the
// shape's place in a body's compound, or -1 when the object has a single shape.
bool PhysicsWorld::Touching(const btCollisionObject& trigger, const btCollisionObject& other,
                            const btCollisionShape& shape, const btTransform& pose, int childIndex) const {
    // What Bullet's contactPairTest does, shape by shape: a compound body's pair test would build
    // (and allocate) a compound algorithm on every call.
    const btCollisionObjectWrapper a(nullptr, trigger.getCollisionShape(), &trigger, trigger.getWorldTransform(), -1,
                                     -1);
    const btCollisionObjectWrapper b(nullptr, &shape, &other, pose, -1, childIndex);
    // No manifold is passed, so the test leaves no contact behind for the solver; the outcome
    // reaches the caller only through TouchResult.
    btCollisionAlgorithm* algorithm = dispatcher_->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return false;
    TouchResult result(&a, &b);
    algorithm->processCollision(&a, &b, bullet_->getDispatchInfo(), &result);
    // The algorithm lives in memory owned by the dispatcher, so it is destroyed by hand and the
    // memory handed back. A plain delete would be wrong here.
    algorithm->~btCollisionAlgorithm();
    dispatcher_->freeCollisionAlgorithm(algorithm);
    return result.touching;
}

// Lists the trigger pairs touching now, sorted by key and without duplicates. The ghost objects'
// overlap caches supply candidates whose bounding boxes meet, and Touching then decides on the
// real shapes.
void PhysicsWorld::FindTriggerPairs(std::vector<TriggerPair>& out) {
    out.clear();
    auto add = [&out](const ColliderRecord& trigger, const ColliderRecord& hit) {
        // The lower sequence always comes first, so a pair has the same key whichever side is the
        // trigger: 7 meeting 3 gives (3, 7). Matching a pair with the previous step depends on
        // this.
        const bool low = trigger.sequence < hit.sequence;
        const ColliderRecord& a = low ? trigger : hit;
        const ColliderRecord& b = low ? hit : trigger;
        TriggerPair found;
        found.key = PairKey{a.sequence, b.sequence};
        found.a = a.ref;
        found.b = b.ref;
        out.push_back(found);
    };
    for (auto& record : colliders_) {
        ColliderRecord& trigger = *record;
        if (trigger.dead || !trigger.trigger || !trigger.object) continue;
        auto* ghost = static_cast<btPairCachingGhostObject*>(trigger.object.get());
        btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphasePair& pair = pairs[i];
            // The ghost can be on either side of a broadphase pair.
            auto* proxy = pair.m_pProxy0->m_clientObject == ghost ? pair.m_pProxy1 : pair.m_pProxy0;
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (ColliderRecord* single = RecordOfObject(other)) {
                // Two triggers meet once, from the one enabled first.
                if (single->trigger && single->sequence < trigger.sequence) continue;
                if (!TriggerEligible(trigger, *single)) continue;
                if (Touching(*ghost, *other, *other->getCollisionShape(), other->getWorldTransform(), -1)) {
                    add(trigger, *single);
                }
            } else if (BodyRecord* body = BodyOfObject(other); body != nullptr && !body->dead) {
                // A body's colliders share one Bullet object, so an overlap with the body says
                // nothing about which of them is touched. Each child is tested, and reported, on
                // its own.
                for (ColliderRecord* child : body->children) {
                    if (!TriggerEligible(trigger, *child) || !child->shape) continue;
                    // The child's transform is relative to the body, so the body's world transform
                    // is applied on the left.
                    const btTransform pose =
                        other->getWorldTransform() * body->compound->getChildTransform(child->childIndex);
                    if (Touching(*ghost, *other, *child->shape, pose, child->childIndex)) add(trigger, *child);
                }
            }
        }
    }
    // Sorted by pair key, each pair once: the lists are searched by key.
    std::sort(out.begin(), out.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });
    auto same = [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; };
    out.erase(std::unique(out.begin(), out.end(), same), out.end());
}

// Gathers the contact points of all manifolds, sorts them by pair, then folds each run of equal
// keys into one ContactPair. The pair stores only where its points start and how many there are,
// so out.points must stay unchanged as long as the pairs are used.
void PhysicsWorld::FindContactPairs(StepPairs& out) const {
    out.contacts.clear();
    std::vector<KeyedPoint>& points = out.points;
    points.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet's manifolds can hold points of shapes that are near but still apart, so a
            // point counts only up to this distance.
            if (point.getDistance() > kContactReportDistance) continue;
            // The point's index picks the child within a compound, which leads from the shared
            // Bullet object to the one collider that was hit.
            const ColliderRecord* r0 = RecordAt(object0, point.m_index0);
            const ColliderRecord* r1 = RecordAt(object1, point.m_index1);
            if (r0 == nullptr || r1 == nullptr || r0->dead || r1->dead || !PairAllowed(*r0, *r1)) continue;
            const bool swapped = r0->sequence > r1->sequence;
            KeyedPoint found;
            found.a = swapped ? r1 : r0;
            found.b = swapped ? r0 : r1;
            found.key = PairKey{found.a->sequence, found.b->sequence};
            // Arrival number, used as the tie-break below: std::sort is not stable, and without it
            // the order of points within a pair would be unspecified.
            found.order = points.size();
            // Bullet's normal points from object 1 towards object 0.
            const Vec3 normal = ToVec(point.m_normalWorldOnB);
            ContactPoint& contact = found.point;
            contact.point = 0.5f * (ToVec(point.getPositionWorldOnA()) + ToVec(point.getPositionWorldOnB()));
            // Turned along with the sides, so the stored normal points towards side a in both
            // cases.
            contact.normal = swapped ? -normal : normal;
            contact.separation = point.getDistance();
            contact.thisCollider = found.a->ref;
            contact.otherCollider = found.b->ref;
            points.push_back(found);
        }
    }
    std::sort(points.begin(), points.end(), [](const KeyedPoint& x, const KeyedPoint& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    // Keys (1,2), (1,2), (1,5) give two pairs: the first with firstPoint 0 and pointCount 2, the
    // second with firstPoint 2 and pointCount 1.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const KeyedPoint& first = points[i];
        if (!out.contacts.empty() && out.contacts.back().key == first.key) {
            ++out.contacts.back().pointCount;
            continue;
        }
        ContactPair pair;
        pair.key = first.key;
        pair.a = first.a->ref;
        pair.b = first.b->ref;
        // A side without a body keeps the pair's default body and velocity.
        if (first.a->attached != nullptr) {
            pair.bodyA = first.a->attached->ref;
            pair.velocityA = ToVec(first.a->attached->velocityBefore);
        }
        if (first.b->attached != nullptr) {
            pair.bodyB = first.b->attached->ref;
            pair.velocityB = ToVec(first.b->attached->velocityBefore);
        }
        pair.firstPoint = i;
        pair.pointCount = 1;
        out.contacts.push_back(pair);
    }
}

// Compares this step's pairs with the last step's and sends the reports. Both lists are complete
// before the first callback runs, so callbacks cannot change what is found. If A and B touched
// before and B and C touch now, A exits, C enters and B stays.
void PhysicsWorld::Report() {
    ReportState& state = *reports_;
    // Flips between the two buffers, 0 to 1 and back, so the last step's pairs become the before
    // side without being copied.
    state.current ^= 1;
    StepPairs& now = state.now();
    const StepPairs& before = state.before();
    FindTriggerPairs(now.triggers);
    FindContactPairs(now);
    // Only a pair still live counts as staying. One that ReportLeaving ended after the last step
    // and that touches again gets an enter, not a stay.
    for (TriggerPair& pair : now.triggers) pair.stays = LiveIn(before.triggers, pair.key);
    for (ContactPair& pair : now.contacts) pair.stays = LiveIn(before.contacts, pair.key);
    // Exits, then enters, then stays; triggers first. Reports sent from inside these calls (a
    // collider leaving) change only the live flags of this step's pairs, never the lists.
    for (const TriggerPair& pair : before.triggers) {
        if (pair.live && !FoundIn(now.triggers, pair.key)) DeliverTrigger(ReportKind::Exit, pair);
    }
    for (const TriggerPair& pair : now.triggers) {
        if (!pair.stays) DeliverTrigger(ReportKind::Enter, pair);
    }
    for (const TriggerPair& pair : now.triggers) {
        if (pair.stays) DeliverTrigger(ReportKind::Stay, pair);
    }
    for (const ContactPair& pair : before.contacts) {
        if (pair.live && !FoundIn(now.contacts, pair.key)) DeliverCollision(ReportKind::Exit, pair, before);
    }
    for (const ContactPair& pair : now.contacts) {
        if (!pair.stays) DeliverCollision(ReportKind::Enter, pair, now);
    }
    for (const ContactPair& pair : now.contacts) {
        if (pair.stays) DeliverCollision(ReportKind::Stay, pair, now);
    }
}

// Ends the pairs of one collider at once instead of waiting for the next step. It works on the
// newest lists: the last step's when called between steps, the current step's when called from a
// callback inside Report.
void PhysicsWorld::ReportLeaving(std::uint64_t sequence) {
    auto involves = [sequence](const PairKey& key) { return key.first == sequence || key.second == sequence; };
    ReportState& state = *reports_;
    StepPairs& now = state.now();
    // Every pair of the collider ends first, so reports sent from the exits do not see them.
    const std::uint64_t leaving = state.nextLeaving++;
    bool any = false;
    // The mark separates nested calls. If an exit from call 4 makes another collider leave, call 5
    // marks only pairs that are still live, and each call delivers just those with its own number.
    // So no pair gets its exit twice.
    for (TriggerPair& pair : now.triggers) {
        if (pair.live && involves(pair.key)) {
            pair.live = false;
            pair.leaving = leaving;
            any = true;
        }
    }
    for (ContactPair& pair : now.contacts) {
        if (pair.live && involves(pair.key)) {
            pair.live = false;
            pair.leaving = leaving;
            any = true;
        }
    }
    if (!any) return;
    for (const TriggerPair& pair : now.triggers) {
        if (pair.leaving == leaving) DeliverTrigger(ReportKind::Exit, pair);
    }
    for (const ContactPair& pair : now.contacts) {
        // The same buffer goes along as the step because the pair's point range refers to it.
        if (pair.leaving == leaving) DeliverCollision(ReportKind::Exit, pair, now);
    }
}

void PhysicsWorld::DeliverTrigger(ReportKind report, const TriggerPair& pair) {
    // A pair that ended while earlier reports were delivered no longer enters or stays.
    if (report != ReportKind::Exit && !pair.live) return;
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (a == nullptr || b == nullptr) return;
    const bool leaving = report == ReportKind::Exit;
    // The body is looked up at the time of sending, while collision reports use the bodies stored
    // in the pair.
    auto send = [&](Collider& self, Collider& other) {
        const DeliveryScope delivery(*reports_);
        ForEachListener(Listeners(self, AttachedBody(self)), leaving, (*delivery).components, [&](Component& c) {
            switch (report) {
                case ReportKind::Enter:
                    c.OnTriggerEnter(other);
                    break;
                case ReportKind::Stay:
                    c.OnTriggerStay(other);
                    break;
                case ReportKind::Exit:
                    c.OnTriggerExit(other);
                    break;
            }
        });
    };
    send(*a, *b);
    // The first side's callbacks may have ended the pair or destroyed a collider. The pair is a
    // reference into the list, so a cleared live flag shows here; without this check the other
    // side could hear an enter after its exit.
    if (report != ReportKind::Exit && !pair.live) return;
    a = pair.a.get();
    b = pair.b.get();
    if (a == nullptr || b == nullptr) return;
    send(*b, *a);
}

// The step must be the one that holds the pair, since firstPoint indexes its points. Each side
// gets its own view of the collision, with the other collider as the subject.
void PhysicsWorld::DeliverCollision(ReportKind report, const ContactPair& pair, const StepPairs& step) {
    if (report != ReportKind::Exit && !pair.live) return;
    auto send = [&](bool sideA) {
        // Resolved anew for each side, because the first side's callbacks may have destroyed
        // either collider.
        Collider* self = (sideA ? pair.a : pair.b).get();
        Collider* other = (sideA ? pair.b : pair.a).get();
        if (self == nullptr || other == nullptr) return;
        const DeliveryScope delivery(*reports_);
        Collision& collision = (*delivery).collision;
        collision.collider = other;
        collision.rigidbody = sideA ? pair.bodyB : pair.bodyA;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        // Velocity of the other side as seen from the receiver. With a moving at 2 and b at -3
        // along one axis, a is told -5 and b is told 5.
        collision.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        // The Collision is reused from earlier reports, so old points must go even for an exit,
        // which carries none.
        collision.contacts.clear();
        if (report != ReportKind::Exit) {
            for (std::size_t i = pair.firstPoint; i < pair.firstPoint + pair.pointCount; ++i) {
                // A copy, so that turning it round for side b leaves the stored point as it is.
                // Either receiver thus gets a normal pointing towards itself, and itself as
                // thisCollider.
                ContactPoint contact = step.points[i].point;
                if (!sideA) {
                    contact.normal = -contact.normal;
                    std::swap(contact.thisCollider, contact.otherCollider);
                }
                collision.contacts.push_back(contact);
            }
        }
        const Rigidbody* body = (sideA ? pair.bodyA : pair.bodyB).get();
        ForEachListener(Listeners(*self, body), report == ReportKind::Exit, (*delivery).components, [&](Component& c) {
            switch (report) {
                case ReportKind::Enter:
                    c.OnCollisionEnter(collision);
                    break;
                case ReportKind::Stay:
                    c.OnCollisionStay(collision);
                    break;
                case ReportKind::Exit:
                    c.OnCollisionExit(collision);
                    break;
            }
        });
    };
    send(true);
    // As with triggers, an enter or stay goes no further once the first side's callbacks have
    // ended the pair.
    if (report != ReportKind::Exit && !pair.live) return;
    send(false);
}

// Drops contact points between colliders that the filters no longer let meet. Bullet keeps points
// from step to step, so without this an old contact could go on pushing after the filter changed.
void PhysicsWorld::CleanFilteredContacts() {
    filtersChanged_ = false;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        // Runs backwards because removeContactPoint moves the last point into the freed place.
        // Removing 1 of 4 points puts number 3 there, which has already been tested; counting up
        // would skip it.
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* r0 = RecordAt(manifold->getBody0(), point.m_index0);
            const ColliderRecord* r1 = RecordAt(manifold->getBody1(), point.m_index1);
            // A point whose collider has no record cannot be checked against the filters and is
            // left in place.
            if (r0 != nullptr && r1 != nullptr && !PairAllowed(*r0, *r1)) manifold->removeContactPoint(p);
        }
    }
}

// Points kept in a manifold carry the friction and restitution combined when they were made. This
// computes both again from the colliders' present materials, so a change also reaches contacts
// that already exist, such as a crate at rest on a floor.
void PhysicsWorld::RecombineMaterials() {
    materialsChanged_ = false;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* a = RecordAt(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = RecordAt(manifold->getBody1(), point.m_index1);
            // Without both materials there is nothing to combine, so the point keeps its values.
            if (a == nullptr || b == nullptr) continue;
            point.m_combinedFriction = Combine(a->material.dynamicFriction, a->material.frictionCombine,
                                               b->material.dynamicFriction, b->material.frictionCombine);
            point.m_combinedRestitution = Combine(a->material.bounciness, a->material.bounceCombine,
                                                  b->material.bounciness, b->material.bounceCombine);
        }
    }
}

}  // namespace engine
