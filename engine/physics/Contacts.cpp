// The trigger and collision reports of the physics module.
#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Filtering.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Records.h"

namespace engine {

using namespace physics_detail;

namespace {

// Collects the colliders of another object whose shapes overlap one object (distance ≤ 0).
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCollector(const btCollisionObject* self) : self_(self) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*partId0*/,
                             int /*index0*/, const btCollisionObjectWrapper* wrap1, int /*partId1*/,
                             int /*index1*/) override {
        if (point.getDistance() > 0.0f) return 0;
        const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == self_ ? wrap1 : wrap0;
        ColliderRecord* record = RecordOfWrapper(other);
        if (record != nullptr && std::find(touched.begin(), touched.end(), record) == touched.end()) {
            touched.push_back(record);
        }
        return 0;
    }
    std::vector<ColliderRecord*> touched;

private:
    const btCollisionObject* self_;
};

// A trigger pair reports only when one side belongs to a body (kinematic counts).
bool TriggerEligible(const ColliderRecord& a, const ColliderRecord& b) {
    if (a.dead || b.dead) return false;
    if (a.attached == nullptr && b.attached == nullptr) return false;
    return PairAllowed(a, b);
}

// The objects whose components hear about a collider: its own, and its body's when that differs.
std::vector<Ref<GameObject>> Listeners(const Collider& collider, const Rigidbody* body) {
    std::vector<Ref<GameObject>> out{Ref<GameObject>(collider.gameObject())};
    if (body != nullptr && &body->gameObject() != &collider.gameObject()) out.emplace_back(body->gameObject());
    return out;
}

// Calls f on every component of the objects (enabled or not); entering and staying need the
// object active, leaving does not.
template <class F>
void ForEachListener(const std::vector<Ref<GameObject>>& objects, bool leaving, F&& f) {
    for (const Ref<GameObject>& ref : objects) {
        GameObject* object = ref.get();
        if (object == nullptr || (!leaving && !object->activeInHierarchy())) continue;
        std::vector<Ref<Component>> components;
        for (Component* c : object->GetComponents<Component>()) components.emplace_back(c);
        for (const Ref<Component>& c : components) {
            if (Component* component = c.get()) f(*component);
        }
    }
}

}  // namespace

void PhysicsWorld::FindTriggerPairs(std::map<PairKey, TriggerPair>& out) {
    for (auto& record : colliders_) {
        ColliderRecord& trigger = *record;
        if (trigger.dead || !trigger.trigger || !trigger.object) continue;
        auto* ghost = static_cast<btPairCachingGhostObject*>(trigger.object.get());
        btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphasePair& pair = pairs[i];
            auto* proxy = pair.m_pProxy0->m_clientObject == ghost ? pair.m_pProxy1 : pair.m_pProxy0;
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            std::vector<ColliderRecord*> candidates;
            if (ColliderRecord* single = RecordOfObject(other)) {
                // Two triggers meet once, from the one enabled first.
                if (single->trigger && single->sequence < trigger.sequence) continue;
                if (!TriggerEligible(trigger, *single)) continue;
                candidates.push_back(single);
            } else if (BodyRecord* body = BodyOfObject(other)) {
                if (body->dead) continue;
                for (ColliderRecord* child : body->children) {
                    if (TriggerEligible(trigger, *child)) candidates.push_back(child);
                }
            }
            if (candidates.empty()) continue;
            OverlapCollector overlap(ghost);
            bullet_->contactPairTest(ghost, other, overlap);
            for (ColliderRecord* touched : overlap.touched) {
                if (std::find(candidates.begin(), candidates.end(), touched) == candidates.end()) continue;
                const bool low = trigger.sequence < touched->sequence;
                const ColliderRecord& a = low ? trigger : *touched;
                const ColliderRecord& b = low ? *touched : trigger;
                out.try_emplace(PairKey{a.sequence, b.sequence}, TriggerPair{a.ref, b.ref});
            }
        }
    }
}

void PhysicsWorld::FindContactPairs(std::map<PairKey, ContactPair>& out) const {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactReportDistance) continue;
            const ColliderRecord* r0 = RecordAt(object0, point.m_index0);
            const ColliderRecord* r1 = RecordAt(object1, point.m_index1);
            if (r0 == nullptr || r1 == nullptr || r0->dead || r1->dead || !PairAllowed(*r0, *r1)) continue;
            const bool swapped = r0->sequence > r1->sequence;
            const ColliderRecord& a = swapped ? *r1 : *r0;
            const ColliderRecord& b = swapped ? *r0 : *r1;
            auto [it, added] = out.try_emplace(PairKey{a.sequence, b.sequence});
            ContactPair& pair = it->second;
            if (added) {
                pair.a = a.ref;
                pair.b = b.ref;
                if (a.attached != nullptr) {
                    pair.bodyA = a.attached->ref;
                    pair.velocityA = ToVec(a.attached->velocityBefore);
                }
                if (b.attached != nullptr) {
                    pair.bodyB = b.attached->ref;
                    pair.velocityB = ToVec(b.attached->velocityBefore);
                }
            }
            // Bullet's normal points from object 1 towards object 0.
            const Vec3 normal = ToVec(point.m_normalWorldOnB);
            ContactPoint contact;
            contact.point = 0.5f * (ToVec(point.getPositionWorldOnA()) + ToVec(point.getPositionWorldOnB()));
            contact.normal = swapped ? -normal : normal;
            contact.separation = point.getDistance();
            contact.thisCollider = a.ref;
            contact.otherCollider = b.ref;
            pair.contacts.push_back(contact);
        }
    }
}

