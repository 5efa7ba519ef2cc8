// game/effects/CometLitText.h: the Text_control component, the comet-lit text: shown as the comet
// passes, then flickers four times and hides.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class Text_control : public engine::Behaviour {
public:
    /// The text's alpha, 0..1; raised while the comet passes.
    static float visible;
    /// Set once the comet has passed.
    static bool collided;

    /// Speed of the flicker clock.
    float sp_adj = 5.0f;
    /// Length of the visible part of a cycle, clock units.
    float flicker = 2.0f;
    /// Length of the hidden part of a cycle, clock units.
    float fl2 = 0.4f;

    /// Shows the text at `visible`; once the comet has passed, flickers it four times and hides it.
    void Update() override;

    static void Describe(engine::TypeBuilder<Text_control>& t);

private:
    float t = 0.0f;  // Flicker clock.
    int count = 0;   // Flicker cycles done.
};

}  // namespace effects
