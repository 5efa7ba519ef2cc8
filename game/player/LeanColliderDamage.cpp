// game/player/LeanColliderDamage.cpp
#include "game/player/LeanColliderDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void LeanColliderDamage::Describe(engine::TypeBuilder<LeanColliderDamage>& t) {
    t.Name("LeanColliderDamage")
        .Field("FPSPlayerComponent", &LeanColliderDamage::FPSPlayerComponent)
        .Op("ApplyDamage", &LeanColliderDamage::ApplyDamage);
}

void LeanColliderDamage::Start() {
    if (FPSPlayerComponent.get() == nullptr) FPSPlayerComponent = PlayerParts::Of(gameObject()).health;
}

void LeanColliderDamage::ApplyDamage(float damage) {
    // A shot at the leaning head hurts the player as a shot at the body would.
    if (progress::FPSPlayer* player = FPSPlayerComponent.get()) player->ApplyDamage(damage, nullptr, false);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::LeanColliderDamage>();
namespace { const engine::Registration<player::LeanColliderDamage> registration; }
