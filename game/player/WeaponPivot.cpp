// game/player/WeaponPivot.cpp
#include "game/player/WeaponPivot.h"

#include "engine/core/TypeBuilder.h"

namespace player {

void WeaponPivot::Describe(engine::TypeBuilder<WeaponPivot>& t) {
    // Registered as State, like the run-time flags of the other components; the class itself only
    // holds the value.
    t.Name("WeaponPivot").State("deadzoneZooming", &WeaponPivot::deadzoneZooming);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::WeaponPivot>();
namespace { const engine::Registration<player::WeaponPivot> registration; }
