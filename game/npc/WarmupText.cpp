#include "game/npc/WarmupText.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void WarmupText::Describe(engine::TypeBuilder<WarmupText>& t) {
    t.Name("WarmupText")
        .Field("countDown", &WarmupText::countDown)
        .Field("marked", &WarmupText::marked)
        .Field("isFinal", &WarmupText::isFinal)
        .Field("fading", &WarmupText::fading)
        .Field("shown", &WarmupText::shown)
        .Op("Mark", &WarmupText::Mark)
        .Op("MarkFinal", &WarmupText::MarkFinal)
        .Op("StartFading", &WarmupText::StartFading)
        .Op("Hide", &WarmupText::Hide)
        .Op("Show", &WarmupText::Show);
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
