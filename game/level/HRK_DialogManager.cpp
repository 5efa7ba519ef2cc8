// game/level/HRK_DialogManager.cpp
#include "game/level/HRK_DialogManager.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace level {

bool HRK_DialogManager::isEnabled = false;
engine::Ref<engine::GameObject> HRK_DialogManager::currentDialog{};

void HRK_DialogManager::Describe(engine::TypeBuilder<HRK_DialogManager>& t) {
    t.Name("HRK_DialogManager");
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetHRK_DialogManagerStatics() {
    HRK_DialogManager::isEnabled = false;
    HRK_DialogManager::currentDialog = engine::Ref<engine::GameObject>{};
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_DialogManager>();

namespace {
const engine::Registration<level::HRK_DialogManager> registration;
const bool staticsRegistered =
    (engine::Statics::OnReset(&level::ResetHRK_DialogManagerStatics), true);
}  // namespace
