// game/level/HRK_ShowTextFile_Sprite_Buttons.cpp
#include "game/level/HRK_ShowTextFile_Sprite_Buttons.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_ShowTextFile_Sprite_Buttons::Describe(
    engine::TypeBuilder<HRK_ShowTextFile_Sprite_Buttons>& t) {
    t.Name("HRK_ShowTextFile_Sprite_Buttons")
        .Field("buttonType", &HRK_ShowTextFile_Sprite_Buttons::buttonType)
        .Op("HandleButtonUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp).Unbuilt()
        .Op("OnTouchUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp).Unbuilt()
        .Op("OnCustomMouseUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp).Unbuilt();
}

void HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp() {
    // Call MoveBackID, MoveNextID or ExitShowText on the language manager's viewer.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_ShowTextFile_Sprite_Buttons>();

namespace {
const engine::Registration<level::HRK_ShowTextFile_Sprite_Buttons> registration;
}  // namespace
