// game/level/HRK_PlayDialogOnInteract.cpp
#include "game/level/HRK_PlayDialogOnInteract.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_DialogManager.h"

namespace level {

// Starts a dialog by sending "Play" to its creator, whose handler raises the shared flag that Talk
// tests. Further talks are therefore ignored until the creator's Close lowers it.
void HRK_PlayDialogOnInteract::Describe(engine::TypeBuilder<HRK_PlayDialogOnInteract>& t) {
    t.Name("HRK_PlayDialogOnInteract")
        .Field("dialog", &HRK_PlayDialogOnInteract::dialog)
        .Op("Talk", &HRK_PlayDialogOnInteract::Talk);
}

void HRK_PlayDialogOnInteract::Talk() {
    // One dialog at a time: talking while one is up does nothing.
    HRK_DialogCreator* creator = dialog.get();
    if (creator == nullptr || HRK_DialogManager::isEnabled) return;
    creator->SendMessage("Play");
    // Records the object talked to, not the creator; a refused talk leaves the earlier entry in
    // place.
    HRK_DialogManager::currentDialog = gameObject();
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_PlayDialogOnInteract>();

namespace {
const engine::Registration<level::HRK_PlayDialogOnInteract> registration;
}  // namespace
