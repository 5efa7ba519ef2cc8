// game/progress/GoldText.cpp
#include "game/progress/GoldText.h"

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "engine/math/Scalar.h"
#include "engine/store/Prefs.h"
#include "game/progress/DinosaurCount.h"
#include "game/progress/ProgressKeys.h"

namespace progress {

void GoldText::Describe(engine::TypeBuilder<GoldText>& t) {
    t.Name("GoldText")
        .Field("textColor", &GoldText::textColor)
        .Field("horizontalOffset", &GoldText::horizontalOffset)
        .Field("verticalOffset", &GoldText::verticalOffset)
        .State("horizontalOffsetAmt", &GoldText::horizontalOffsetAmt)
        .State("verticalOffsetAmt", &GoldText::verticalOffsetAmt)
        .Field("fontScale", &GoldText::fontScale)
        .State("guiTextComponent", &GoldText::guiTextComponent)
        .State("oldWidth", &GoldText::oldWidth)
        .Op("UpdateGold", &GoldText::UpdateGold);
}

void GoldText::Update() {
    if (engine::Prefs::GetInt(keys::FREEMODE) != 0) return;
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    guiTextComponent = gameObject().GetComponent<engine::ScreenText>();
    if (engine::ScreenText* text = guiTextComponent.get()) {
        text->fontSize =
            engine::math::RoundToInt(fontScale * static_cast<float>(engine::Screen::height()));
    }
    oldWidth = static_cast<float>(engine::Screen::width());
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
    text->text = fmt::format("得分: {}", engine::Prefs::GetInt(keys::GoldLevel));
    oldWidth = static_cast<float>(engine::Screen::width());
    LayoutHudText(*text, textColor, horizontalOffsetAmt, verticalOffsetAmt, fontScale);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::GoldText>();
namespace { const engine::Registration<progress::GoldText> registration; }
