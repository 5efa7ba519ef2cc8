// game/npc/NPCAttack.h: an NPC's weapon, for guns and melee blows alike: bursts at a fixed rate,
// one aimed ray per shot with distance- and posture-dependent spread, damage to what it hits.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
class AudioSource;
class Renderer;
}  // namespace engine
namespace player { class FPSRigidBodyWalker; }
namespace weapons { class WeaponEffects; }

namespace npc {

class AI;

class NPCAttack : public engine::Behaviour {
public:
    /// The NPC's AI, found when enabled.
    engine::Ref<AI> AIComponent;
    /// Impact effects.
    engine::Ref<weapons::WeaponEffects> WeaponEffectsComponent;
    /// The player's movement component (posture), found when enabled.
    engine::Ref<player::FPSRigidBodyWalker> FPSWalker;
    /// The player, from the main camera's CameraControl.
    engine::Ref<engine::GameObject> playerObj;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// Aim point of the current shot.
    engine::Vec3 targetPos{0.0f};
    /// Half-width (m) of the random aim offset on each axis.
    float inaccuracy = 0.5f;
    /// Minimum seconds between shots.
    float fireRate = 0.097f;
    /// Shots per burst.
    int burstShots = 0;
    /// Upper bound (exclusive) of extra shots added to a burst.
    int randomShots = 0;
    /// Push given to a hit rigid body.
    float force = 20.0f;
    /// Base damage; each shot does between damage and 2 × damage.
    float damage = 10.0f;
    /// The attack is a melee blow.
    bool isMeleeAttack = false;
    /// Damage of the current shot.
    float damageAmt = 0.0f;
    /// No burst under way.
    bool doneShooting = true;
    /// Shots fired in the current burst.
    int shotsFired = 0;
    /// The extra shots of this burst have been drawn.
    bool randBurstState = false;
    /// Extra shots drawn for this burst.
    int randShotsAmt = 0;
    /// A shot was fired less than fireRate seconds ago.
    bool shooting = false;
    /// The weapon is reloading (holds fire).
    bool reloading = false;
    /// A muzzle flash is due.
    bool mFlashState = false;
    /// Origin of the current shot.
    engine::Vec3 rayOrigin{0.0f};
    /// Unit direction of the current shot.
    engine::Vec3 targetDir{0.0f};
    /// The current shot hit something.
    bool hitObject = false;
    /// Muzzle flash, shown briefly after a shot.
    engine::Ref<engine::Renderer> muzzleFlash;
    /// The muzzle flash's transform, found when enabled.
    engine::Ref<engine::Transform> muzzleFlashTransform;
    /// Shot sound.
    const engine::AudioClip* firesnd = nullptr;
    /// Lowest random pitch of the shot sound.
    float fireFxRandPitch = 0.86f;
    /// This object's audio source, found when enabled.
    engine::Ref<engine::AudioSource> aSource;
    /// Game time (s) of the last shot; −2 × fireRate when enabled.
    float shootStartTime = 0.0f;

    /// Finds the AI, the player, the audio source and the muzzle flash.
    void OnEnable() override;
    /// Runs a burst: fires again each frame until the burst's shots are out or the target is
    /// no longer the player, its lean object or a living NPC.
    void Update() override;
    /// Shows the muzzle flash for a third of fireRate after a shot, then hides it.
    void LateUpdate() override;

    /// Requests one shot; starts a burst when the weapon is ready.
    void Fire();
    /// Fires one aimed shot and delivers its damage to what it hits first.
    void FireOneShot();

    static void Describe(engine::TypeBuilder<NPCAttack>& t);
};

}  // namespace npc
