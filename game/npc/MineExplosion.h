// game/npc/MineExplosion.h: a land mine: set off by the player or an NPC stepping into it, or by
// any damage; its blast hurts and pushes like an explosive's.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class MineExplosion : public engine::Behaviour {
public:
    /// Damage at the centre of the blast.
    float explosionDamage = 200.0f;
    /// Seconds between being set off and the blast.
    float damageDelay = 0.2f;
    /// Push per unit of mass.
    float blastForce = 15.0f;
    /// Blast radius, m.
    float radius = 0.0f;
    /// Layers searched by the blast.
    engine::LayerMask blastMask{0};
    /// Layers of the ground the mine settles on.
    engine::LayerMask initPosMask{0};
    /// Blast effect template.
    engine::Ref<engine::GameObject> explosionFX;
    /// Beep when the mine is set off.
    const engine::AudioClip* beepFx = nullptr;
    /// The mine's trigger is its blast radius.
    bool isRadiusCollider = false;
    /// Something stepped into the mine.
    bool triggered = false;
    /// The blast has been triggered.
    bool detonated = false;
    /// The mine has settled on the ground.
    bool inPosition = false;
    /// Centre of the blast.
    engine::Vec3 explodePos{0.0f};

    /// The player or an NPC body stepping in sets the mine off.
    void OnTriggerEnter(engine::Collider& other) override;

    /// Any damage sets the mine off at once, if it has not gone off yet.
    void ApplyDamage(float damage);
    /// Waits damageDelay, then the blast: damage and pushes in the radius.
    engine::Routine Detonate();

    static void Describe(engine::TypeBuilder<MineExplosion>& t);
};

}  // namespace npc
