// game/effects/FilmGrainEffect.cpp
#include "game/effects/FilmGrainEffect.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

// Gives the film grain behaviour a described name and nothing more; it has no settings and draws
// nothing in its own code.
void FilmGrainEffect::Describe(engine::TypeBuilder<FilmGrainEffect>& t) {
    t.Name("FilmGrainEffect");
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::FilmGrainEffect>();

namespace {
const engine::Registration<effects::FilmGrainEffect> registration;
}  // namespace
