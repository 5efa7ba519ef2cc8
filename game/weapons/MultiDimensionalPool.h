// game/weapons/MultiDimensionalPool.h: one entry of the object pool's registry: a template, how
// many copies of it the pool makes, the copies themselves and the slot the next spawn hands out.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class S> class StructBuilder; }

namespace weapons {

struct MultiDimensionalPool {
    /// The template to copy; an entry without one stays empty.
    engine::Ref<engine::GameObject> prefab;
    /// Number of copies made when the pool comes alive (0 or more).
    int poolSize = 0;
    /// Slot handed out by the next spawn, 0 .. pooledObjs size − 1.
    int nextActive = 0;
    /// The copies never collide with the player's body.
    bool ignorePlayerCollision = false;
    /// The copies, in creation order.
    std::vector<engine::Ref<engine::GameObject>> pooledObjs;

    /// Registers the members for scene files.
    static void Describe(engine::StructBuilder<MultiDimensionalPool>& s);
};

}  // namespace weapons
