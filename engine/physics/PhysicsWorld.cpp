/*
 * Mirrors the engine's enabled rigid bodies and colliders into a Bullet world and carries
 * simulated poses back to their transforms. Each component has a heap-allocated record holding the
 * values last given to Bullet; Refresh compares these with the components and pushes just the
 * differences. A step runs Refresh, the Bullet step, WriteBack, PlaceStandaloneUnderBodies and
 * Report, in that order. Solid non-mesh colliders under a body become children of its compound
 * shape, while triggers, meshes and colliders without a body get their own collision object.
 * Removed records are only marked dead, and Compact frees them at the start of a later Refresh.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Filtering.h"
#include "engine/physics/Records.h"
#include "engine/physics/Reports.h"
#include "engine/physics/Shapes.h"

namespace engine {

using namespace physics_detail;

namespace {

// Live modules with their worlds; the newest module of a world wins.
std::vector<std::pair<const World*, PhysicsWorld*>>& LiveModules() {
    // A function-local static is built on first use, so a module created during static
    // initialisation still finds a constructed list.
    static std::vector<std::pair<const World*, PhysicsWorld*>> modules;
    return modules;
}

// Below these speeds for two seconds a body falls asleep (metres and radians per second).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// The lightest body, kilograms.
constexpr float kMinMass = 1e-6f;

// Bullet's damping d (velocity × (1 − d)^step) that gives velocity × 1 / (1 + drag × step).
float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    // With drag 1 and step 0.02, factor is 1/1.02 ≈ 0.980 and the result 1 − 0.980^50 ≈ 0.63.
    // Bullet then scales velocity by 0.37^0.02 ≈ 0.980 per step, as wanted. The early return also
    // avoids dividing by a zero step.
    const float factor = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(factor, 1.0f / step), 0.0f, 1.0f);
}

struct WorldPose {
    Vec3 position;
    Quat rotation;
};

// A transform's world position and rotation in one walk up its parents: the arithmetic of
// Transform::position and Transform::rotation, step for step, so both come out the same to the
// bit. Every animated limb is placed this way each step, and one walk costs half of two.
WorldPose WorldPoseOf(const Transform& t) {
    WorldPose pose{t.localPosition(), t.localRotation()};
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        // The position must pass through each parent's scale, then rotation, then offset. A child
        // at (1,0,0) under an unrotated parent at (10,0,0) with scale 2 lands at (12,0,0). Scale
        // does not enter the rotation.
        pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
        pose.rotation = p->localRotation() * pose.rotation;
    }
    return pose;
}

btTransform WorldPoseOf(const Collider& collider, const ShapeKey& key) {
    const WorldPose pose = WorldPoseOf(collider.transform());
    // The centre is given in the object's own unscaled space, so it is scaled first and then
    // rotated. A centre of (0,1,0) at scale 2 lies two metres along the object's own up axis.
    return ToBt(pose.position + pose.rotation * (key.center * key.scale), pose.rotation);
}

}  // namespace

// --- the module ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), rules_(std::make_unique<PairRules>()), reports_(std::make_unique<ReportState>()) {
    InstallBulletHooks();
    // Bullet's parts hold raw pointers to one another, so whatever is pointed to must be built
    // first. The destructor takes them down with the world first and the configuration last.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<FilteringDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    ghostPairs_ = std::make_unique<btGhostPairCallback>();
    // Ghost objects, used here for triggers, learn of their overlaps through this callback;
    // without it their own pair caches would stay empty.
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    bullet_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get());
    bullet_->setGravity(ToBt(gravity_));
    // Static colliders and triggers sleep; the module refreshes their bounds when they move.
    bullet_->setForceUpdateAllAabbs(false);
    LiveModules().emplace_back(&world, this);
    // Bodies are registered before colliders so that each collider finds its owner on its first
    // refresh, instead of being attached as static and then moved.
    for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>()) {
        if (body->isActiveAndEnabled()) BodyEnabled(*body);
    }
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
        if (collider->isActiveAndEnabled()) ColliderEnabled(*collider);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Matches on the module, not the world, because another module of the same world may still be
    // listed and must stay.
    std::erase_if(LiveModules(), [this](const auto& entry) { return entry.second == this; });
    // Bullet objects must leave the world while the broadphase and dispatcher still exist, and
    // before the records that own them are destroyed. A null broadphase handle means the object is
    // not in the world.
    for (auto& record : colliders_) {
        if (record->object && record->object->getBroadphaseHandle()) bullet_->removeCollisionObject(record->object.get());
    }
    for (auto& record : bodies_) {
        if (record->body->getBroadphaseHandle()) bullet_->removeRigidBody(record->body.get());
    }
    bullet_.reset();
    solver_.reset();
    broadphase_.reset();
    ghostPairs_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
    const auto& modules = LiveModules();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        if (it->first == &world) return it->second;
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    const World* world = World::Current();
    return world != nullptr ? Of(*world) : nullptr;
}

void PhysicsWorld::PhysicsStep(World& /*world*/, float stepSeconds) {
    // A zero or negative step leaves everything as it was, including lastStep_, which
    // SyncTransforms reuses.
    if (stepSeconds <= 0.0f) return;
    lastStep_ = stepSeconds;
    Refresh(stepSeconds);
    for (auto& record : bodies_) {
        if (record->dead) continue;
        // Taken after Refresh and before the solver, so these are the velocities the bodies bring
        // into the step. activeBefore lets WriteBack still copy the final pose of a body that
        // falls asleep during it.
        record->velocityBefore = record->body->getLinearVelocity();
        record->activeBefore = record->body->isActive();
    }
    // No sub-steps: exactly one step of the given length; forces added since the last step act
    // over it and are cleared at its end.
    bullet_->stepSimulation(stepSeconds, 0);
    WriteBack();
    PlaceStandaloneUnderBodies();
    Report();
}

