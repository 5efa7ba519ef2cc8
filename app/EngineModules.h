// app/EngineModules.h: the engine modules every run of the game has, after the host bridge and
// input (which each app sets up its own way).
#pragma once

namespace engine {
class World;
}

namespace app {

/// Adds animation (and the other frame modules) to the world, in the frame's order.
void AddEngineModules(engine::World& world);

}  // namespace app
