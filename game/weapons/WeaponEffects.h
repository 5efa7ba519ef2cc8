// game/weapons/WeaponEffects.h: impact effects, impact sounds and bullet marks chosen by the tag
// of the surface that was hit, and the explosion effect. The effect objects are single scene
// objects that are moved and restarted; marks come from the object pool. Hits on the hostage
// child, the hunted character and Tovin also drive their level rules.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics.h"
#include "game/weapons/WeaponBehavior.h"

namespace engine { template <class T> class TypeBuilder; }
namespace player { class FPSRigidBodyWalker; }

namespace weapons {

class PlayerWeapons;

class WeaponEffects : public engine::Behaviour {
public:
    // --- Impact effect objects (one of each in the scene) -----------------------------------
    engine::Ref<engine::GameObject> dirtImpact;   ///< on "Dirt", "Tovin"
    engine::Ref<engine::GameObject> metalImpact;  ///< on "Metal" and unknown tags
    engine::Ref<engine::GameObject> woodImpact;   ///< on "Wood"
    engine::Ref<engine::GameObject> waterImpact;  ///< on "Water"
    engine::Ref<engine::GameObject> glassImpact;  ///< on "Glass"
    engine::Ref<engine::GameObject> fleshImpact;  ///< on "Flesh", "kid", "Zidozid"
    engine::Ref<engine::GameObject> stoneImpact;  ///< on "Stone"
    /// The explosion effect object.
    engine::Ref<engine::GameObject> explosion;
    /// The impact object chosen by the last impact.
    engine::Ref<engine::GameObject> impactObj;

    // --- Bullet marks: pool entries per surface ---------------------------------------------
    std::vector<int> dirtMarksID;   ///< shot marks on "Dirt"
    std::vector<int> metalMarksID;  ///< shot marks on "Metal"
    std::vector<int> woodMarksID;   ///< shot marks on "Wood"
    std::vector<int> glassMarksID;  ///< shot and melee marks on "Glass"
    std::vector<int> stoneMarksID;  ///< shot marks on "Stone"
    std::vector<int> dirtMarksMeleeID;   ///< melee marks on "Dirt"
    std::vector<int> metalMarksMeleeID;  ///< melee marks on "Metal"
    std::vector<int> woodMarksMeleeID;   ///< melee marks on "Wood"
    /// Pool entry chosen by the last mark.
    int markObjID = 0;

    // --- Impact sounds ----------------------------------------------------------------------
    std::vector<const engine::AudioClip*> defaultImpactSounds;  ///< shots on "Dirt" and unknown tags
    std::vector<const engine::AudioClip*> metalImpactSounds;    ///< shots on "Metal"
    std::vector<const engine::AudioClip*> woodImpactSounds;     ///< shots on "Wood"
    std::vector<const engine::AudioClip*> waterImpactSounds;    ///< shots and melee on "Water"
    std::vector<const engine::AudioClip*> glassImpactSounds;    ///< shots and melee on "Glass"
    std::vector<const engine::AudioClip*> fleshImpactSounds;    ///< shots on flesh tags
    std::vector<const engine::AudioClip*> stoneImpactSounds;    ///< shots on "Stone"
    std::vector<const engine::AudioClip*> defaultImpactSoundsMelee;  ///< melee on "Dirt", unknown tags
    std::vector<const engine::AudioClip*> metalImpactSoundsMelee;    ///< melee on "Metal"
    std::vector<const engine::AudioClip*> woodImpactSoundsMelee;     ///< melee on "Wood"
    std::vector<const engine::AudioClip*> fleshImpactSoundsMelee;    ///< melee on flesh tags; "Tovin"
    std::vector<const engine::AudioClip*> stoneImpactSoundsMelee;    ///< melee on "Stone"
    /// Sound chosen by the last impact.
    const engine::AudioClip* hitSound = nullptr;
    /// Volume chosen by the last impact, 0..1.
    float hitVolumeAmt = 0.0f;

    // --- Player-side references (found at start) --------------------------------------------
    /// The player's weapon inventory.
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    /// The current weapon; refreshed from the inventory on every impact.
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    /// The player's walker.
    engine::Ref<player::FPSRigidBodyWalker> FPSWalkerComponent;
    /// The weapon holder object.
    engine::Ref<engine::GameObject> weaponObj;

    /// Finds the inventory, the current weapon, the walker and the weapon holder.
    void Start() override;

    /// Shows the impact effect and plays the impact sound for a hit on hitcol at hitPoint (world
    /// point). NpcAttack: the hit comes from an NPC's weapon; meleeAttack: a melee hit; rayNormal:
    /// the surface normal, zero for none (the effect then stands upright).
    void ImpactEffects(engine::Collider* hitcol, engine::Vec3 hitPoint, bool NpcAttack,
                       bool meleeAttack, engine::Vec3 rayNormal);
    /// Leaves a pooled bullet mark (or melee mark) where the ray hit, sized and turned to the surface.
    void BulletMarks(const WeaponBehavior::ShotHit& hit, bool meleeAttack);
    /// Restarts the explosion effect at a world point.
    void ExplosionEffect(engine::Vec3 position);

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<WeaponEffects>& t);
};

}  // namespace weapons
