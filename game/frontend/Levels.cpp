// game/frontend/Levels.cpp
#include "game/frontend/Levels.h"

#include "engine/core/TypeBuilder.h"

namespace frontend {

void Levels::Describe(engine::TypeBuilder<Levels>& t) {
    t.Name("Levels")
        .Field("buttons", &Levels::buttons)
        .Op("LoadLevel", &Levels::LoadLevel)
        .Op("ChickUnlock", &Levels::ChickUnlock)
        .Op("UnlockButton", &Levels::UnlockButton);
}

void Levels::Start() {
    // Refreshes the locks and attaches the video handlers.
}

void Levels::LoadLevel(int /*levelNum*/) {
    // Selects the level and plays it through loading; level 10 turns free mode on.
}

void Levels::ChickUnlock() {
    // Opens level 1 of the map and shows the lock of every level not open yet.
}

void Levels::UnlockButton() {
    // Makes each lock's button request a video that opens its level.
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Levels>();
namespace { const engine::Registration<frontend::Levels> registration; }
