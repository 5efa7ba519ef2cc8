// game/player/Ironsights.cpp
#include "game/player/Ironsights.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

namespace player {

void Ironsights::Describe(engine::TypeBuilder<Ironsights>& t) {
    t.Name("Ironsights")
        .State("reloading", &Ironsights::reloading)
        .State("gun", &Ironsights::gun)
        .State("gunObj", &Ironsights::gunObj)
        .State("WeaponBehaviorComponent", &Ironsights::WeaponBehaviorComponent)
        .State("switchMove", &Ironsights::switchMove)
        .State("climbMove", &Ironsights::climbMove)
        .State("side", &Ironsights::side)
        .Field("HorizontalBob", &Ironsights::HorizontalBob);
}

void Ironsights::Start() {
    player_ = gameObject().GetComponent<progress::FPSPlayer>();
    input_ = gameObject().GetComponent<InputControl>();
}

void Ironsights::Update() {
    progress::FPSPlayer* player = player_.get();
    const InputControl* input = input_.get();
    if (player == nullptr || input == nullptr) return;
    const weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    player->zoomed = input->zoomHold && weapon != nullptr && weapon->canZoom && !reloading;
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::Ironsights>();
namespace { const engine::Registration<player::Ironsights> registration; }
