// game/level/HRK_ShowTextFile_Sprite.cpp
#include "game/level/HRK_ShowTextFile_Sprite.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_ShowTextFile_Sprite::Describe(engine::TypeBuilder<HRK_ShowTextFile_Sprite>& t) {
    t.Name("HRK_ShowTextFile_Sprite")
        .Op("MoveBackID", &HRK_ShowTextFile_Sprite::MoveBackID).Unbuilt()
        .Op("MoveNextID", &HRK_ShowTextFile_Sprite::MoveNextID).Unbuilt()
        .Op("ExitShowText", &HRK_ShowTextFile_Sprite::ExitShowText).Unbuilt();
}

void HRK_ShowTextFile_Sprite::MoveBackID() {
    // Show the previous page.
}

void HRK_ShowTextFile_Sprite::MoveNextID() {
    // Show the next page.
}

void HRK_ShowTextFile_Sprite::ExitShowText() {
    // Close the text pages.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_ShowTextFile_Sprite>();

namespace {
const engine::Registration<level::HRK_ShowTextFile_Sprite> registration;
}  // namespace
