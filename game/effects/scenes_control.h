// game/effects/scenes_control.h: the selection screen of the title scenes: five buttons open scenes
// 1 to 5.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class scenes_control : public engine::Behaviour {
public:
    /// How many title scenes it opens; they follow its own scene in the scene table.
    static constexpr int kScenes = 5;

    /// The buttons "scene 1" .. "scene 5", 100 x 20 pixels, centred, at y 50 .. 250.
    void OnGUI() override;

    static void Describe(engine::TypeBuilder<scenes_control>& t);
};

}  // namespace effects
