// game/level/HRK_PlayDialogOnStart.cpp
#include "game/level/HRK_PlayDialogOnStart.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_PlayDialogOnStart::Describe(engine::TypeBuilder<HRK_PlayDialogOnStart>& t) {
    t.Name("HRK_PlayDialogOnStart")
        .Unbuilt("Start").Field("dialog", &HRK_PlayDialogOnStart::dialog);
}

void HRK_PlayDialogOnStart::Start() {
    // Send "Play" to the dialog and record this object as the current dialog.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_PlayDialogOnStart>();

namespace {
const engine::Registration<level::HRK_PlayDialogOnStart> registration;
}  // namespace
