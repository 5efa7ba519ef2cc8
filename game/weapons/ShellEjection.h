// game/weapons/ShellEjection.h: a pooled shell casing: it spins away from the weapon, rides
// along with the weapon until its release rule fires, plays one landing sound on its first
// contact and goes back to the pool shellDuration seconds after it was ejected.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }
namespace player { class FPSRigidBodyWalker; }

namespace weapons {

class PlayerWeapons;
class WeaponBehavior;

class ShellEjection : public engine::Behaviour {
public:
    /// The player component (found through the main camera).
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    /// The player's walker (found through the main camera).
    engine::Ref<player::FPSRigidBodyWalker> FPSWalkerComponent;
    /// The player's weapon inventory (found through the main camera).
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    /// The weapon that ejected this shell.
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    /// The shell's own rigid body.
    engine::Ref<engine::Rigidbody> RigidbodyComponent;
    /// The player body's rigid body, whose velocity the shell takes on at release.
    engine::Ref<engine::Rigidbody> PlayerRigidbodyComponent;
    /// The player object.
    engine::Ref<engine::GameObject> playerObj;
    /// The object of the weapon that ejected it.
    engine::Ref<engine::GameObject> gunObj;
    /// The shell's own transform.
    engine::Ref<engine::Transform> myTransform;
    /// Landing sounds; one is played at the first contact.
    std::vector<const engine::AudioClip*> shellSounds;
    /// Still attached to the weapon.
    bool parentState = false;
    /// Its landing sound is still to play.
    bool soundState = false;
    /// Spin amount of the current shell.
    float rotateAmt = 0.0f;
    /// Spin strength about the right axis (copied from the weapon; sign random).
    float shellRotateUp = 0.0f;
    /// Spin strength about the up axis (copied from the weapon).
    float shellRotateSide = 0.0f;
    /// Game time the shell goes back to the pool, seconds.
    float shellRemovalTime = 0.0f;
    /// Seconds the shell lives (copied from the weapon).
    int shellDuration = 0;
    /// Game time of the ejection, seconds.
    float startTime = 0.0f;
    /// Pool entry of the shell.
    int RBPoolIndex = 0;
    /// The player aimed in dead-zone mode when it was ejected.
    bool dzAiming = false;

    /// Sets up a freshly ejected shell: copies the weapon's spin and lifetime, spins it and
    /// starts the release from the weapon.
    void InitializeShell();
    /// First contact: plays one of shellSounds at the shell's position.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Returns the shell to its pool entry once its time is up.
    void Update() override;

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<ShellEjection>& t);

private:
    /// Checks every frame whether the shell leaves the weapon, then detaches it.
    engine::Routine ReleaseFromWeapon();
};

}  // namespace weapons
