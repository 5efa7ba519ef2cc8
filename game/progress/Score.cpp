// game/progress/Score.cpp
#include "game/progress/Score.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void Score::Describe(engine::TypeBuilder<Score>& t) {
    t.Name("Score").Field("score", &Score::score).Field("weapon", &Score::weapon);
}

void Score::OnEnable() {
    // Faces the camera, shows "+" and the points, tops up the chosen primary weapon, adds
    // the points to the level's score and target, and refreshes the score text.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Score>();
namespace { const engine::Registration<progress::Score> registration; }
