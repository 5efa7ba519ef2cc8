// game/player/HorizontalBob.cpp
#include "game/player/HorizontalBob.h"

#include "engine/core/TypeBuilder.h"

namespace player {

// Registers the sideways bob value as state under the name dampOrg; the class itself only holds it
// and computes nothing.
void HorizontalBob::Describe(engine::TypeBuilder<HorizontalBob>& t) {
    t.Name("HorizontalBob").State("dampOrg", &HorizontalBob::dampOrg);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::HorizontalBob>();
namespace { const engine::Registration<player::HorizontalBob> registration; }
