// game/npc/ExplosiveObject.h: barrels, gas bottles, grenades and robot charges: set off by
// damage, a blast that hurts everything unshielded in its radius, pushes bodies and chains on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
class AudioSource;
class Rigidbody;
}  // namespace engine
namespace weapons { class WeaponEffects; }

namespace npc {

class ExplosiveObject : public engine::Behaviour {
public:
    /// Damage still needed to set it off.
    float hitPoints = 100.0f;
    /// Damage needed to set it off when full; taken from hitPoints when it comes alive.
    float initialHitPoints = 100.0f;
    /// Damage at the centre of the blast.
    float explosionDamage = 200.0f;
    /// Seconds between being set off and the blast.
    float damageDelay = 0.2f;
    /// Damage for the collider being processed.
    float explosionDamageAmt = 0.0f;
    /// Push per unit of mass.
    float blastForce = 15.0f;
    /// Blast radius, m.
    float radius = 7.0f;
    /// Layers searched by the blast.
    engine::LayerMask blastMask{0};
    /// Layers that shield a collider from the blast.
    engine::LayerMask obstructionMask{0};
    /// The blast has been triggered.
    bool detonated = false;
    /// The blast sound has started.
    bool audioPlayed = false;
    /// 0 for a scene object; otherwise the pool it returns to.
    int objectPoolIndex = 0;
    /// Blast sound source.
    engine::Ref<engine::AudioSource> aSource;
    /// The player's effects component, for the blast effect.
    engine::Ref<weapons::WeaponEffects> WeaponEffectsComponent;
    /// The collider being processed by the blast.
    engine::Ref<engine::Collider> hitCollider;
    /// Its rigid body.
    engine::Ref<engine::Rigidbody> hitRigidbody;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;

    /// Finds the effects component and the sound, and records the full hit points.
    void Awake() override;

    /// A hit of `damage`; sets the blast off once the hit points reach 0.
    void ApplyDamage(float damage);
    /// Waits damageDelay, then the blast: effect, sound, damage and pushes in the radius.
    engine::Routine Detonate();
    /// Waits for the blast sound to end, then returns the object or its marks to the pool.
    engine::Routine DetectDestroyed();

    static void Describe(engine::TypeBuilder<ExplosiveObject>& t);
};

}  // namespace npc
