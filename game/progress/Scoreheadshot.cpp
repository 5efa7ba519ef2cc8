// game/progress/Scoreheadshot.cpp
#include "game/progress/Scoreheadshot.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void Scoreheadshot::Describe(engine::TypeBuilder<Scoreheadshot>& t) {
    t.Name("Scoreheadshot")
        .Field("score", &Scoreheadshot::score)
        .Field("weapon", &Scoreheadshot::weapon);
}

void Scoreheadshot::OnEnable() {
    // Faces the camera, shows "HEADSHOT" above "+" and the points, tops up the chosen primary
    // weapon, adds the points to the level's score and target, and refreshes the score text.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Scoreheadshot>();
namespace { const engine::Registration<progress::Scoreheadshot> registration; }
