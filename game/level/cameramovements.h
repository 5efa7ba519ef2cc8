// game/level/cameramovements.h: the way back from the television view: plays the camera clip and
// gives the player's cameras, body and weapons back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class cameramovements : public engine::Behaviour {
public:
    /// The camera that becomes the player's view again; carries an audio listener.
    engine::Ref<engine::Camera> Camera1;
    /// The second television camera, drawing to the screen again.
    engine::Ref<engine::Camera> Camera2;
    /// The television rig with the clip "incamera"; switched off at the end.
    engine::Ref<engine::GameObject> CameraTV;
    /// The player body, switched back on.
    engine::Ref<engine::GameObject> Player;
    /// The first-person camera rig, switched back on.
    engine::Ref<engine::GameObject> FpsCamera;
    /// The weapon rig, switched back on.
    engine::Ref<engine::GameObject> Weapons;
    /// The panel shown when the player is back in control.
    engine::Ref<engine::GameObject> Cf2panel;

    /// Leaves the television view (from a button).
    void OnCamera();
    /// Plays "incamera", then after 1 s gives the view, body and weapons back to the player.
    engine::Routine delay();

    static void Describe(engine::TypeBuilder<cameramovements>& t);
};

}  // namespace level
