// game/player/HealthText.cpp
#include "game/player/HealthText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Ui.h"

namespace player {

void HealthText::Describe(engine::TypeBuilder<HealthText>& t) {
    t.Name("HealthText")
        .Field("text", &HealthText::text)
        .Field("textColor", &HealthText::textColor)
        .Field("healthGui", &HealthText::healthGui)
        .Field("colorMode", &HealthText::colorMode)
        .Op("ShowValue", &HealthText::ShowValue);
}

void HealthText::Start() {
    // Will find the text element on the same object and keep its own colour.
}

void HealthText::ShowValue(int /*value*/) {
    // Will show the health points as a whole number.
}

void HealthText::SetColor(HealthColor /*mode*/) {
    // Will tint the text with its own colour, yellow or red.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::HealthText>();
namespace { const engine::Registration<player::HealthText> registration; }
