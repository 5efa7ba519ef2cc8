// game/effects/scenes_control.cpp
#include "game/effects/scenes_control.h"

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace effects {

// Draws a centred column of buttons and opens the scene whose index is the active scene's plus the
// button number, so the title scenes must directly follow this one, in order.
void scenes_control::Describe(engine::TypeBuilder<scenes_control>& t) {
    t.Name("scenes_control");
}

void scenes_control::OnGUI() {
    // Half the button width is taken off: a screen 800 wide gives x = 350, covering 350 to 450.
    const float x = static_cast<float>(engine::Screen::width()) / 2.0f - 50.0f;
    for (int n = 1; n <= kScenes; ++n) {
        if (engine::Gui::Button(engine::GuiRect{x, 50.0f * static_cast<float>(n), 100.0f, 20.0f}, fmt::format("scene {}", n))) {
            // Scene n is the n-th after this screen's own in the scene table.
            engine::SceneManager& scenes = world().scenes();
            // With this screen at index 3, button 2 loads index 5.
            scenes.LoadScene(scenes.activeSceneIndex() + n);
        }
    }
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::scenes_control>();

namespace {
const engine::Registration<effects::scenes_control> registration;
}  // namespace
