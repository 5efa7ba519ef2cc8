// game/progress/GoldText.cpp
#include "game/progress/GoldText.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void GoldText::Describe(engine::TypeBuilder<GoldText>& t) {
    t.Name("GoldText")
        .Field("textColor", &GoldText::textColor)
        .Field("horizontalOffset", &GoldText::horizontalOffset)
        .Field("verticalOffset", &GoldText::verticalOffset)
        .Field("horizontalOffsetAmt", &GoldText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &GoldText::verticalOffsetAmt)
        .Field("fontScale", &GoldText::fontScale)
        .Field("guiTextComponent", &GoldText::guiTextComponent)
        .Field("oldWidth", &GoldText::oldWidth)
        .Op("UpdateGold", &GoldText::UpdateGold);
}

void GoldText::UpdateGold() {
    // Shows "得分: " and the level's score, laid out like the clock.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::GoldText>();
namespace { const engine::Registration<progress::GoldText> registration; }