void PhysicsWorld::Report(float /*step*/) {
    std::map<PairKey, TriggerPair> triggers;
    FindTriggerPairs(triggers);
    std::map<PairKey, ContactPair> contacts;
    FindContactPairs(contacts);

    std::vector<TriggerEvent> triggerEvents;
    for (const auto& [key, pair] : triggerPairs_) {
        if (!triggers.contains(key)) triggerEvents.push_back({ReportKind::Exit, key, pair.a, pair.b});
    }
    for (const auto& [key, pair] : triggers) {
        if (!triggerPairs_.contains(key)) triggerEvents.push_back({ReportKind::Enter, key, pair.a, pair.b});
    }
    for (const auto& [key, pair] : triggers) {
        if (triggerPairs_.contains(key)) triggerEvents.push_back({ReportKind::Stay, key, pair.a, pair.b});
    }
    std::vector<CollisionEvent> collisionEvents;
    for (const auto& [key, pair] : contactPairs_) {
        if (contacts.contains(key)) continue;
        ContactPair ended = pair;
        ended.contacts.clear();
        collisionEvents.push_back({ReportKind::Exit, key, std::move(ended)});
    }
    for (const auto& [key, pair] : contacts) {
        if (!contactPairs_.contains(key)) collisionEvents.push_back({ReportKind::Enter, key, pair});
    }
    for (const auto& [key, pair] : contacts) {
        if (contactPairs_.contains(key)) collisionEvents.push_back({ReportKind::Stay, key, pair});
    }
    triggerPairs_ = std::move(triggers);
    contactPairs_ = std::move(contacts);
    for (const TriggerEvent& event : triggerEvents) DeliverTrigger(event);
    for (const CollisionEvent& event : collisionEvents) DeliverCollision(event);
}

void PhysicsWorld::ReportLeaving(std::uint64_t sequence) {
    auto involves = [sequence](const PairKey& key) { return key.first == sequence || key.second == sequence; };
    std::vector<TriggerEvent> triggerEvents;
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (involves(it->first)) {
            triggerEvents.push_back({ReportKind::Exit, it->first, it->second.a, it->second.b});
            it = triggerPairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<CollisionEvent> collisionEvents;
    for (auto it = contactPairs_.begin(); it != contactPairs_.end();) {
        if (involves(it->first)) {
            ContactPair ended = std::move(it->second);
            ended.contacts.clear();
            collisionEvents.push_back({ReportKind::Exit, it->first, std::move(ended)});
            it = contactPairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (const TriggerEvent& event : triggerEvents) DeliverTrigger(event);
    for (const CollisionEvent& event : collisionEvents) DeliverCollision(event);
}

void PhysicsWorld::DeliverTrigger(const TriggerEvent& event) const {
    // A pair that ended while earlier reports were delivered no longer enters or stays.
    if (event.report != ReportKind::Exit && !triggerPairs_.contains(event.key)) return;
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    if (a == nullptr || b == nullptr) return;
    const bool leaving = event.report == ReportKind::Exit;
    auto send = [&](Collider& self, Collider& other) {
        ForEachListener(Listeners(self, AttachedBody(self)), leaving, [&](Component& c) {
            switch (event.report) {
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
    if (event.report != ReportKind::Exit && !triggerPairs_.contains(event.key)) return;
    if (event.a.get() == nullptr || event.b.get() == nullptr) return;
    send(*b, *a);
}

void PhysicsWorld::DeliverCollision(const CollisionEvent& event) const {
    if (event.report != ReportKind::Exit && !contactPairs_.contains(event.key)) return;
    const ContactPair& pair = event.pair;
    auto send = [&](bool sideA) {
        Collider* self = (sideA ? pair.a : pair.b).get();
        Collider* other = (sideA ? pair.b : pair.a).get();
        if (self == nullptr || other == nullptr) return;
        Collision collision;
        collision.collider = other;
        collision.rigidbody = sideA ? pair.bodyB : pair.bodyA;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        collision.contacts = pair.contacts;
        if (!sideA) {
            for (ContactPoint& contact : collision.contacts) {
                contact.normal = -contact.normal;
                std::swap(contact.thisCollider, contact.otherCollider);
            }
        }
        const Rigidbody* body = (sideA ? pair.bodyA : pair.bodyB).get();
        ForEachListener(Listeners(*self, body), event.report == ReportKind::Exit, [&](Component& c) {
            switch (event.report) {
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
    if (event.report != ReportKind::Exit && !contactPairs_.contains(event.key)) return;
    send(false);
}

void PhysicsWorld::CleanFilteredContacts() {
    filtersChanged_ = false;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* r0 = RecordAt(manifold->getBody0(), point.m_index0);
            const ColliderRecord* r1 = RecordAt(manifold->getBody1(), point.m_index1);
            if (r0 != nullptr && r1 != nullptr && !PairAllowed(*r0, *r1)) manifold->removeContactPoint(p);
        }
    }
}

void PhysicsWorld::RecombineMaterials() {
    materialsChanged_ = false;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* a = RecordAt(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = RecordAt(manifold->getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr) continue;
            point.m_combinedFriction = Combine(a->material.dynamicFriction, a->material.frictionCombine,
                                               b->material.dynamicFriction, b->material.frictionCombine);
            point.m_combinedRestitution = Combine(a->material.bounciness, a->material.bounceCombine,
                                                  b->material.bounciness, b->material.bounceCombine);
        }
    }
}

}  // namespace engine
