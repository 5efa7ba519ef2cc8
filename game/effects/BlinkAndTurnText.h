// game/effects/BlinkAndTurnText.h: the text_control component, a text that grows while the camera
// is still, then blinks six times, turns round and shows its second text.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class text_control : public engine::Behaviour {
public:
    /// First lens flare.
    engine::Ref<engine::LensFlare> l1;
    /// Second lens flare, mirroring the first.
    engine::Ref<engine::LensFlare> l2;
    /// The text shown first.
    std::string text1 = "YOUR FIRST TEXT";
    /// The text shown after the blinks.
    std::string text2 = "YOUR SECOND TEXT";

    /// Starts the text flat.
    void Start() override;
    /// Grows the text while the camera is still, then blinks, turns and shows text2.
    void Update() override;

    static void Describe(engine::TypeBuilder<text_control>& t);

private:
    float t = 0.0f;        // Time since start, seconds.
    float t_blink = 0.0f;  // Time since the last blink toggle, seconds.
    int blink = 1;         // Blink counter; 10 once the text has turned.
};

}  // namespace effects
