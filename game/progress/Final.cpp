// game/progress/Final.cpp
#include "game/progress/Final.h"

#include "engine/core/TypeBuilder.h"
#include "game/npc/WaveManager.h"

namespace progress {

void Final::Describe(engine::TypeBuilder<Final>& t) {
    t.Name("Final")
        .Field("pause", &Final::pause)
        .Field("WaveManager", &Final::WaveManager)
        .Field("Kills", &Final::Kills)
        .Field("Gold", &Final::Gold)
        .Field("TimeText", &Final::TimeText)
        .Field("Dinocounter", &Final::Dinocounter)
        .Op("Retry", &Final::Retry)
        .Op("BackMenu", &Final::BackMenu)
        .Op("NextLevel", &Final::NextLevel);
}

void Final::OnEnable() {
    // Ends the level, makes the player invulnerable, hides the pause button, shows kills, score
    // and elapsed time, and starts one second of bullet time.
}

void Final::Retry() {
    // Lets time run again, reopens the level's decision and replays the level through loading.
}

void Final::BackMenu() {
    // Lets time run again, clears the level's survival state and goes to the menu through loading.
}

void Final::NextLevel() {
    // Opens the next level (or the next map after level 10), selects it and plays it through
    // loading.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Final>();
namespace { const engine::Registration<progress::Final> registration; }
