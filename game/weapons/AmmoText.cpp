// game/weapons/AmmoText.cpp
#include "game/weapons/AmmoText.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void AmmoText::Describe(engine::TypeBuilder<AmmoText>& t) {
    using A = AmmoText;
    t.Name("AmmoText")
        .Unbuilt("OnEnable")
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

void AmmoText::OnEnable() {
    // Takes the text element, sizes the font to the screen height and forgets the shown values.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::AmmoText>();
namespace { const engine::Registration<weapons::AmmoText> registration; }
