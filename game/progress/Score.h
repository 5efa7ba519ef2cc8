// game/progress/Score.h: a floating score pop-up: each time it is switched on it faces the camera,
// shows "+" and its points, tops up the chosen primary weapon and adds the points to the level.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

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
