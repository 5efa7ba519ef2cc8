// game/level/HRK_PlayDialogOnStart.cpp
#include "game/level/HRK_PlayDialogOnStart.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_DialogManager.h"

namespace level {

// Sends "Play" to a dialog's creator at start without testing HRK_DialogManager::isEnabled, unlike
// HRK_PlayDialogOnInteract. Playing raises that flag, so talks are refused until the dialog
// closes.
void HRK_PlayDialogOnStart::Describe(engine::TypeBuilder<HRK_PlayDialogOnStart>& t) {
    t.Name("HRK_PlayDialogOnStart")
        .Field("dialog", &HRK_PlayDialogOnStart::dialog);
}

void HRK_PlayDialogOnStart::Start() {
    // The opening dialog plays whatever else is up.
    HRK_DialogCreator* creator = dialog.get();
    if (creator == nullptr) return;
    creator->SendMessage("Play");
    // Replaces whichever object was recorded as the starter before.
    HRK_DialogManager::currentDialog = gameObject();
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_PlayDialogOnStart>();

namespace {
const engine::Registration<level::HRK_PlayDialogOnStart> registration;
}  // namespace
