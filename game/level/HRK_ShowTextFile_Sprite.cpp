// game/level/HRK_ShowTextFile_Sprite.cpp
#include "game/level/HRK_ShowTextFile_Sprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_LanguageManager.h"

namespace level {

// Keeps the current page number of a text viewer within its page count and publishes the viewer
// through HRK_LanguageManager, where the page buttons find it.
void HRK_ShowTextFile_Sprite::Describe(engine::TypeBuilder<HRK_ShowTextFile_Sprite>& t) {
    t.Name("HRK_ShowTextFile_Sprite")
        .Field("pageCount", &HRK_ShowTextFile_Sprite::pageCount)
        .State("pageID", &HRK_ShowTextFile_Sprite::pageID)
        .Op("MoveBackID", &HRK_ShowTextFile_Sprite::MoveBackID)
        .Op("MoveNextID", &HRK_ShowTextFile_Sprite::MoveNextID)
        .Op("ExitShowText", &HRK_ShowTextFile_Sprite::ExitShowText);
}

// The static holds one viewer, so the last one enabled receives the buttons' calls.
void HRK_ShowTextFile_Sprite::OnEnable() { HRK_LanguageManager::showTextObj_Sprite = gameObject(); }

void HRK_ShowTextFile_Sprite::MoveBackID() { pageID = std::max(pageID - 1, 0); }

// Stops at the last page: with 3 pages, page 2 stays 2. A pageCount of 0 or less counts as 1,
// which keeps the result at 0.
void HRK_ShowTextFile_Sprite::MoveNextID() { pageID = std::min(pageID + 1, std::max(pageCount, 1) - 1); }

// pageID is not reset here.
void HRK_ShowTextFile_Sprite::ExitShowText() { gameObject().SetActive(false); }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_ShowTextFile_Sprite>();

namespace {
const engine::Registration<level::HRK_ShowTextFile_Sprite> registration;
}  // namespace
