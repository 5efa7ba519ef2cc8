// game/player/CameraControl.h: the camera control on the main camera: first- and third-person
// camera. Other components find the player, its walker and its weapon holder through it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace player {

class FPSRigidBodyWalker;

class CameraControl : public engine::Behaviour {
public:
    /// The player object (carries the player component, the input and the walker).
    engine::Ref<engine::GameObject> playerObj;
    /// The weapon holder object (carries the weapon inventory).
    engine::Ref<engine::GameObject> weaponObj;
    /// The weapon object in hand; the inventory writes it on each switch.
    engine::Ref<engine::GameObject> gun;
    /// The third-person camera is active.
    bool thirdPersonActive = false;
    /// The camera is turning between modes; the weapons refuse to fire meanwhile.
    bool rotating = false;
    /// Distance of the third-person camera behind the view point, metres (0 in first person).
    float zoomDistance = 0.0f;
    /// The walker on the player object; found when the camera comes alive.
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    /// The player component on the player object; found when the camera comes alive.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;

    /// Finds the player object (an ancestor carrying the player component, when unset), its
    /// walker and its player component, before any component of the scene starts.
    void Awake() override;

    static void Describe(engine::TypeBuilder<CameraControl>& t);
};

}  // namespace player
