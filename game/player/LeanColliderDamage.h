// game/player/LeanColliderDamage.h: on the collider that stands where the player's head is when
// leaning; damage that hits it goes to the player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace player {

class LeanColliderDamage : public engine::Behaviour {
public:
    /// The player component that takes the damage; found at start in the parents.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;

    /// Finds the player component.
    void Start() override;
    /// Forwards damage points to the player (no attacker, not melee).
    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<LeanColliderDamage>& t);
};

}  // namespace player
