// game/progress/back_to_menu4.h: the "MENU" button of the credits and intro scenes, which goes
// back to the first scene of the build.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class back_to_menu4 : public engine::Behaviour {
public:
    /// Draws the "MENU" button at (10, 10), 60 by 20 pixels; a press loads the build's first scene.
    void OnGUI() override;

    static void Describe(engine::TypeBuilder<back_to_menu4>& t);
};

}  // namespace progress
