// game/npc/LocationDamage.h: one body part of an NPC (head, chest, limbs). Passes hits on to the
// NPC's CharacterDamage, scaled for the player's hits, and carries Tovin's hit reaction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
class Rigidbody;
}  // namespace engine

namespace npc {

class AI;

class LocationDamage : public engine::Behaviour {
public:
    /// The NPC's main AI component; must be set in the scene.
    engine::Ref<AI> AIComponent;
    /// Multiplier for damage caused by the player on this part.
    float damageMultiplier = 1.0f;
    /// Force passed on with the hit as the body force.
    float damageForce = 2.75f;
    /// Object switched on the first time Tovin is hit here.
    engine::Ref<engine::GameObject> scream;
    /// `scream` has been switched on.
    bool screamState = false;
    /// This part belongs to the scene character Tovin.
    bool tovin = false;
    /// Own transform, cached when enabled.
    engine::Ref<engine::Transform> myTransform;
    /// Own rigid body, cached when enabled; passed on as the hit body.
    engine::Ref<engine::Rigidbody> thisRigidBody;

    /// Caches the transform and body, and clears the scream state.
    void OnEnable() override;
    /// Stops colliding with the body parts of dead NPCs.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// A hit on this part, passed to the NPC's CharacterDamage (player hits × damageMultiplier).
    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion);
    /// Tovin's reaction to a hit: maybe bullet time, a flinch, the scream object.
    void hittovin();
    /// Switches this part's collider off for 3 s.
    engine::Routine enablecollider();

    static void Describe(engine::TypeBuilder<LocationDamage>& t);
};

}  // namespace npc
