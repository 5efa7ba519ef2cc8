// game/level/HRK_DialogCreator.cpp
#include "game/level/HRK_DialogCreator.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_DialogManager.h"

namespace level {

// Counts plays and sets the dialog flag in HRK_DialogManager, reached by name through the
// operations registered here. The flag is one static for all dialogs, and HRK_PlayDialogOnInteract
// reads it to refuse a second one.
void HRK_DialogCreator::Describe(engine::TypeBuilder<HRK_DialogCreator>& t) {
    t.Name("HRK_DialogCreator")
        .State("timesPlayed", &HRK_DialogCreator::timesPlayed)
        .Op("Play", &HRK_DialogCreator::Play)
        .Op("Close", &HRK_DialogCreator::Close);
}

void HRK_DialogCreator::Play() {
    ++timesPlayed;
    HRK_DialogManager::isEnabled = true;
}

// HRK_DialogManager::currentDialog is left alone and still refers to the last starter.
void HRK_DialogCreator::Close() { HRK_DialogManager::isEnabled = false; }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_DialogCreator>();

namespace {
const engine::Registration<level::HRK_DialogCreator> registration;
}  // namespace
