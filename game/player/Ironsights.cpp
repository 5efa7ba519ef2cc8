// game/player/Ironsights.cpp
#include "game/player/Ironsights.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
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
        .Field("HorizontalBob", &Ironsights::HorizontalBob)
        .Field("crosshair", &Ironsights::crosshair);
}

void Ironsights::Start() {
    player_ = gameObject().GetComponent<progress::FPSPlayer>();
    input_ = gameObject().GetComponent<InputControl>();
}

void Ironsights::Update() {
    PlaceWeapon();
    progress::FPSPlayer* player = player_.get();
    const InputControl* input = input_.get();
    if (player == nullptr || input == nullptr) return;
    const weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    player->zoomed = input->zoomHold && weapon != nullptr && weapon->canZoom && !reloading;
    if (engine::GameObject* cross = crosshair.get()) {
        // The crosshair is where the mouse aims: it goes while the cursor is free for a screen's
        // buttons (a pause menu, an end screen). Without a weapon in hand it shows from the hip,
        // as a weapon's defaults have it.
        const engine::Input* cursor = engine::Input::Current();
        const bool aiming = cursor != nullptr && cursor->cursorLocked();
        const bool shown = aiming && (player->zoomed ? weapon != nullptr && weapon->showZoomedCrosshair
                                                     : weapon == nullptr || weapon->showAimingCrosshair);
        if (cross->activeSelf() != shown) cross->SetActive(shown);
    }
}

void Ironsights::PlaceWeapon() {
    // The weapon in hand sits at the holder's centre, lowered by the switch and climb offsets.
    // It closes a fixed share of the distance each frame, like the game's other small motions,
    // so a newly raised weapon rises into place and an outgoing one sinks while it is lowered.
    engine::Transform* held = gun.get();
    if (held == nullptr) return;
    const engine::Vec3 target(0.0f, switchMove + climbMove, 0.0f);
    const engine::Vec3 now = held->localPosition();
    held->SetLocalPosition(now + (target - now) * kPlaceShare);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::Ironsights>();
namespace { const engine::Registration<player::Ironsights> registration; }
