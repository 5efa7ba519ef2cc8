// game/npc/BreakableObject.h: furniture and props that shatter when hit enough, with a break
// sound, gold and a pop-up in timed levels, and sometimes bullet time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T>
class TypeBuilder;
class ParticleSystem;
}  // namespace engine

namespace npc {

class BreakableObject : public engine::Behaviour {
public:
    /// Remaining hit points; set to 50 when the object comes alive.
    float hitPoints = 150.0f;
    /// Particle system on this object, found when it comes alive.
    engine::Ref<engine::ParticleSystem> breakParticles;
    /// The object has broken.
    bool broken = false;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// Chance 0..1 that a break by the player starts bullet time.
    float sloMoKillChance = 0.5f;
    /// Belongs to a robot: no gold for breaking it.
    bool robot = false;

    /// Sets the hit points to 50 and finds the break particles.
    void Awake() override;

    /// A hit of `damage` hit points; `isbrolda` when an NPC's attack did it.
    void ApplyDamage(float damage, bool isbrolda);
    /// Shatters the object after a break by the player or a blast (gold pop-up, bullet time).
    void StartExplosion();
    /// Shatters the object after a break by an NPC (gold on the NPC pop-up, no bullet time).
    void StartExplosionBrolda();

    static void Describe(engine::TypeBuilder<BreakableObject>& t);

private:
    /// Breaks the object: "Explode" to its pieces, the break sound, the gold (on the player's
    /// pop-up or, when an NPC broke it, the NPC pop-up), bullet time for the player's breaks.
    void Shatter(bool byPlayer);
};

}  // namespace npc
