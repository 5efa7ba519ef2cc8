// game/level/NightVisionKey.h: the player's control of the night-vision switch: each press of the
// input button "Night Vision" enables the nightvision component on the same object, which trades
// the flashlight for the green view (or back) and switches itself off again.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class NightVisionKey : public engine::Behaviour {
public:
    /// Enables the night-vision switch in the frame the button goes down.
    void Update() override;

    static void Describe(engine::TypeBuilder<NightVisionKey>& t);
};

}  // namespace level
