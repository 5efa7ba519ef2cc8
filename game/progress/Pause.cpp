// game/progress/Pause.cpp
#include "game/progress/Pause.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/host/AndroidTool.h"

namespace progress {

void Pause::Describe(engine::TypeBuilder<Pause>& t) {
    t.Name("Pause").Field("touchButton", &Pause::touchButton).State("a", &Pause::a);
}

// The field a works as a latch: the first pressed frame makes the request and sets it, and a
// released frame clears it. The frames up, down, down, up, down give two requests.
void Pause::Update() {
    const engine::Input* input = engine::Input::Current();
    // With no current input the button counts as released, which also clears the latch.
    const bool pressed = input != nullptr && input->GetButton(touchButton);
    if (!pressed) {
        a = 0;
        return;
    }
    // One interstitial per press, however long the button is held.
    if (a == 0) {
        host::AndroidTool::single().Ad2Func();
        a = 1;
    }
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Pause>();
namespace { const engine::Registration<progress::Pause> registration; }
