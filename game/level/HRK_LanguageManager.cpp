// game/level/HRK_LanguageManager.cpp
#include "game/level/HRK_LanguageManager.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace level {

engine::Ref<engine::GameObject> HRK_LanguageManager::showTextObj_Sprite{};

void HRK_LanguageManager::Describe(engine::TypeBuilder<HRK_LanguageManager>& t) {
    t.Name("HRK_LanguageManager");
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetHRK_LanguageManagerStatics() {
    HRK_LanguageManager::showTextObj_Sprite = engine::Ref<engine::GameObject>{};
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_LanguageManager>();

namespace {
const engine::Registration<level::HRK_LanguageManager> registration;
const bool staticsRegistered =
    (engine::Statics::OnReset(&level::ResetHRK_LanguageManagerStatics), true);
}  // namespace
