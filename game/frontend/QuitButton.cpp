// game/frontend/QuitButton.cpp
#include "game/frontend/QuitButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/host/Platform.h"

namespace frontend {

void QuitButton::Describe(engine::TypeBuilder<QuitButton>& t) {
    t.Name("QuitButton").Op("Quit", &QuitButton::Quit);
}

// The platform is asked once, as the object wakes; a later change in its answer would not bring
// the button back.
void QuitButton::Awake() {
    if (!engine::Platform::canQuit()) gameObject().SetActive(false);
}

// Makes no canQuit test itself; it relies on Awake hiding the button.
void QuitButton::Quit() { engine::Platform::Quit(); }

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::QuitButton>();
namespace { const engine::Registration<frontend::QuitButton> registration; }
