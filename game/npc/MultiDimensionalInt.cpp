/*
 * Registers a wave's four integer lists by name with the engine's type description; the same index
 * in each means the same spawner.
 */
#include "game/npc/MultiDimensionalInt.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void MultiDimensionalInt::Describe(engine::StructBuilder<MultiDimensionalInt>& s) {
    s.Field("NpcCounts", &MultiDimensionalInt::NpcCounts)
        .Field("NpcLoads", &MultiDimensionalInt::NpcLoads)
        .Field("NpcDelay", &MultiDimensionalInt::NpcDelay)
        .Field("NpcTypes", &MultiDimensionalInt::NpcTypes);
}

}  // namespace npc
