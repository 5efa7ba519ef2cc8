// game/player/MovePlayerAndCamera.h: moves the player and the camera during a cinematic; the
// cinematic scripts only switch it on and off.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class MovePlayerAndCamera : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MovePlayerAndCamera>& t);
};

}  // namespace player
