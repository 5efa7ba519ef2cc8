// game/level/HRK_NumPad_Interactor.cpp
#include "game/level/HRK_NumPad_Interactor.h"

#include "engine/core/TypeBuilder.h"

namespace level {

// Reacts to a solved keypad by showing one object and messaging another, either of which may be
// unset. The code is only held here: DoneCode compares nothing, so its caller must have checked
// the entry first.
void HRK_NumPad_Interactor::Describe(engine::TypeBuilder<HRK_NumPad_Interactor>& t) {
    t.Name("HRK_NumPad_Interactor")
        .Field("codeToCheck", &HRK_NumPad_Interactor::codeToCheck)
        .Field("guardedObject", &HRK_NumPad_Interactor::guardedObject)
        .Field("guardedReceiver", &HRK_NumPad_Interactor::guardedReceiver)
        .Field("guardedMessage", &HRK_NumPad_Interactor::guardedMessage)
        .State("timesOpened", &HRK_NumPad_Interactor::timesOpened)
        .Op("DoneCode", &HRK_NumPad_Interactor::DoneCode);
}

void HRK_NumPad_Interactor::DoneCode() {
    // Counts every call, even when nothing is guarded.
    ++timesOpened;
    if (engine::GameObject* shown = guardedObject.get()) shown->SetActive(true);
    // Sent after the object is shown, so guardedObject is already switched on when the receiver
    // reacts.
    if (engine::GameObject* receiver = guardedReceiver.get(); receiver != nullptr && !guardedMessage.empty()) {
        receiver->SendMessage(guardedMessage);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_NumPad_Interactor>();

namespace {
const engine::Registration<level::HRK_NumPad_Interactor> registration;
}  // namespace
