// game/frontend/UnlockOne.cpp
#include "game/frontend/UnlockOne.h"

#include "engine/core/TypeBuilder.h"

namespace frontend {

void UnlockOne::Describe(engine::TypeBuilder<UnlockOne>& t) {
    t.Name("UnlockOne").Op("Unlock", &UnlockOne::Unlock).Op("UnlockBack", &UnlockOne::UnlockBack);
}

void UnlockOne::Start() {
    // Makes every button named "Unlock" ask the host for its unlock.
}

void UnlockOne::Unlock() {
    // Asks the host to run its unlock flow.
}

void UnlockOne::UnlockBack() {
    // Adds one step of progress after the host's unlock.
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::UnlockOne>();
namespace { const engine::Registration<frontend::UnlockOne> registration; }