// --- settings ------------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    bullet_->setGravity(ToBt(gravity));
    // Bullet only updates awake bodies; sleeping ones must fall the same way when they wake.
    for (auto& record : bodies_) {
        // Kinematic bodies hold zero gravity; they take the stored gravity_ through ApplyGravity
        // when they turn dynamic.
        if (!record->dead && record->useGravity && !record->kinematic) record->body->setGravity(ToBt(gravity));
    }
}

const LayerMatrix& PhysicsWorld::layers() const { return rules_->layers; }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Contacts of the affected layers are not touched here: the flag leaves that to the next
    // Refresh, whereas IgnoreCollision does it at once.
    if (rules_->layers.Set(layerA, layerB, collide)) filtersChanged_ = true;
}

bool PhysicsWorld::LoadLayerMatrix(const std::filesystem::path& file) {
    // LoadFile reports failure by returning an error; in that case it is logged and
    // filtersChanged_ is not raised.
    if (auto error = rules_->layers.LoadFile(file)) {
        Log::Errorf("layer collision matrix: {}", *error);
        return false;
    }
    filtersChanged_ = true;
    return true;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const std::uint64_t ka = KeyOf(a.handle());
    const std::uint64_t kb = KeyOf(b.handle());
    // The smaller key goes first so that a pair has one entry whichever way round it is given:
    // keys 7 and 3, or 3 and 7, both store (3, 7).
    const auto key = ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka);
    if (ignore) {
        rules_->ignored.insert(key);
        filtersChanged_ = true;
        // Contacts already made must not push for one more step.
        CleanFilteredContacts();
    } else {
        rules_->ignored.erase(key);
    }
}

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const {
    return rules_->Ignored(KeyOf(a.handle()), KeyOf(b.handle()));
}

// Pushes changes without advancing time. Passing the last step length keeps the damping values,
// which depend on the step, from being recomputed for nothing.
void PhysicsWorld::SyncTransforms() { Refresh(lastStep_); }

// --- records -------------------------------------------------------------------------------------

PhysicsWorld::ColliderRecord* PhysicsWorld::FindCollider(const Collider& collider) const {
    auto it = colliderByKey_.find(KeyOf(collider.handle()));
    return it == colliderByKey_.end() ? nullptr : it->second;
}

PhysicsWorld::BodyRecord* PhysicsWorld::FindBody(const Rigidbody& body) const {
    auto it = bodyByKey_.find(KeyOf(body.handle()));
    return it == bodyByKey_.end() ? nullptr : it->second;
}

