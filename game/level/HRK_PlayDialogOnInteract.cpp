// game/level/HRK_PlayDialogOnInteract.cpp
#include "game/level/HRK_PlayDialogOnInteract.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_PlayDialogOnInteract::Describe(engine::TypeBuilder<HRK_PlayDialogOnInteract>& t) {
    t.Name("HRK_PlayDialogOnInteract")
        .Field("dialog", &HRK_PlayDialogOnInteract::dialog)
        .Op("Talk", &HRK_PlayDialogOnInteract::Talk).Unbuilt();
}

void HRK_PlayDialogOnInteract::Talk() {
    // Send "Play" to the dialog and record this object as the current dialog.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_PlayDialogOnInteract>();

namespace {
const engine::Registration<level::HRK_PlayDialogOnInteract> registration;
}  // namespace
