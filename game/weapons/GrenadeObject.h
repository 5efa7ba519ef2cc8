// game/weapons/GrenadeObject.h: a thrown grenade: armed each time it is taken from the pool, it
// sets off its own explosive once its fuse has run out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace npc { class ExplosiveObject; }

namespace weapons {

class WeaponBehavior;

class GrenadeObject : public engine::Behaviour {
public:
    /// Seconds of fuse from activation (set at launch from the draw power).
    float fuseTimeAmt = 0.0f;
    /// Game time of the activation, seconds.
    float startTime = 0.0f;
    /// Its own explosive, which makes the blast.
    engine::Ref<npc::ExplosiveObject> ExplosiveObjectComponent;
    /// The grenade weapon.
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;

    /// Takes its own explosive.
    void Awake() override;
    /// Armed: the fuse starts now.
    void OnEnable() override;
    /// Once the fuse has burnt down, sets the explosive off (every later frame too: the
    /// explosive goes off once).
    void Update() override;

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<GrenadeObject>& t);
};

}  // namespace weapons