PhysicsWorld::BodyRecord* PhysicsWorld::OwnerOf(const GameObject& object) const {
    if (bodyByObject_.empty()) return nullptr;
    // Starts at the object itself and climbs, so the nearest body wins: a collider below a body
    // nested under another belongs to the inner one.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        auto it = bodyByObject_.find(KeyOf(t->gameObject().handle()));
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::ColliderEnabled(Collider& collider) {
    // Enabling a collider that already has a record is a no-op, which keeps one record per
    // collider.
    if (FindCollider(collider) != nullptr) return;
    auto record = std::make_unique<ColliderRecord>();
    record->ref = collider;
    // The key is copied because the record must still be removable from the map once the collider
    // itself is gone and the ref reads null.
    record->key = KeyOf(collider.handle());
    record->sequence = nextSequence_++;
    record->rules = rules_.get();
    // Layer and material are stored up front so that the first refresh does not take them for
    // changes and raise the filter and material flags.
    record->layer = collider.gameObject().layer();
    record->material = collider.material;
    // The record lives on the heap, so this reference outlasts both the move and later growth of
    // the vector. The lookup map, the compound's child list and Bullet's user pointers all rely on
    // that fixed address.
    ColliderRecord& r = *record;
    colliders_.push_back(std::move(record));
    colliderByKey_.emplace(r.key, &r);
    RefreshCollider(r);
    if (r.attached != nullptr && r.attached->massDirty) UpdateMass(*r.attached);
}

void PhysicsWorld::ColliderDisabled(Collider& collider) {
    ColliderRecord* record = FindCollider(collider);
    if (record == nullptr) return;
    // Only colliders inside the compound count towards a body's inertia, so a trigger or mesh
    // leaving needs no mass update.
    BodyRecord* body = record->inCompound ? record->attached : nullptr;
    DetachCollider(*record);
    if (body != nullptr) UpdateMass(*body);
    // Marked dead rather than erased, since a caller may be looping over colliders_ at this
    // moment.
    record->dead = true;
    colliderByKey_.erase(record->key);
    needsCompact_ = true;
    ReportLeaving(record->sequence);
}

void PhysicsWorld::BodyEnabled(Rigidbody& body) {
    if (FindBody(body) != nullptr) return;
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.ref = body;
    b.key = KeyOf(body.handle());
    b.objectKey = KeyOf(body.gameObject().handle());
    b.sequence = nextSequence_++;
    b.kinematic = body.isKinematic;
    // Bullet treats a mass of zero as immovable, so zero and negative masses are raised to the
    // minimum to keep the body dynamic.
    b.mass = std::max(body.mass, kMinMass);
    b.useGravity = body.useGravity;
    b.freezeRotation = body.freezeRotation;
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    // No motion state is given: poses go in through setWorldTransform and come back in WriteBack.
    // The inertia is a placeholder that UpdateMass replaces for dynamic bodies.
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, b.compound.get(), btVector3(1, 1, 1));
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyTag);
    b.body->setUserPointer(&b);
    // Makes Bullet call the contact-added callback for contacts that involve this body.
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    const Transform& t = body.transform();
    b.pose = t.position();
    b.rotation = t.rotation();
    b.poseChanges = t.changeCount();
    b.body->setWorldTransform(ToBt(b.pose, b.rotation));
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so they
    // must start equal or the body would begin with a false motion.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    bodies_.push_back(std::move(record));
    bodyByKey_.emplace(b.key, &b);
    // With several bodies on one object, emplace keeps the first; RemoveBodyRecord hands the place
    // on when that one goes.
    bodyByObject_.emplace(b.objectKey, &b);
    // Outdates the owner cached in the collider records, so RefreshCollider searches for it again.
    ++bodyByObjectChanges_;
    RebuildBody(b);
    RefreshBodySettings(b, lastStep_);
    if (!b.kinematic) {
        // Applies the velocity kept on the component, either saved by BodyDisabled or set while
        // the body had no record. It has to follow RebuildBody, which settles whether the body is
        // dynamic.
        b.body->setLinearVelocity(ToBt(body.velocity_));
        b.body->setAngularVelocity(ToBt(body.angularVelocity_));
        CapAngularVelocity(b);
    }
    // Colliders on this object and below now belong to this body.
    for (auto& c : colliders_) {
        if (c->dead) continue;
        const Collider* collider = c->ref.get();
        // Being below this body does not mean belonging to it: RefreshCollider looks up the
        // nearest owner, so colliders of a nested body stay there.
        if (collider != nullptr && collider->transform().IsChildOf(body.transform())) RefreshCollider(*c);
    }
    UpdateMass(b);
}

void PhysicsWorld::BodyDisabled(Rigidbody& body) {
    BodyRecord* record = FindBody(body);
    if (record == nullptr) return;
    // Saved before the record goes, so that enabling the body again resumes the same motion.
    body.velocity_ = ToVec(record->body->getLinearVelocity());
    body.angularVelocity_ = ToVec(record->body->getAngularVelocity());
    RemoveBodyRecord(*record);
}

void PhysicsWorld::RemoveBodyRecord(BodyRecord& record) {
    record.dead = true;
    needsCompact_ = true;
    bodyByKey_.erase(record.key);
    // The entry may name a different body on the same object, in which case it must stay. As
    // `record` is already marked dead, the search below cannot pick it again.
    if (auto it = bodyByObject_.find(record.objectKey); it != bodyByObject_.end() && it->second == &record) {
        bodyByObject_.erase(it);
        ++bodyByObjectChanges_;
        // Another body on the same object takes over.
        for (auto& other : bodies_) {
            if (!other->dead && other->objectKey == record.objectKey) {
                bodyByObject_.emplace(other->objectKey, other.get());
                break;
            }
        }
    }
    if (record.body->getBroadphaseHandle()) bullet_->removeRigidBody(record.body.get());
    // Its colliders go to the next body up, or become static.
    for (auto& c : colliders_) {
        if (c->dead || c->attached != &record) continue;
        // Detaching comes before `attached` is cleared, because DetachCollider needs it to find
        // the compound the shape must leave. RefreshCollider then attaches the shape to its new
        // owner or as a static object.
        DetachCollider(*c);
        c->attached = nullptr;
        c->inCompound = false;
        RefreshCollider(*c);
        if (c->attached != nullptr && c->attached->massDirty) UpdateMass(*c->attached);
    }
}

