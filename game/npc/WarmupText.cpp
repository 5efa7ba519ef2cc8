#include "game/npc/WarmupText.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void WarmupText::Describe(engine::TypeBuilder<WarmupText>& t) {
    t.Name("WarmupText")
        .State("countDown", &WarmupText::countDown)
        .State("marked", &WarmupText::marked)
        .State("isFinal", &WarmupText::isFinal)
        .State("fading", &WarmupText::fading)
        .State("shown", &WarmupText::shown)
        .Op("Mark", &WarmupText::Mark).Unbuilt()
        .Op("MarkFinal", &WarmupText::MarkFinal).Unbuilt()
        .Op("StartFading", &WarmupText::StartFading).Unbuilt()
        .Op("Hide", &WarmupText::Hide).Unbuilt()
        .Op("Show", &WarmupText::Show).Unbuilt();
}

void WarmupText::Mark() {
    // Shows that the wave has started.
}

void WarmupText::MarkFinal() {
    // Shows that the final wave is over.
}

void WarmupText::StartFading() {
    // Fades the display out.
}

void WarmupText::Hide() {
    // Hides the display.
}

void WarmupText::Show() {
    // Shows the display again.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WarmupText>();
namespace { const engine::Registration<npc::WarmupText> registration; }
