// game/player/CameraControl.cpp
#include "game/player/CameraControl.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void CameraControl::Describe(engine::TypeBuilder<CameraControl>& t) {
    t.Name("CameraControl")
        .Field("playerObj", &CameraControl::playerObj)
        .Field("weaponObj", &CameraControl::weaponObj)
        .Field("gun", &CameraControl::gun)
        .Field("thirdPersonActive", &CameraControl::thirdPersonActive)
        .Field("rotating", &CameraControl::rotating)
        .Field("zoomDistance", &CameraControl::zoomDistance)
        .Field("FPSWalkerComponent", &CameraControl::FPSWalkerComponent)
        .Field("FPSPlayerComponent", &CameraControl::FPSPlayerComponent);
}

void CameraControl::Start() {
    // Will take the walker and the player component from the player object.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::CameraControl>();
namespace { const engine::Registration<player::CameraControl> registration; }
