// game/level/CameraRender.h: switches the view from the player to the television cameras.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class CameraRender : public engine::Behaviour {
public:
    /// First television camera; its audio listener goes off.
    engine::Ref<engine::Camera> Camera1;
    /// Second television camera.
    engine::Ref<engine::Camera> Camera2;
    /// The render texture the television screen shows (texture name).
    std::string materialtv;
    /// The player body, hidden during the television view.
    engine::Ref<engine::GameObject> Player;
    /// The first-person camera rig, hidden.
    engine::Ref<engine::GameObject> FpsCamera;
    /// The weapon rig, hidden.
    engine::Ref<engine::GameObject> Weapons;
    /// A user-interface panel, hidden.
    engine::Ref<engine::GameObject> Cf2panel;

    /// Turns the television view on.
    void OnEnable() override;

    /// After 0.1 s hides the player's camera rig, weapons, body and panel.
    engine::Routine delayOff();

    static void Describe(engine::TypeBuilder<CameraRender>& t);
};

}  // namespace level
