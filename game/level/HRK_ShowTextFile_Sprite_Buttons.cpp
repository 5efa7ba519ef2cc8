// game/level/HRK_ShowTextFile_Sprite_Buttons.cpp
#include "game/level/HRK_ShowTextFile_Sprite_Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_LanguageManager.h"
#include "game/level/HRK_ShowTextFile_Sprite.h"

namespace level {

// Forwards a button press to the text viewer that last registered itself in HRK_LanguageManager,
// with buttonType choosing the call. The button holds no link of its own to the viewer, so the
// viewer's OnEnable must have run before a press has any effect.
void HRK_ShowTextFile_Sprite_Buttons::Describe(
    engine::TypeBuilder<HRK_ShowTextFile_Sprite_Buttons>& t) {
    t.Name("HRK_ShowTextFile_Sprite_Buttons")
        .Field("buttonType", &HRK_ShowTextFile_Sprite_Buttons::buttonType)
        .Op("HandleButtonUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp)
        .Op("OnTouchUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp)
        .Op("OnCustomMouseUp", &HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp);
}

void HRK_ShowTextFile_Sprite_Buttons::HandleButtonUp() {
    engine::GameObject* viewerObject = HRK_LanguageManager::showTextObj_Sprite.get();
    // Empty until a viewer has been enabled, and again after the statics are reset.
    if (viewerObject == nullptr) return;
    auto* viewer = viewerObject->GetComponent<HRK_ShowTextFile_Sprite>();
    if (viewer == nullptr) return;
    switch (buttonType) {
        // The viewer clamps the page itself, so Back on the first page and Next on the last need
        // no check here.
        case TextPageButton::Back: viewer->MoveBackID(); break;
        case TextPageButton::Next: viewer->MoveNextID(); break;
        case TextPageButton::Exit: viewer->ExitShowText(); break;
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_ShowTextFile_Sprite_Buttons>();

namespace {
const engine::Registration<level::HRK_ShowTextFile_Sprite_Buttons> registration;
}  // namespace
