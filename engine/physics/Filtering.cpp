#include "engine/physics/Filtering.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/Records.h"

namespace engine::physics_detail {
namespace {

// Colliders are filtered shape by shape (compound children, and what they meet).
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const ColliderRecord* a = RecordOfShape(shape0);
    const ColliderRecord* b = RecordOfShape(shape1);
    if (a == nullptr || b == nullptr) return true;
    return PairAllowed(*a, *b);
}

// A new contact point: friction and bounce by the two materials' rules; contacts with a mesh
// get the mesh's smooth normal where they fall on an inner edge.
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                  const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    const ColliderRecord* a = RecordOfWrapper(wrap0);
    const ColliderRecord* b = RecordOfWrapper(wrap1);
    if (a != nullptr && b != nullptr) {
        point.m_combinedFriction = Combine(a->material.dynamicFriction, a->material.frictionCombine,
                                           b->material.dynamicFriction, b->material.frictionCombine);
        point.m_combinedRestitution = Combine(a->material.bounciness, a->material.bounceCombine,
                                              b->material.bounciness, b->material.bounceCombine);
    }
    if (wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE && b != nullptr &&
        b->shapeKey.kind == ShapeKind::Mesh) {
        btAdjustInternalEdgeContacts(point, wrap1, wrap0, partId1, index1);
    } else if (wrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE && a != nullptr &&
               a->shapeKey.kind == ShapeKind::Mesh) {
        btAdjustInternalEdgeContacts(point, wrap0, wrap1, partId0, index0);
    }
    return true;
}

// The simulation's pass over broad-phase pairs: pairs with a trigger make no contacts; two
// single shapes (standalone colliders, bodies of one collider) are filtered here, the children
// of compound bodies by the child callbacks.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (btGhostObject::upcast(object0) != nullptr || btGhostObject::upcast(object1) != nullptr) return;
    if (!ChildPairAllowed(object0->getCollisionShape(), object1->getCollisionShape())) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

FilteringDispatcher::FilteringDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&NearCallback);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (btGhostObject::upcast(body0) != nullptr || btGhostObject::upcast(body1) != nullptr) return true;
    return btCollisionDispatcher::needsCollision(body0, body1);
}

void InstallBulletHooks() {
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gContactAddedCallback = &ContactAdded;
}

float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average:
            return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return 0.5f * (a + b);
}

}  // namespace engine::physics_detail
