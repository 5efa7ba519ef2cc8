/*
 * Rebuilds the display's text and opacity every frame from a few flags and the countdown, which
 * other code sets. The small methods only change flags; their effect appears at the next
 * LateUpdate.
 */
#include "game/npc/WarmupText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/ProgressKeys.h"

namespace npc {

void WarmupText::Describe(engine::TypeBuilder<WarmupText>& t) {
    t.Name("WarmupText")
        .State("countDown", &WarmupText::countDown)
        .State("marked", &WarmupText::marked)
        .State("isFinal", &WarmupText::isFinal)
        .State("fading", &WarmupText::fading)
        .State("shown", &WarmupText::shown)
        .Field("fadeTime", &WarmupText::fadeTime)
        .State("alpha", &WarmupText::alpha)
        .Op("Mark", &WarmupText::Mark)
        .Op("MarkFinal", &WarmupText::MarkFinal)
        .Op("StartFading", &WarmupText::StartFading)
        .Op("Hide", &WarmupText::Hide)
        .Op("Show", &WarmupText::Show);
}

void WarmupText::Mark() { marked = true; }

void WarmupText::MarkFinal() { isFinal = true; }

void WarmupText::StartFading() { fading = true; }

void WarmupText::Hide() { shown = false; }

void WarmupText::Show() { shown = true; }

void WarmupText::LateUpdate() {
    // The waves are survival's objective; in the other modes the display stays empty.
    if (engine::Prefs::GetInt(progress::keys::SurvivalMode) != 1) {
        engine::SetTextOf(gameObject(), std::string());
        return;
    }
    if (fading) {
        // With fadeTime 1 and frames of 0.02 s, each frame takes 0.02 off alpha, so the fade lasts
        // about 50 frames. A fadeTime of 0 or less finishes in one frame and avoids the division.
        const float step = fadeTime > 0.0f ? world().time().deltaTime / fadeTime : 1.0f;
        alpha = std::max(0.0f, alpha - step);
    }
    std::string line;
    // The final mark is tested first because marked is never reset here and would otherwise hide
    // it.
    if (isFinal) {
        line = "最后一波结束!";
    } else if (marked) {
        line = "第一波来了!";
    } else {
        // Rounding up shows 3 for 2.3 s left and reaches 0 only when time is up; negative values
        // are held at 0.
        line = fmt::format("准备: {}", static_cast<int>(std::ceil(std::max(countDown, 0.0f))));
    }
    engine::SetTextOf(gameObject(), shown && alpha > 0.0f ? line : std::string());
    engine::SetAlphaOf(gameObject(), alpha);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WarmupText>();
namespace { const engine::Registration<npc::WarmupText> registration; }
