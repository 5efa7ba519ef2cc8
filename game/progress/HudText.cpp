// game/progress/HudText.cpp
#include "game/progress/HudText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Scalar.h"

namespace progress {

namespace {
/// The font size in pixels of a fraction of the window height.
int FontSizeFor(float fontScale) {
    // With the default scale of 0.032 and a window 720 pixels high, 23.04 rounds to 23.
    return engine::math::RoundToInt(fontScale * static_cast<float>(engine::Screen::height()));
}
}  // namespace

void HudText::Describe(engine::TypeBuilder<HudText>& t) {
    t.Name("HudText")
        .Abstract()
        .Field("textColor", &HudText::textColor)
        .Field("horizontalOffset", &HudText::horizontalOffset)
        .Field("verticalOffset", &HudText::verticalOffset)
        .State("horizontalOffsetAmt", &HudText::horizontalOffsetAmt)
        .State("verticalOffsetAmt", &HudText::verticalOffsetAmt)
        .Field("fontScale", &HudText::fontScale)
        .State("guiTextComponent", &HudText::guiTextComponent)
        .State("oldWidth", &HudText::oldWidth);
}

engine::ScreenText* HudText::TakePlace() {
    // A value written straight to the Amt fields lasts until the next TakePlace; to move the text
    // lastingly, change horizontalOffset and verticalOffset.
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    // The component is looked up again on each call and kept for LayOut, which does no lookup of
    // its own.
    guiTextComponent = gameObject().GetComponent<engine::ScreenText>();
    engine::ScreenText* text = guiTextComponent.get();
    if (text != nullptr) text->fontSize = FontSizeFor(fontScale);
    oldWidth = static_cast<float>(engine::Screen::width());
    return text;
}

void HudText::LayOut() {
    oldWidth = static_cast<float>(engine::Screen::width());
    // Before a TakePlace has found a screen text there is nothing to lay out, and only oldWidth
    // changes.
    engine::ScreenText* text = guiTextComponent.get();
    if (text == nullptr) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    text->color = textColor;
    // Scaling by the current window keeps the text's relative place: offsets 0.95 and 0.075 in a
    // 1280 by 720 window give 1216 and 54 pixels.
    text->pixelOffset = engine::Vec2(horizontalOffsetAmt * width, verticalOffsetAmt * height);
    text->fontSize = FontSizeFor(fontScale);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::HudText>();
namespace { const engine::Registration<progress::HudText> registration; }
