#include "app/SceneTable.h"

#include <array>
#include <string_view>

namespace app {

namespace {
// Build order: index 0 is the main menu; "Main" opens the main menu too (the map screen's back
// button asks for it by that name).
constexpr std::array<std::string_view, 15> kScenes = {
    "Menu",   "Loading", "Levels", "Level2", "Level3",      "Level4",    "Level5", "Weapons",
    "Weapons2", "House", "Office", "Supermarket", "Cafeteria", "Gallery", "Main"};
}  // namespace

void RegisterScenes(engine::World& world) {
    for (std::string_view name : kScenes) {
        // Each scene has one root named after it until its content arrives.
        world.scenes().Register({std::string(name), {}, [name](engine::World& w) {
                                     w.CreateObject(std::string(name));
                                 }});
    }
}

}  // namespace app
