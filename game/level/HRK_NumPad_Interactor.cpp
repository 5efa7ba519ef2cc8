// game/level/HRK_NumPad_Interactor.cpp
#include "game/level/HRK_NumPad_Interactor.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_NumPad_Interactor::Describe(engine::TypeBuilder<HRK_NumPad_Interactor>& t) {
    t.Name("HRK_NumPad_Interactor")
        .Field("codeToCheck", &HRK_NumPad_Interactor::codeToCheck)
        .Op("DoneCode", &HRK_NumPad_Interactor::DoneCode).Unbuilt();
}

void HRK_NumPad_Interactor::DoneCode() {
    // Open what this keypad guards.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_NumPad_Interactor>();

namespace {
const engine::Registration<level::HRK_NumPad_Interactor> registration;
}  // namespace
