// app/EngineModules.h: the engine modules every run of the game has, after the host bridge and
// input (which each app sets up its own way).
#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace app {

/// Adds physics, animation, audio and the GUI to the world, in the frame's order, with the
/// settings of the content folder (the layer matrix).
void AddEngineModules(engine::World& world, const std::filesystem::path& contentRoot);
/// The same with the default content folder.
void AddEngineModules(engine::World& world);

}  // namespace app
