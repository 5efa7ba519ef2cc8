// game/progress/Menugraphicspause.cpp
#include "game/progress/Menugraphicspause.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void Menugraphicspause::Describe(engine::TypeBuilder<Menugraphicspause>& t) {
    t.Name("Menugraphicspause")
        .Field("qualitylevel", &Menugraphicspause::qualitylevel)
        .Field("check1", &Menugraphicspause::check1)
        .Field("check2", &Menugraphicspause::check2)
        .Field("check3", &Menugraphicspause::check3)
        .Field("noback", &Menugraphicspause::noback)
        .Field("main", &Menugraphicspause::main)
        .Op("Low", &Menugraphicspause::Low)
        .Op("Medium", &Menugraphicspause::Medium)
        .Op("High", &Menugraphicspause::High)
        .Op("Sure", &Menugraphicspause::Sure)
        .Op("No", &Menugraphicspause::No)
        .Op("Yes", &Menugraphicspause::Yes)
        .Op("Continue", &Menugraphicspause::Continue)
        .Op("Reset", &Menugraphicspause::Reset);
}

void Menugraphicspause::Low() {
    // Switches to the low graphics quality preset.
}

void Menugraphicspause::Medium() {
    // Switches to the medium graphics quality preset.
}

void Menugraphicspause::High() {
    // Switches to the high graphics quality preset.
}

void Menugraphicspause::Sure() {
    // Shows the quit confirmation in place of the main pause panel.
}

void Menugraphicspause::No() {
    // Hides the quit confirmation and shows the main pause panel again.
}

void Menugraphicspause::Yes() {
    // Lets time run, clears the mode flags and goes to the menu through loading.
}

void Menugraphicspause::Continue() {
    // Lets time run and closes the pause menu.
}

void Menugraphicspause::Reset() {
    // Lets time run and loads the running level again.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Menugraphicspause>();
namespace { const engine::Registration<progress::Menugraphicspause> registration; }
