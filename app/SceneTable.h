// app/SceneTable.h: the game's scenes with their build indices.
#pragma once

#include "engine/core/World.h"

namespace app {

/// Registers every scene of the game in the world's scene table, in build order.
void RegisterScenes(engine::World& world);

}  // namespace app
