// game/npc/DamageZone.h: a trigger volume that smashes every breakable entering it.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

/// Damage dealt to a breakable that enters a damage zone.
inline constexpr float kDamageZoneDamage = 150.0f;

class DamageZone : public engine::Behaviour {
public:
    /// A breakable on layer 0 entering the zone takes kDamageZoneDamage.
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DamageZone>& t);
};

}  // namespace npc
