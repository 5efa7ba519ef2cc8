// game/weapons/OrvObjectPool.h: the level's pool of ready-made, inactive copies of short-lived
// objects (projectiles, shells, bullet marks, positional sound players), so that firing never
// creates or destroys objects. Copies are handed out cyclically: a spawn always takes the next
// slot of its entry, so the oldest copy is reused once the entry runs out.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics.h"
#include "game/weapons/MultiDimensionalPool.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class OrvObjectPool : public engine::Behaviour {
public:
    /// Starts before the other components of the level, so that their start may already spawn.
    static constexpr int kExecutionOrder = -40;

    /// The most copies one entry makes. A larger poolSize (a scene typing error, usually) is
    /// logged as a warning and capped, rather than allocated: no level needs more, and a
    /// hundred million copies would take tens of gigabytes.
    static constexpr int kMaxPoolSize = 4096;

    /// The pool of the running level; set when the pool comes alive, null when there is none.
    static engine::Ref<OrvObjectPool> instance;

    /// The player body's capsule, found at start through the main camera's camera control.
    engine::Ref<engine::CapsuleCollider> FPSWalkerCapsule;
    /// The pool object's own transform; idle copies are parented to it.
    engine::Ref<engine::Transform> myTransform;
    /// One entry per pooled kind; the list index is the pool index weapons and effects store.
    std::vector<MultiDimensionalPool> objRegistry;

    /// Becomes the level's pool.
    void Awake() override;
    /// Finds the player's capsule and makes every entry's copies, inactive, under the pool.
    void Start() override;

    /// Activates the next copy of entry objRegIndex at the world position and rotation and
    /// returns it (it stays parented to the pool); skips up to two destroyed copies; null when
    /// three slots in a row are destroyed or the entry is empty or does not exist.
    engine::GameObject* SpawnPooledObj(int objRegIndex, engine::Vec3 spawnPosition,
                                       engine::Quat spawnRotation);
    /// Returns a copy of entry objRegIndex to idle (parented to the pool, inactive) and returns
    /// it; an object that is not one of that entry's copies, or a bad index, is left alone (null
    /// is returned).
    engine::GameObject* RecyclePooledObj(int objRegIndex, engine::GameObject* obj);

    /// Registers the scene fields.
    static void Describe(engine::TypeBuilder<OrvObjectPool>& t);

private:
    /// The registry entry at index, or null for an index outside the registry.
    MultiDimensionalPool* Entry(int index);
    /// Fills entry `index` with its copies (none without a template; at most kMaxPoolSize).
    void Fill(MultiDimensionalPool& entry, std::size_t index);
};

}  // namespace weapons
