// app/EngineModules.h: the engine modules every session of the game has, after the host bridge
// and input.
#pragma once

#include <filesystem>
#include <vector>

namespace engine {
class Subsystem;
class World;
}  // namespace engine

namespace app {

/// Adds physics, navigation, animation, audio and the GUI to the world, in the frame's order,
/// with the settings of the content folder (the layer matrix, the navigation settings); the
/// modules added, in that order.
std::vector<const engine::Subsystem*> AddEngineModules(engine::World& world, const std::filesystem::path& contentRoot);

}  // namespace app
