// game/progress/Score.h: a floating score pop-up: each time it is switched on it faces the camera,
// shows "+" and its points, tops up the chosen primary weapon and adds the points to the level.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

/// What a score pop-up does when it is switched on: faces the main camera, shows `label`, tops up
/// the chosen primary weapon by `score` (capped at 999; skipped when "Weapon" names no weapon),
/// adds `score` to "GoldLevel" and "Gold" and refreshes the player's score text. Returns the
/// "Weapon" key it read.
int ApplyScorePopup(engine::Behaviour& popup, int score, std::string label);

class Score : public engine::Behaviour {
public:
    /// Points of this pop-up (scene value).
    int score = 0;
    /// The chosen primary weapon number read at the last switch-on.
    int weapon = 0;

    /// Faces the camera, shows the points, tops up the primary and adds the points to the level.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<Score>& t);
};

}  // namespace progress
