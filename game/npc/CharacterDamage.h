// game/npc/CharacterDamage.h: an NPC's hit points. Turns hits into the NPC's reaction, the hit
// animation, the survival kill rewards and the death: a ragdoll of the same body, or a swap to a
// dead replacement body, with a dropped weapon and a death sound.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "game/common/Layers.h"

namespace engine {
template <class T>
class TypeBuilder;
class Rigidbody;
}  // namespace engine

namespace npc {

class AI;
class RemoveBody;

/// NPC bodies only: the mask searched when pushing a dead replacement.
inline constexpr std::uint32_t kNpcBodyMask = layers::kNpcBodyMask.value;

class CharacterDamage : public engine::Behaviour {
public:
    /// The NPC's behaviour component; taken from this object when enabled if not set.
    engine::Ref<AI> AIComponent;
    /// Body removal of this object, or of the dead replacement once it is spawned.
    engine::Ref<RemoveBody> RemoveBodyComponent;
    /// Current hit points; 0 or less means dead.
    float hitPoints = 0.0f;
    /// Full hit points, restored each time the component is enabled.
    float initialHitPoints = 0.0f;
    /// Strength of the push given to the hit ragdoll part.
    float attackForce = 2.75f;
    /// Weapon pickup template dropped by a ragdoll NPC.
    engine::Ref<engine::GameObject> gunItem;
    /// The weapon model held by the NPC.
    engine::Ref<engine::Transform> gunObj;
    /// The dropped pickup, once spawned.
    engine::Ref<engine::GameObject> gunInst;
    /// Seconds before a dropped pickup is removed; 0 or less keeps it.
    float gunStayTime = -1.0f;
    /// A robot body: unscaled damage, no ragdoll handling, the robot death.
    bool robot = false;
    /// Chance 0..1 that a kill by the player or an explosion starts bullet time.
    float sloMoKillChance = 0.2f;
    /// Every rigid body of the NPC (the ragdoll), collected when enabled.
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    /// The NPC has died as a ragdoll.
    bool ragdollActive = false;
    /// The per-frame handler has set the bodies up for the current state.
    bool ragdollState = false;
    /// Knocked down.
    bool down = false;
    /// Falling after a knock-down (hits are ignored).
    bool fall = false;
    /// Crawling after a knock-down.
    bool crawling = false;
    /// In a jump.
    bool jumping1 = false;
    /// Marked dead for the knock-down routine.
    bool die = false;
    /// Separate dead body template; none keeps the NPC object as its own body.
    engine::Ref<engine::Transform> deadReplacement;
    /// The spawned dead replacement.
    engine::Ref<engine::Transform> dead;
    /// Death sound; also gates the animation stop of the ragdoll and the robot death.
    const engine::AudioClip* dieSound = nullptr;
    /// Dying into a replacement destroys the parent of this object instead of this object.
    bool notParent = false;
    /// Enable body removal after death.
    bool removeBody = false;
    /// Object with an ExplosiveObject that goes off when a robot dies.
    engine::Ref<engine::GameObject> exploder;
    /// Attacker position of the last hit.
    engine::Vec3 attackerPos2{0.0f};
    /// Attack direction of the last hit.
    engine::Vec3 attackDir2{0.0f};
    /// The last hit came from an explosion.
    bool explosionCheck = false;
    /// Own transform, cached when enabled.
    engine::Ref<engine::Transform> myTransform;
    /// Layers searched when pushing the dead replacement.
    engine::LayerMask raymask{kNpcBodyMask};

    /// Clears the posture flags, restores the hit points and collects the ragdoll bodies.
    void OnEnable() override;
    /// Ragdoll handling of a body with several parts: kinematic and animated while alive, handed
    /// to physics (with the weapon dropped) on the first frame after a ragdoll death.
    void Update() override;

    /// A hit of `damage` hit points from `attacker` at `attackerPos` along `attackDir` (zero for
    /// explosions and NPC attacks); `hitBody` is the body part hit (null for the root) and
    /// `bodyForce` goes with it.
    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion,
                     engine::Rigidbody* hitBody = nullptr, float bodyForce = 0.0f);
    /// The non-ragdoll death: robot death, leaving the registry, the dead replacement.
    void Die();
    /// The ragdoll death: animation off, registry left, bodies pushed.
    void RagDollDie(engine::Rigidbody* hitBody, float bodyForce);
    /// Pushes the hit body part (or every part after an explosion) 0.02 s after death.
    engine::Routine ApplyForce(engine::Ref<engine::Rigidbody> body, float force);
    /// Plays the death sound 0.1 s after death.
    engine::Routine delaysound();
    /// Plays a robot's "die" clip 1 s after death.
    engine::Routine delayrobotdead();
    /// Knock-down: falls, lies 10 s, then stands up or crawls on.
    engine::Routine up();
    /// Marks the NPC as jumping for 3 s.
    engine::Routine jumping();
    /// Copies the world pose of `src` and its same-named children onto `dst`.
    static void CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst);

    static void Describe(engine::TypeBuilder<CharacterDamage>& t);

private:
    /// Pays the survival kill reward and lowers the remaining-Brolda counter (once per death).
    void PayDeath(bool isPlayer, bool isExplosion);
    /// Takes the NPC out of the registry and out of its spawner's list.
    void LeaveLists();
    /// Pushes every body of `root`'s tree away from the blast centre, lowered by 2.5 m.
    void PushFromBlast(engine::GameObject& root, float minScale, float maxScale);
    /// Hands the ragdoll to physics and drops the weapon (the first frame after death).
    void ReleaseRagdoll();
    /// Starts the released figure falling over as one piece, away from the last attacker (or
    /// backwards when it came from straight above): the figure's parts have no joints, and a
    /// stack of them would otherwise stand where the NPC died.
    void Topple();
    /// Holds the ragdoll still and animated while alive.
    void HoldRagdoll();
};

}  // namespace npc
