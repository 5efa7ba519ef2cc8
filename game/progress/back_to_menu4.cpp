// game/progress/back_to_menu4.cpp
#include "game/progress/back_to_menu4.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace progress {

void back_to_menu4::Describe(engine::TypeBuilder<back_to_menu4>& t) {
    t.Name("back_to_menu4");
}

// One call both draws the button and reports its press, so the component keeps no state of its
// own.
void back_to_menu4::OnGUI() {
    if (engine::Gui::Button(engine::GuiRect{10.0f, 10.0f, 60.0f, 20.0f}, "MENU")) {
        // Scene 0 is a position in the build order, so reordering the scenes changes where this
        // leads.
        world().scenes().LoadScene(0);
    }
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::back_to_menu4>();
namespace { const engine::Registration<progress::back_to_menu4> registration; }
