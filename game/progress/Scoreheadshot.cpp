// game/progress/Scoreheadshot.cpp
#include "game/progress/Scoreheadshot.h"

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "game/progress/Score.h"

namespace progress {

void Scoreheadshot::Describe(engine::TypeBuilder<Scoreheadshot>& t) {
    t.Name("Scoreheadshot")
        .Field("score", &Scoreheadshot::score)
        .State("weapon", &Scoreheadshot::weapon);
}

// Scoring, ammunition and display are shared with Score through ApplyScorePopup; only the label
// differs. A score of 50 puts "+50" on the line below the word. The stored weapon is the key's
// value, even when no weapon matches it.
void Scoreheadshot::OnEnable() {
    weapon = ApplyScorePopup(*this, score, fmt::format("HEADSHOT \n +{}", score));
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Scoreheadshot>();
namespace { const engine::Registration<progress::Scoreheadshot> registration; }
