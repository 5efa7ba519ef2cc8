// game/npc/MultiDimensionalInt.h: one wave of a wave controller: per-spawner numbers, one entry
// for each spawner in the controller's list.
#pragma once

#include <vector>

namespace engine { template <class S> class StructBuilder; }

namespace npc {

struct MultiDimensionalInt {
    /// NPCs each spawner makes in this wave.
    std::vector<int> NpcCounts;
    /// Load of each spawner in this wave.
    std::vector<int> NpcLoads;
    /// Seconds between spawns of each spawner in this wave.
    std::vector<int> NpcDelay;
    /// NPC type of each spawner in this wave.
    std::vector<int> NpcTypes;

    static void Describe(engine::StructBuilder<MultiDimensionalInt>& s);
};

}  // namespace npc
