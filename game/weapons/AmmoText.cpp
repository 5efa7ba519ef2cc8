// game/weapons/AmmoText.cpp
#include "game/weapons/AmmoText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"

namespace weapons {
namespace {

// The counter sits this far across and up the screen, as fractions of its width and height.
constexpr float kOffsetAcross = 0.68f;
constexpr float kOffsetUp = 0.05f;
// Nothing shown yet: no count equals it.
constexpr int kNothingShown = -512;

// The default scale of 0.032 on a canvas 720 high gives 23.04, rounded to 23.
int FontSize(float fontScale) { return engine::math::RoundToInt(fontScale * engine::kCanvasHeight); }

}  // namespace

void AmmoText::Describe(engine::TypeBuilder<AmmoText>& t) {
    using A = AmmoText;
    t.Name("AmmoText")
        .State("ammoGui", &A::ammoGui)
        .State("ammoGui2", &A::ammoGui2)
        .Field("showMags", &A::showMags)
        .State("oldAmmo", &A::oldAmmo)
        .State("oldAmmo2", &A::oldAmmo2)
        .Field("textColor", &A::textColor)
        .Field("fontScale", &A::fontScale)
        .State("oldWidth", &A::oldWidth)
        .State("guiTextComponent", &A::guiTextComponent);
}

// Resetting both old counts makes the next Update write the text even if the counts have not
// changed since the object was last on.
void AmmoText::OnEnable() {
    guiTextComponent = gameObject().GetComponent<engine::ScreenText>();
    hudText_ = gameObject().GetComponent<engine::Text>();
    if (engine::ScreenText* text = guiTextComponent.get()) text->fontSize = FontSize(fontScale);
    oldAmmo = kNothingShown;
    oldAmmo2 = kNothingShown;
    oldWidth = engine::kCanvasWidth;
}

void AmmoText::Update() {
    const float width = engine::kCanvasWidth;
    // showMags, textColor and fontScale are not compared, so a change to one of them appears only
    // with the next change of a count or the width. Both counts are compared, although just one is
    // shown.
    if (ammoGui == oldAmmo && ammoGui2 == oldAmmo2 && width == oldWidth) return;
    const std::string shown = std::to_string(showMags ? ammoGui : ammoGui2);
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    oldWidth = width;
    // The screen text takes precedence; the canvas text is used only when there is none, and gets
    // no offset or font size here.
    if (engine::ScreenText* text = guiTextComponent.get()) {
        text->text = shown;
        text->color = textColor;
        // On a 1280 by 720 canvas the offset is 870.4 across and 36 up.
        text->pixelOffset = engine::Vec2(kOffsetAcross * width, kOffsetUp * engine::kCanvasHeight);
        text->fontSize = FontSize(fontScale);
    } else if (engine::Text* hud = hudText_.get()) {
        hud->text = shown;
        hud->color = textColor;
    }
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::AmmoText>();
namespace { const engine::Registration<weapons::AmmoText> registration; }
