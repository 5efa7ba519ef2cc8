// game/progress/Scoreheadshot.h: the headshot score pop-up: like the plain pop-up, but it shows
// "HEADSHOT" above its points.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class Scoreheadshot : public engine::Behaviour {
public:
    /// Points of this pop-up (scene value).
    int score = 0;
    /// The chosen primary weapon number read at the last switch-on.
    int weapon = 0;

    /// Faces the camera, shows the points, tops up the primary and adds the points to the level.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<Scoreheadshot>& t);
};

}  // namespace progress
