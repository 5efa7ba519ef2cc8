// game/player/LeanColliderDamage.cpp
#include "game/player/LeanColliderDamage.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void LeanColliderDamage::Describe(engine::TypeBuilder<LeanColliderDamage>& t) {
    t.Name("LeanColliderDamage")
        .Unbuilt("Start")
        .State("FPSPlayerComponent", &LeanColliderDamage::FPSPlayerComponent)
        .Op("ApplyDamage", &LeanColliderDamage::ApplyDamage).Unbuilt();
}

void LeanColliderDamage::Start() {
    // Will find the player component in the parents of the lean collider.
}

void LeanColliderDamage::ApplyDamage(float /*damage*/) {
    // Will pass the damage on to the player, with no attacker and not as a melee hit.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::LeanColliderDamage>();
namespace { const engine::Registration<player::LeanColliderDamage> registration; }
