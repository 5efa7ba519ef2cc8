// game/player/HealthText.cpp
#include "game/player/HealthText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/ui/Ui.h"

namespace player {

// Writes a health number and one of three colours into a text element. ShowValue and SetColor
// record their argument first and then go through FindText, which looks the element up when
// needed, so neither depends on Start having run.
void HealthText::Describe(engine::TypeBuilder<HealthText>& t) {
    t.Name("HealthText")
        .State("text", &HealthText::text)
        .State("textColor", &HealthText::textColor)
        .State("healthGui", &HealthText::healthGui)
        .State("colorMode", &HealthText::colorMode)
        .Op("ShowValue", &HealthText::ShowValue);
}

void HealthText::Start() { FindText(); }

engine::Text* HealthText::FindText() {
    // The lookup is repeated on each call while the reference is empty, so a text component added
    // later is still found.
    if (text.get() == nullptr) text = gameObject().GetComponent<engine::Text>();
    engine::Text* element = text.get();
    // The text's own colour is kept once, before any warning colour replaces it.
    if (element != nullptr && !ownColorKept_) {
        textColor = element->color;
        ownColorKept_ = true;
    }
    return element;
}

void HealthText::ShowValue(int value) {
    healthGui = value;
    if (engine::Text* element = FindText()) element->text = std::to_string(value);
}

void HealthText::SetColor(HealthColor mode) {
    colorMode = mode;
    engine::Text* element = FindText();
    // colorMode is already recorded at this point, so it changes even when there is no element to
    // colour.
    if (element == nullptr) return;
    switch (mode) {
        case HealthColor::Own: element->color = textColor; break;
        case HealthColor::Yellow: element->color = engine::kYellow; break;
        case HealthColor::Red: element->color = engine::kRed; break;
    }
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::HealthText>();
namespace { const engine::Registration<player::HealthText> registration; }
