/*
 * Registers a pool entry's members by name for scene files, including nextActive and pooledObjs,
 * so a spawn may find values there that Fill did not write.
 */
#include "game/weapons/MultiDimensionalPool.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void MultiDimensionalPool::Describe(engine::StructBuilder<MultiDimensionalPool>& s) {
    s.Field("prefab", &MultiDimensionalPool::prefab)
        .Field("poolSize", &MultiDimensionalPool::poolSize)
        .Field("nextActive", &MultiDimensionalPool::nextActive)
        .Field("ignorePlayerCollision", &MultiDimensionalPool::ignorePlayerCollision)
        .Field("pooledObjs", &MultiDimensionalPool::pooledObjs);
}

}  // namespace weapons
