// game/player/LevelLoadFade.cpp
#include "game/player/LevelLoadFade.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Ui.h"

namespace player {

void LevelLoadFade::Describe(engine::TypeBuilder<LevelLoadFade>& t) {
    t.Name("LevelLoadFade")
        .Field("fadeColor", &LevelLoadFade::fadeColor)
        .Field("fadeLength", &LevelLoadFade::fadeLength)
        .Field("fadeIn", &LevelLoadFade::fadeIn)
        .Field("fadeOnStart", &LevelLoadFade::fadeOnStart)
        .Field("overlay", &LevelLoadFade::overlay)
        .Field("alpha", &LevelLoadFade::alpha)
        .Op("DoFade", &LevelLoadFade::DoFade);
}

void LevelLoadFade::Start() {
    // Will find the overlay image and, when fadeOnStart is set, start the fade.
}

engine::Routine LevelLoadFade::DoFade() {
    // Will move the overlay opacity to fadeColor (or away from it) over fadeLength seconds.
    co_return;
}

void LevelLoadFade::StartFade(const engine::Color& /*color*/, float /*seconds*/, bool /*fadeInVariant*/) {
    // Will set the colour, length and direction of the fade and restart it.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::LevelLoadFade>();
namespace { const engine::Registration<player::LevelLoadFade> registration; }
