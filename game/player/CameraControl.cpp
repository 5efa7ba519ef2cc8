// game/player/CameraControl.cpp
#include "game/player/CameraControl.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void CameraControl::Describe(engine::TypeBuilder<CameraControl>& t) {
    // The values that change during play (gun, thirdPersonActive, rotating) are described as
    // State, the references and the zoom distance as Field.
    t.Name("CameraControl")
        .Field("playerObj", &CameraControl::playerObj)
        .Field("weaponObj", &CameraControl::weaponObj)
        .State("gun", &CameraControl::gun)
        .State("thirdPersonActive", &CameraControl::thirdPersonActive)
        .State("rotating", &CameraControl::rotating)
        .Field("zoomDistance", &CameraControl::zoomDistance)
        .Field("FPSWalkerComponent", &CameraControl::FPSWalkerComponent)
        .Field("FPSPlayerComponent", &CameraControl::FPSPlayerComponent);
}

// Fills only the references that are still empty, so anything assigned beforehand is kept. The
// player object has to be settled first, because the walker and the player component are looked up
// from it.
void CameraControl::Awake() {
    // Coming alive, not starting: other components look the player up here in their own start.
    if (playerObj.get() == nullptr) playerObj = PlayerParts::Of(gameObject()).playerObj;
    engine::GameObject* player = playerObj.get();
    // With no player found, both component references stay as they were, possibly null.
    if (player == nullptr) return;
    // Searching from the player object, not from the camera, makes a preassigned playerObj decide
    // which walker and health component are used.
    const PlayerParts parts = PlayerParts::OfRoot(*player);
    if (FPSWalkerComponent.get() == nullptr) FPSWalkerComponent = parts.walker;
    if (FPSPlayerComponent.get() == nullptr) FPSPlayerComponent = parts.health;
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::CameraControl>();
namespace { const engine::Registration<player::CameraControl> registration; }
