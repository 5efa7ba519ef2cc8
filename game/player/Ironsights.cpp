// game/player/Ironsights.cpp
#include "game/player/Ironsights.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/HorizontalBob.h"
#include "game/weapons/WeaponBehavior.h"

namespace player {

void Ironsights::Describe(engine::TypeBuilder<Ironsights>& t) {
    t.Name("Ironsights")
        .Field("reloading", &Ironsights::reloading)
        .Field("gun", &Ironsights::gun)
        .Field("gunObj", &Ironsights::gunObj)
        .Field("WeaponBehaviorComponent", &Ironsights::WeaponBehaviorComponent)
        .Field("switchMove", &Ironsights::switchMove)
        .Field("climbMove", &Ironsights::climbMove)
        .Field("side", &Ironsights::side)
        .Field("HorizontalBob", &Ironsights::HorizontalBob);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::Ironsights>();
namespace { const engine::Registration<player::Ironsights> registration; }
