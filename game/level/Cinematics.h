// game/level/Cinematics.h: the opening cinematic: the helicopter goes down and the barricade
// explodes while the player has no control (about 10.1 s), then the ally joins the player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class Cinematics : public engine::Behaviour {
public:
    /// Switched on when the barricade explodes.
    engine::Ref<engine::GameObject> wallfire;
    /// The enemy figure of the cinematic; shown at the start, destroyed at the end.
    engine::Ref<engine::GameObject> cinematicgolem;
    /// Carries an audio source and the clip "Helicopterdown".
    engine::Ref<engine::GameObject> Helicopter;
    /// The barricade, with the clip "barricadeexplosiongolem".
    engine::Ref<engine::GameObject> barricadegolem;
    /// Carries the player's InputControl, off during the cinematic.
    engine::Ref<engine::GameObject> controls;
    /// Carries the MovePlayerAndCamera cinematic camera mover.
    engine::Ref<engine::GameObject> FPSCamera;
    /// The on-screen control canvas, hidden during the cinematic.
    engine::Ref<engine::GameObject> Controlcanvas;

    /// Shows the cinematic enemy and runs the cinematic again from its start.
    void OnEnable() override;

    /// The cinematic: explosion after 4 s, control back after 10.1 s, the ally then follows the
    /// player.
    engine::Routine retard();

    static void Describe(engine::TypeBuilder<Cinematics>& t);
};

}  // namespace level
