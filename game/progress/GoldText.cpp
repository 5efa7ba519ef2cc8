// game/progress/GoldText.cpp
#include "game/progress/GoldText.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

namespace progress {

// Shows the level score stored in the preferences as a screen text, rewritten each frame by Update
// and on demand by UpdateGold, both through Show.
void GoldText::Describe(engine::TypeBuilder<GoldText>& t) {
    t.Name("GoldText").Base<HudText>().Op("UpdateGold", &GoldText::UpdateGold);
}

void GoldText::Update() {
    // A nonzero value skips placing as well as rewriting, so the text keeps whatever it last held.
    if (engine::Prefs::GetInt(keys::FREEMODE) != 0) return;
    TakePlace();
    Show();
}

void GoldText::UpdateGold() {
    if (engine::Prefs::GetInt(keys::FREEMODE) != 0) return;
    // A pop-up may come before this text's first frame.
    if (guiTextComponent.get() == nullptr) {
        guiTextComponent = gameObject().GetComponent<engine::ScreenText>();
    }
    Show();
}

void GoldText::Show() {
    engine::ScreenText* text = guiTextComponent.get();
    if (text == nullptr) return;
    // Read afresh on each call, so no score is cached here; a stored 250 gives "得分: 250".
    text->text = fmt::format("得分: {}", engine::Prefs::GetInt(keys::GoldLevel));
    LayOut();
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::GoldText>();
namespace { const engine::Registration<progress::GoldText> registration; }