void PhysicsWorld::RemoveColliderRecord(ColliderRecord& record) {
    DetachCollider(record);
    record.dead = true;
    colliderByKey_.erase(record.key);
    needsCompact_ = true;
}

void PhysicsWorld::Compact() {
    // Refresh calls this ahead of its own loops, so records that die inside them stay allocated
    // until a later pass.
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(colliders_, [](const auto& r) { return r->dead; });
    std::erase_if(bodies_, [](const auto& r) { return r->dead; });
}

void PhysicsWorld::SyncCollider(ColliderRecord& r) {
    const Collider* collider = r.ref.get();
    // An unchanged transform count lets the stored scale stand in for a fresh walk up the parents.
    // The test on r.shape catches a shape that was built but is attached nowhere. A collider that
    // no longer exists fails the first test and is removed by RefreshCollider.
    if (collider != nullptr && collider->transform().changeCount() == r.transformChanges &&
        collider->isTrigger == r.trigger && collider->gameObject().layer() == r.layer &&
        collider->material == r.material && (r.shape == nullptr || r.childIndex >= 0 || r.object != nullptr) &&
        ShapeKeyOf(*collider, r.shapeKey.scale) == r.shapeKey) {
        return;  // neither moved nor changed: Bullet has it as it is
    }
    RefreshCollider(r);
}

void PhysicsWorld::RefreshCollider(ColliderRecord& r) {
    const Collider* collider = r.ref.get();
    if (collider == nullptr) {
        RemoveColliderRecord(r);
        return;
    }
    ++colliderSyncs_;
    r.transformChanges = collider->transform().changeCount();
    const GameObject& object = collider->gameObject();
    const ShapeKey key = ShapeKeyOf(*collider, object.transform().lossyScale());
    // The walk up the hierarchy is repeated only if the layout or the body map has changed. This
    // also keeps a cached pointer from being used after its body was removed, since removing a
    // mapped body changes the counter.
    if (!r.ownerKnown || r.ownerLayout != world_.layoutVersion() ||
        r.ownerBodies != bodyByObjectChanges_) {
        r.owner = OwnerOf(object);
        r.ownerLayout = world_.layoutVersion();
        r.ownerBodies = bodyByObjectChanges_;
        r.ownerKnown = true;
    }
    BodyRecord* owner = r.owner;
    // Triggers need a ghost object of their own and meshes are kept out of compounds, so both stay
    // standalone even under a body and are moved along after each step.
    const bool compound = owner != nullptr && !collider->isTrigger && key.kind != ShapeKind::Mesh;
    if (object.layer() != r.layer) {
        r.layer = object.layer();
        filtersChanged_ = true;
    }
    if (!(collider->material == r.material)) {
        r.material = collider->material;
        materialsChanged_ = true;
    }
    // `built` tells "never tried" from "tried and got no shape", so a collider without a shape is
    // not rebuilt until its key changes.
    const bool shapeChanged = !r.built || !(key == r.shapeKey);
    // Covers a collider whose body was just removed: with no new owner, both `attached` and
    // `inCompound` already match, and this alone leads to attaching it again.
    const bool detached = r.shape != nullptr && r.childIndex < 0 && r.object == nullptr;
    const bool placeChanged =
        detached || collider->isTrigger != r.trigger || owner != r.attached || compound != r.inCompound;
    if (!shapeChanged && !placeChanged) {
        PlaceCollider(r, *collider);
        return;
    }
    // Must run while r still describes the old placement, and before the shape is freed, because
    // the compound or object points to it.
    DetachCollider(r);
    if (shapeChanged) {
        r.shape.reset();
        r.mesh.reset();
        r.shapeKey = key;
        r.built = true;
        r.shape = BuildShape(*collider, key, r.mesh);
        if (r.shape) {
            // A child of a compound has no collision object of its own, so the tag and pointer on
            // its shape lead back to its record.
            r.shape->setUserIndex(kColliderTag);
            r.shape->setUserPointer(&r);
        }
    }
    r.trigger = collider->isTrigger;
    r.attached = owner;
    r.inCompound = compound;
    AttachCollider(r, *collider);
}

