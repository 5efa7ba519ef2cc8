/*
 * Keeps ready-made copies of each registered template and lends them out in turn. Start makes the
 * copies, inactive and parented to the pool; SpawnPooledObj activates the next slot and
 * RecyclePooledObj puts a copy back under the pool. The turn is kept per entry in nextActive, and
 * callers reach the pool through the static instance, which Awake sets.
 */
#include "game/weapons/OrvObjectPool.h"

#include <cstddef>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace weapons {

engine::Ref<OrvObjectPool> OrvObjectPool::instance;

void OrvObjectPool::Describe(engine::TypeBuilder<OrvObjectPool>& t) {
    t.Name("OrvObjectPool")
        .State("FPSWalkerCapsule", &OrvObjectPool::FPSWalkerCapsule)
        .State("myTransform", &OrvObjectPool::myTransform)
        .Field("objRegistry", &OrvObjectPool::objRegistry);
}

namespace {

/// The player's body capsule through the main camera's camera control, or null.
engine::CapsuleCollider* FindWalkerCapsule() {
    // Any link of this chain may be missing; the result is then null and the copies are made
    // without a collision exception.
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    const auto* control = camera->gameObject().GetComponent<player::CameraControl>();
    if (control == nullptr) return nullptr;
    const player::FPSRigidBodyWalker* walker = control->FPSWalkerComponent.get();
    if (walker == nullptr) return nullptr;
    // The walker finds its capsule in its own start, which may come after the pool's.
    if (engine::CapsuleCollider* capsule = walker->capsule.get()) return capsule;
    return walker->gameObject().GetComponent<engine::CapsuleCollider>();
}

}  // namespace

// Set in Awake, before Start fills the entries. If several pools wake, the last one is the
// instance.
void OrvObjectPool::Awake() { instance = this; }

void OrvObjectPool::Start() {
    // Has to come before the Fill calls, which read FPSWalkerCapsule for entries with
    // ignorePlayerCollision.
    if (engine::CapsuleCollider* capsule = FindWalkerCapsule()) FPSWalkerCapsule = capsule;
    myTransform = transform();
    for (std::size_t i = 0; i < objRegistry.size(); ++i) Fill(objRegistry[i], i);
}

void OrvObjectPool::Fill(MultiDimensionalPool& entry, std::size_t index) {
    const engine::GameObject* prefab = entry.prefab.get();
    if (prefab == nullptr) return;
    if (entry.poolSize > kMaxPoolSize) {
        engine::Log::Warningf("object pool \"{}\", entry {} ({}): a pool size of {} is more than {}; "
                              "{} copies are made",
                              gameObject().name(), index, prefab->name(), entry.poolSize,
                              kMaxPoolSize, kMaxPoolSize);
        // The cap is written back, so poolSize matches the loop below. A size of zero or less
        // makes no copies.
        entry.poolSize = kMaxPoolSize;
    }
    engine::Transform& self = transform();
    engine::CapsuleCollider* playerCapsule = FPSWalkerCapsule.get();
    for (int i = 0; i < entry.poolSize; ++i) {
        engine::GameObject& copy = world().Instantiate(*prefab, self.position(), self.rotation());
        if (entry.ignorePlayerCollision && playerCapsule != nullptr) {
            // The argument true takes in colliders on inactive children too, so a part switched on
            // later still ignores the player.
            for (engine::Collider* collider : copy.GetComponentsInChildren<engine::Collider>(true)) {
                engine::Physics::IgnoreCollision(*collider, *playerCapsule);
            }
        }
        copy.SetActive(false);
        entry.pooledObjs.emplace_back(copy);
        copy.transform().SetParent(&self);
    }
}

MultiDimensionalPool* OrvObjectPool::Entry(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= objRegistry.size()) return nullptr;
    return &objRegistry[static_cast<std::size_t>(index)];
}

engine::GameObject* OrvObjectPool::SpawnPooledObj(int objRegIndex, engine::Vec3 spawnPosition,
                                                  engine::Quat spawnRotation) {
    MultiDimensionalPool* entry = Entry(objRegIndex);
    // A bad index, an entry without a template or with no copies: nothing to hand out.
    if (entry == nullptr || entry->pooledObjs.empty()) return nullptr;
    // The turn wraps at the number of copies really in the list, not at poolSize.
    const int count = static_cast<int>(entry->pooledObjs.size());
    // With 3 copies the slots go 0, 1, 2, 0.
    auto advance = [&] { entry->nextActive = entry->nextActive + 1 >= count ? 0 : entry->nextActive + 1; };
    // nextActive is also a scene field, so a stored value outside the list restarts at slot 0.
    if (entry->nextActive < 0 || entry->nextActive >= count) entry->nextActive = 0;

    // A copy destroyed by its user leaves a hole: up to two holes in a row are skipped.
    engine::GameObject* obj = entry->pooledObjs[static_cast<std::size_t>(entry->nextActive)].get();
    // With 5 copies, nextActive 3 and slots 3 and 4 destroyed, two steps lead to slot 0, which is
    // handed out and leaves nextActive at 1. A third hole ends the search with null.
    for (int skipped = 0; obj == nullptr && skipped < 2; ++skipped) {
        advance();
        obj = entry->pooledObjs[static_cast<std::size_t>(entry->nextActive)].get();
    }
    if (obj == nullptr) return nullptr;

    // The slot is handed out whether or not its copy is still in use.
    obj->SetActive(true);
    obj->transform().SetPosition(spawnPosition);
    obj->transform().SetRotation(spawnRotation);
    // Moves on only after the copy is placed, so the slot just used is the last to come round
    // again.
    advance();
    return obj;
}

engine::GameObject* OrvObjectPool::RecyclePooledObj(int objRegIndex, engine::GameObject* obj) {
    MultiDimensionalPool* entry = Entry(objRegIndex);
    if (entry == nullptr || obj == nullptr) return nullptr;
    for (const engine::Ref<engine::GameObject>& pooled : entry->pooledObjs) {
        // Matched by identity. A destroyed copy reads as null and cannot match, since obj is not
        // null here.
        if (pooled.get() != obj) continue;
        engine::Transform* home = myTransform.get();
        // A user may have parented the copy elsewhere, so it is brought home first. nextActive
        // stays as it is: a returned copy waits for its turn. Before Start has set myTransform,
        // the pool's own transform serves.
        obj->transform().SetParent(home != nullptr ? home : &transform());
        obj->SetActive(false);
        return obj;
    }
    return nullptr;  // not one of this entry's copies: not the pool's to put away
}

namespace {
// The comma expression runs the OnReset registration during static initialisation; the bool exists
// only to carry it. The hook clears instance, so no pool outlives a reset of the statics.
const bool statics = (engine::Statics::OnReset([] { OrvObjectPool::instance = nullptr; }), true);
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::OrvObjectPool>();
namespace { const engine::Registration<weapons::OrvObjectPool> registration; }