void PhysicsWorld::DetachCollider(ColliderRecord& r) {
    if (r.inCompound && r.attached != nullptr && r.childIndex >= 0) {
        BodyRecord& body = *r.attached;
        const auto index = static_cast<std::size_t>(r.childIndex);
        // Bullet moves the last child into the freed slot; the record list follows.
        body.compound->removeChildShapeByIndex(r.childIndex);
        // With children A, B, C and A removed, Bullet's list becomes C, B; the same swap is made
        // here and C's childIndex becomes 0. If the last child is removed, nothing else moves and
        // the size test skips the fix-up.
        body.children[index] = body.children.back();
        body.children.pop_back();
        if (index < body.children.size()) body.children[index]->childIndex = static_cast<int>(index);
        body.massDirty = true;
        body.body->activate(true);
        // The body may be using this collider's shape directly. This switches it back to the
        // compound, or to a sole remaining child, before the caller can free the shape.
        UpdateBodyShape(body);
        if (body.body->getBroadphaseHandle()) bullet_->updateSingleAabb(body.body.get());
    }
    r.childIndex = -1;
    if (r.object) {
        if (r.object->getBroadphaseHandle()) bullet_->removeCollisionObject(r.object.get());
        r.object.reset();
    }
}

void PhysicsWorld::AttachCollider(ColliderRecord& r, const Collider& collider) {
    // A collider without a shape keeps its record but has no presence in Bullet.
    if (!r.shape) return;
    if (r.inCompound) {
        BodyRecord& body = *r.attached;
        // On the body's own object the offset is taken as it is, free of rounding, which lets
        // UpdateBodyShape recognise an exact identity. Otherwise the world pose is brought into
        // body space: a body at (5,0,0) and a collider at (5,2,0), both unrotated, give (0,2,0).
        const btTransform local = &collider.gameObject() == &body.ref->gameObject()
                                      ? btTransform(btQuaternion::getIdentity(), ShapeOffset(r.shapeKey))
                                      : ToBt(body.pose, body.rotation).inverse() * WorldPoseOf(collider, r.shapeKey);
        body.compound->addChildShape(local, r.shape.get());
        // Taken before the push, so the index names the new child in both the compound and the
        // record list, which must keep the same order.
        r.childIndex = static_cast<int>(body.children.size());
        body.children.push_back(&r);
        r.placed = local;
        body.massDirty = true;
        body.body->activate(true);
        UpdateBodyShape(body);
        if (body.body->getBroadphaseHandle()) bullet_->updateSingleAabb(body.body.get());
        return;
    }
    std::unique_ptr<btCollisionObject> object;
    // Static colliders leave their own group out of the mask, so they do not pair with one
    // another. Triggers accept all groups and therefore also meet static colliders and other
    // triggers.
    int group = btBroadphaseProxy::StaticFilter;
    int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    if (r.trigger) {
        object = std::make_unique<btPairCachingGhostObject>();
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
        group = btBroadphaseProxy::SensorTrigger;
        mask = btBroadphaseProxy::AllFilter;
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    object->setCollisionShape(r.shape.get());
    object->setUserIndex(kColliderTag);
    object->setUserPointer(&r);
    r.placed = WorldPoseOf(collider, r.shapeKey);
    object->setWorldTransform(r.placed);
    object->setActivationState(ISLAND_SLEEPING);
    bullet_->addCollisionObject(object.get(), group, mask);
    r.object = std::move(object);
}

void PhysicsWorld::PlaceCollider(ColliderRecord& r, const Collider& collider) {
    if (!r.shape) return;
    if (r.inCompound) {
        BodyRecord& body = *r.attached;
        if (&collider.gameObject() == &body.ref->gameObject()) return;  // the offset is in the shape key
        const btTransform local = ToBt(body.pose, body.rotation).inverse() * WorldPoseOf(collider, r.shapeKey);
        // An exact match returns before the body is woken, so a collider resting on its body lets
        // it sleep.
        if (local == r.placed) return;
        r.placed = local;
        body.compound->updateChildTransform(r.childIndex, local);
        body.body->activate(true);
        // A child moving to or from the identity pose changes which shape the body should use.
        UpdateBodyShape(body);
        return;
    }
    if (!r.object) return;
    const btTransform pose = WorldPoseOf(collider, r.shapeKey);
    if (pose == r.placed) return;
    r.placed = pose;
    r.object->setWorldTransform(pose);
    // The object sleeps and Bullet leaves its bounds alone, so without this call queries and pairs
    // would still use the old place.
    bullet_->updateSingleAabb(r.object.get());
}

void PhysicsWorld::UpdateBodyShape(BodyRecord& b) {
    // A body of one collider at its centre of mass collides with that collider's own shape:
    // casts and contacts against a shape inside a compound cost more for nothing.
    btCollisionShape* shape = b.compound.get();
    // The comparison is exact: even a tiny offset keeps the compound, since the child's own shape
    // could not express it.
    if (b.children.size() == 1 && b.children.front()->placed == btTransform::getIdentity()) {
        shape = b.children.front()->shape.get();
    }
    btRigidBody& body = *b.body;
    // Returning here keeps the cached pairs when nothing changes, as on most calls for a body with
    // several colliders.
    if (body.getCollisionShape() == shape) return;
    body.setCollisionShape(shape);
    if (btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
        // The body's pairs kept collision algorithms made for the other shape.
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
}

void PhysicsWorld::RebuildBody(BodyRecord& b) {
    btRigidBody& body = *b.body;
    // Bullet needs a body out of the world to change between kinematic and dynamic.
    if (body.getBroadphaseHandle()) bullet_->removeRigidBody(&body);
    int flags = body.getCollisionFlags();
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass gives a zero inverse mass, so contacts and forces cannot move the body; just
        // its transform does.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        b.massDirty = true;
        // Setting a non-zero mass also clears the static flag that zero mass had set. It must
        // happen before addRigidBody, which reads the flags to choose the collision group.
        UpdateMass(b);
    }
    body.setInterpolationWorldTransform(body.getWorldTransform());
    ApplyGravity(b);
    // This overload lets dynamic bodies meet all groups, but puts kinematic ones in the static
    // group, so those do not pair with static colliders.
    bullet_->addRigidBody(&body);
    if (b.kinematic) {
        // Comes after adding, which can itself change the activation state. A sleeping kinematic
        // body would no longer have its moves turned into velocity.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The forced setter is needed because the ordinary one does not leave
        // DISABLE_DEACTIVATION, and a formerly kinematic body would then never sleep.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
}

void PhysicsWorld::ApplyGravity(BodyRecord& b) {
    btRigidBody& body = *b.body;
    if (b.useGravity) {
        // The flag tells Bullet whether world gravity may overwrite this body's own, both when the
        // body is added and when world gravity changes.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(b.kinematic ? btVector3(0, 0, 0) : ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::UpdateMass(BodyRecord& b) {
    // For a kinematic body the flag is cleared and its zero mass kept; RebuildBody raises the flag
    // again when the body turns dynamic.
    b.massDirty = false;
    if (b.kinematic) return;
    btVector3 inertia(0, 0, 0);
    if (b.compound->getNumChildShapes() > 0) {
        b.compound->calculateLocalInertia(b.mass, inertia);
    } else {
        // A body without colliders turns like a unit cube.
        inertia = btVector3(1, 1, 1) * (b.mass / 6.0f);
    }
    b.body->setMassProps(b.mass, inertia);
    // Brings the world-space inertia up to date at once, so a torque impulse applied before the
    // next step uses the new values.
    b.body->updateInertiaTensor();
    // Bullet stores gravity as a force, mass times acceleration, so a new mass needs it set again:
    // 2 kg at 9.81 m/s² is 19.62 N.
    ApplyGravity(b);
}

void PhysicsWorld::RefreshBodySettings(BodyRecord& b, float step) {
    Rigidbody* rb = b.ref.get();
    if (rb == nullptr) {
        RemoveBodyRecord(b);
        return;
    }
    btRigidBody& body = *b.body;
    // Handled first because RebuildBody takes the body out of the world and resets its activation.
    // A mass change below merely raises a flag, so Refresh updates inertia once, after the
    // colliders.
    if (rb->isKinematic != b.kinematic) {
        b.kinematic = rb->isKinematic;
        RebuildBody(b);
    }
    const float mass = std::max(rb->mass, kMinMass);
    if (mass != b.mass) {
        b.mass = mass;
        b.massDirty = true;
    }
    if (rb->useGravity != b.useGravity) {
        b.useGravity = rb->useGravity;
        ApplyGravity(b);
        body.activate(true);
    }
    // A negative stored drag also forces the rotation lock to be written. A zero angular factor
    // stops later torques, but spin already present has to be cleared separately.
    if (rb->freezeRotation != b.freezeRotation || b.drag < 0.0f) {
        b.freezeRotation = rb->freezeRotation;
        body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
        if (b.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The step length takes part in the test because the same drag needs a different damping value
    // at another step.
    if (rb->drag != b.drag || rb->angularDrag != b.angularDrag || step != b.dampingStep) {
        b.drag = rb->drag;
        b.angularDrag = rb->angularDrag;
        b.dampingStep = step;
        body.setDamping(DampingFor(b.drag, step), DampingFor(b.angularDrag, step));
    }
    if (!b.kinematic) CapAngularVelocity(b);
}

void PhysicsWorld::CapAngularVelocity(BodyRecord& b) const {
    const Rigidbody* rb = b.ref.get();
    if (rb == nullptr || rb->maxAngularVelocity <= 0.0f) return;
    const btVector3 w = b.body->getAngularVelocity();
    const btScalar speed = w.length();
    // Scales the whole vector, so the axis is kept: (0,14,0) with a cap of 7 becomes (0,7,0). A
    // cap of zero or less means no limit.
    if (speed > rb->maxAngularVelocity) b.body->setAngularVelocity(w * (rb->maxAngularVelocity / speed));
}

void PhysicsWorld::RefreshBodyPose(BodyRecord& b) {
    const Rigidbody* rb = b.ref.get();
    if (rb == nullptr) return;
    const Transform& t = rb->transform();
    if (t.changeCount() == b.poseChanges) return;  // not moved since the pose was taken
    const auto [position, rotation] = WorldPoseOf(t);
    b.poseChanges = t.changeCount();
    // The change count can rise without a new pose, for instance when the same values are written
    // again; such a body is not woken or teleported.
    if (position == b.pose && rotation == b.rotation) return;
    b.pose = position;
    b.rotation = rotation;
    btRigidBody& body = *b.body;
    body.setWorldTransform(ToBt(position, rotation));
    if (!b.kinematic) {
        // Moved by code: a teleport, not a motion.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    // A kinematic body keeps its last-step pose as the interpolation pose, so the step turns the
    // move into a velocity that pushes what it meets.
    if (body.getBroadphaseHandle()) bullet_->updateSingleAabb(&body);
}

void PhysicsWorld::Refresh(float step) {
    Compact();
    // Bodies go before colliders because a compound child's local pose is worked out from its
    // body's stored pose. A stale body pose would shift the child.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodyRecord& b = *bodies_[i];
        if (b.dead) continue;
        RefreshBodySettings(b, step);
        // Tested again because RefreshBodySettings removes the record if its component is gone.
        if (!b.dead) RefreshBodyPose(b);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i]->dead) SyncCollider(*colliders_[i]);
    }
    // Done once at the end, so a body that gained or lost several colliders has its inertia
    // computed a single time.
    for (auto& b : bodies_) {
        if (!b->dead && b->massDirty) UpdateMass(*b);
    }
    if (filtersChanged_) CleanFilteredContacts();
    if (materialsChanged_) RecombineMaterials();
}

void PhysicsWorld::WriteBack() {
    // Bodies higher in the hierarchy first (then in the order they joined): writing a parent
    // moves its children's transforms.
    std::vector<std::pair<int, std::size_t>>& moved = moved_;
    moved.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodyRecord& b = *bodies_[i];
        if (b.dead || b.kinematic) continue;
        // Skips bodies asleep both before and after the step, as they have not moved. One that
        // just fell asleep still gets its final pose written.
        if (!b.activeBefore && !b.body->isActive()) continue;
        // Contacts can speed up the spin during the step, so the limit is applied again before
        // anything reads it.
        CapAngularVelocity(b);
        const Rigidbody* rb = b.ref.get();
        if (rb == nullptr) continue;
        int depth = 0;
        for (const Transform* t = rb->transform().parent(); t != nullptr; t = t->parent()) ++depth;
        moved.emplace_back(depth, i);
    }
    // Pairs sort by depth, then by index: a body at depth 0 with index 5 is written before one at
    // depth 2 with index 1. The deeper body then sets its own world pose and overrides the shift
    // from its parent.
    std::sort(moved.begin(), moved.end());
    for (const auto& [depth, index] : moved) {
        const BodyRecord& b = *bodies_[index];
        const btTransform& pose = b.body->getWorldTransform();
        b.ref->transform().SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
    }
    // Keep what the transforms read back, so the next step sees no move by code.
    for (const auto& [depth, index] : moved) {
        BodyRecord& b = *bodies_[index];
        const Transform& t = b.ref->transform();
        // A world pose that passes through parent transforms may come back slightly rounded.
        // Keeping Bullet's value would make RefreshBodyPose see a difference and treat it as a
        // teleport.
        b.pose = t.position();
        b.rotation = t.rotation();
        b.poseChanges = t.changeCount();
    }
}

void PhysicsWorld::PlaceStandaloneUnderBodies() {
    for (auto& record : colliders_) {
        ColliderRecord& r = *record;
        // Selects triggers and meshes that have an owner but their own object. They follow the
        // transforms just written, so Report and later queries find them beside their body.
        if (r.dead || r.attached == nullptr || r.inCompound || !r.object) continue;
        if (const Collider* collider = r.ref.get()) PlaceCollider(r, *collider);
    }
}

// --- bodies as game code drives them --------------------------------------------------------------

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    const ColliderRecord* record = FindCollider(collider);
    // A collider without a record, such as a disabled one, is answered from the hierarchy instead.
    if (record == nullptr) return collider.gameObject().GetComponentInParent<Rigidbody>();
    return record->attached != nullptr ? record->attached->ref.get() : nullptr;
}

PhysicsWorld::BodyRecord* PhysicsWorld::MovableBody(const Rigidbody& body) {
    BodyRecord* b = FindBody(body);
    if (b == nullptr) return nullptr;
    // Game code may clear isKinematic and push the body before the next Refresh. Switching here
    // keeps that push from being dropped, and the pose refresh takes earlier moves as a teleport.
    // The opposite switch waits for Refresh.
    if (b->kinematic && !body.isKinematic) {
        b->kinematic = false;
        RebuildBody(*b);
        RefreshBodyPose(*b);
    }
    return b->kinematic ? nullptr : b;
}

Vec3 PhysicsWorld::Velocity(const Rigidbody& body) const {
    const BodyRecord* b = FindBody(body);
    return b != nullptr ? ToVec(b->body->getLinearVelocity()) : body.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& body, Vec3 velocity) {
    // Called for the possible switch to dynamic. Its null result covers both unknown and kinematic
    // bodies, so the record is looked up again to tell them apart: the first stores the velocity
    // for BodyEnabled, the second ignores it.
    if (FindBody(body) != nullptr) MovableBody(body);
    BodyRecord* b = FindBody(body);
    if (b == nullptr) {
        body.velocity_ = velocity;
        return;
    }
    if (b->kinematic) return;
    b->body->setLinearVelocity(ToBt(velocity));
    b->body->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(const Rigidbody& body) const {
    const BodyRecord* b = FindBody(body);
    return b != nullptr ? ToVec(b->body->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, Vec3 velocity) {
    if (FindBody(body) != nullptr) MovableBody(body);
    BodyRecord* b = FindBody(body);
    if (b == nullptr) {
        body.angularVelocity_ = velocity;
        return;
    }
    if (b->kinematic) return;
    // The angular factor is zero while rotation is frozen, so the lock holds against direct writes
    // too.
    b->body->setAngularVelocity(ToBt(velocity) * b->body->getAngularFactor());
    CapAngularVelocity(*b);
    b->body->activate(true);
}

void PhysicsWorld::AddForce(Rigidbody& body, Vec3 force, ForceMode mode) {
    BodyRecord* b = MovableBody(body);
    // Unlike SetVelocity, nothing is stored for later: a force on a kinematic or unregistered body
    // is dropped.
    if (b == nullptr) return;
    btRigidBody& rb = *b->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass again, so 5 m/s² on 2 kg is passed as 10 N and mass cancels
            // out.
            rb.applyCentralForce(f * b->mass);
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
            break;
    }
    // Applying a force does not wake a body in Bullet, and a sleeping one would not respond to it.
    rb.activate(true);
}

void PhysicsWorld::AddForceAtPosition(Rigidbody& body, Vec3 force, Vec3 position, ForceMode mode) {
    BodyRecord* b = MovableBody(body);
    if (b == nullptr) return;
    btRigidBody& rb = *b->body;
    // Bullet expects the lever arm from the centre of mass, not a world point. With an arm of
    // (1,0,0), an upward force of 10 N adds a torque of (0,0,10); a zero arm adds none.
    const btVector3 arm = ToBt(position) - rb.getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rb.applyForce(f * b->mass, arm);
            break;
        case ForceMode::Impulse:
            rb.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Multiplying by mass makes the centre's velocity change by exactly `force`; the
            // resulting spin still depends on the inertia.
            rb.applyImpulse(f * b->mass, arm);
            break;
    }
    rb.activate(true);
}

void PhysicsWorld::AddTorque(Rigidbody& body, Vec3 torque, ForceMode mode) {
    BodyRecord* b = MovableBody(body);
    if (b == nullptr) return;
    btRigidBody& rb = *b->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rb.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Torque = world inertia × angular acceleration.
            const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
            // The transpose takes the vector into body space, where inertia is one number per
            // axis, and basis takes the product back. Unrotated, inertia (2,4,6) and acceleration
            // (0,3,0) give a torque of (0,12,0).
            rb.applyTorque(basis * (rb.getLocalInertia() * (basis.transpose() * t)));
            break;
        }
        case ForceMode::Impulse:
            rb.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // The maxAngularVelocity limit is not applied here; the next Refresh enforces it
            // before the step.
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
            break;
    }
    rb.activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyRecord* b = FindBody(body);
    // Bodies without a record count as awake.
    return b != nullptr && b->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(Rigidbody& body) {
    if (BodyRecord* b = FindBody(body); b != nullptr && !b->kinematic) b->body->activate(true);
}

void PhysicsWorld::Sleep(Rigidbody& body) {
    BodyRecord* b = FindBody(body);
    if (b == nullptr || b->kinematic) return;
    // Velocities are zeroed first, or the body would carry on with its old motion when something
    // wakes it.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
