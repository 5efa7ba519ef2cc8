/*
 * Gives an ejected shell its spin and lifetime, keeps it attached to the weapon for a moment, then
 * lets it fall and retires it. InitializeShell starts a run: it resets the flags and timers and
 * launches the ReleaseFromWeapon routine, which tests the release rule once a frame and clears
 * parentState when it detaches the shell. Update watches shellRemovalTime independently of that
 * routine, and OnCollisionEnter spends soundState on one landing sound. The weapon reference, the
 * player's rigid body and dzAiming are not set here, so they must be filled in before
 * InitializeShell runs.
 */
#include "game/weapons/ShellEjection.h"

#include "engine/core/Core.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

// Only shellSounds is registered with Field; the other members go in as State. Each name must stay
// paired with its own member pointer.
void ShellEjection::Describe(engine::TypeBuilder<ShellEjection>& t) {
    t.Name("ShellEjection")
        .State("FPSPlayerComponent", &ShellEjection::FPSPlayerComponent)
        .State("FPSWalkerComponent", &ShellEjection::FPSWalkerComponent)
        .State("PlayerWeaponsComponent", &ShellEjection::PlayerWeaponsComponent)
        .State("WeaponBehaviorComponent", &ShellEjection::WeaponBehaviorComponent)
        .State("RigidbodyComponent", &ShellEjection::RigidbodyComponent)
        .State("PlayerRigidbodyComponent", &ShellEjection::PlayerRigidbodyComponent)
        .State("playerObj", &ShellEjection::playerObj)
        .State("gunObj", &ShellEjection::gunObj)
        .State("myTransform", &ShellEjection::myTransform)
        .Field("shellSounds", &ShellEjection::shellSounds)
        .State("parentState", &ShellEjection::parentState)
        .State("soundState", &ShellEjection::soundState)
        .State("rotateAmt", &ShellEjection::rotateAmt)
        .State("shellRotateUp", &ShellEjection::shellRotateUp)
        .State("shellRotateSide", &ShellEjection::shellRotateSide)
        .State("shellRemovalTime", &ShellEjection::shellRemovalTime)
        .State("shellDuration", &ShellEjection::shellDuration)
        .State("startTime", &ShellEjection::startTime)
        .State("RBPoolIndex", &ShellEjection::RBPoolIndex)
        .State("dzAiming", &ShellEjection::dzAiming)
        .Op("InitializeShell", &ShellEjection::InitializeShell);
}

void ShellEjection::InitializeShell() {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    // When no player is found the references from an earlier run stay as they are.
    if (parts) {
        FPSPlayerComponent = parts.health;
        FPSWalkerComponent = parts.walker;
        PlayerWeaponsComponent = parts.inventory;
    }
    myTransform = transform();
    // The body is looked up once and kept, since a reused shell remains the same object.
    if (!RigidbodyComponent) RigidbodyComponent = gameObject().GetComponent<engine::Rigidbody>();
    parentState = true;
    soundState = true;
    // Copied afresh on each run, which also undoes the random sign given to shellRotateUp last
    // time. Without a weapon the old values stay.
    if (const WeaponBehavior* weapon = WeaponBehaviorComponent.get()) {
        shellRotateUp = weapon->shellRotateUp;
        shellRotateSide = weapon->shellRotateSide;
        shellDuration = weapon->shellDuration;
    }
    const float now = engine::time().time();
    startTime = now;
    // With shellDuration 5, a shell ejected at 12.0 is due at 17.0, and Update retires it on the
    // first frame past that.
    shellRemovalTime = now + static_cast<float>(shellDuration);
    engine::Random& random = world().random();
    if (random.value() < 0.5f) shellRotateUp = -shellRotateUp;
    rotateAmt = 0.1f;
    if (engine::Rigidbody* body = RigidbodyComponent.get()) {
        // The spin cap is raised before the torques go in, so that a lower cap does not flatten
        // them.
        body->maxAngularVelocity = 100.0f;
        // A reused body may still carry the motion of its last flight, which would add to the new
        // impulses.
        body->SetVelocity(engine::Vec3(0.0f));
        body->SetAngularVelocity(engine::Vec3(0.0f));
        // With shellRotateSide at 2 the impulse about the up axis lies between 0.2 and 0.35.
        body->AddRelativeTorque(engine::Vec3(0.0f, 1.0f, 0.0f) * (random.Range(0.1f, 0.175f) * shellRotateSide),
                                engine::ForceMode::Impulse);
        body->AddRelativeTorque(engine::Vec3(1.0f, 0.0f, 0.0f) * (random.Range(0.4f, 0.6f) * shellRotateUp),
                                engine::ForceMode::Impulse);
    }
    // Stopping first keeps a release routine left from an earlier run from working on the shell
    // beside the new one.
    StopRoutine("ReleaseFromWeapon");
    StartRoutine("ReleaseFromWeapon", ReleaseFromWeapon());
}

void ShellEjection::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (!soundState || shellSounds.empty()) return;
    // The size itself is passed as the upper bound, so this relies on the integer Range leaving
    // that bound out.
    const auto pick = world().random().Range(0, static_cast<int>(shellSounds.size()));
    PlayAudioAtPos::PlayClipAt(shellSounds[static_cast<std::size_t>(pick)], transform().position(), 0.75f, 1.0f, 1.0f,
                               1.0f, 500.0f);
    soundState = false;
}

void ShellEjection::Update() {
    if (engine::time().time() <= shellRemovalTime) return;
    OrvObjectPool* pool = OrvObjectPool::instance.get();
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // The weapon's pool index wins; RBPoolIndex serves only when the weapon reference is empty.
    const int index = weapon != nullptr ? weapon->shellRBPoolIndex : RBPoolIndex;
    if (pool == nullptr || pool->RecyclePooledObj(index, &gameObject()) == nullptr) {
        // Not a pooled copy (a shell placed in a scene by hand): it simply goes.
        parentState = false;
        gameObject().SetActive(false);
    }
}

// Loops once a frame until a release rule holds. The references are read again on each pass,
// because the objects behind them may go while the routine waits.
engine::Routine ShellEjection::ReleaseFromWeapon() {
    while (parentState) {
        const float now = engine::time().time();
        const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
        const PlayerWeapons* inventory = PlayerWeaponsComponent.get();
        const progress::FPSPlayer* fps = FPSPlayerComponent.get();
        const bool bulletTime = fps != nullptr && fps->bulletTimeActive;
        const float parentTime = inventory != nullptr ? inventory->shellParentTime : 0.5f;
        const float btParentTime = inventory != nullptr ? inventory->shellBtParentTime : 0.2f;
        const float dzParentTime = inventory != nullptr ? inventory->shellDzParentTime : 0.1f;
        // Bullet time picks a different limit. With the fallback values, a shell ejected at 10.0
        // is released after 10.5, or after 10.2 in bullet time.
        const bool timeUp = (!bulletTime && now > startTime + parentTime) || (bulletTime && now > startTime + btParentTime);
        engine::Rigidbody* body = RigidbodyComponent.get();
        const engine::Rigidbody* playerBody = PlayerRigidbodyComponent.get();
        // While playerParented is set only the time limit counts, and the shell takes on the
        // body's full velocity, vertical part included.
        if (walker != nullptr && walker->playerParented) {
            if (timeUp) {
                transform().SetParent(nullptr);
                if (body != nullptr && playerBody != nullptr) {
                    body->AddForce(playerBody->velocity(), engine::ForceMode::VelocityChange);
                }
                parentState = false;
            }
        } else {
            // Otherwise switching weapons, an uncancelled sprint or moving while prone releases
            // the shell early, as does the shorter dead-zone limit. Without a walker it is
            // released on the first pass.
            const bool release = timeUp || (dzAiming && now > startTime + dzParentTime) ||
                                 (inventory != nullptr && inventory->switching) ||
                                 (walker != nullptr && walker->sprintActive && !walker->cancelSprint) ||
                                 (walker != nullptr && walker->prone && walker->moving) || walker == nullptr;
            if (release) {
                transform().SetParent(nullptr);
                if (walker != nullptr && walker->moving && !walker->sprintActive && !walker->canRun && body != nullptr &&
                    playerBody != nullptr) {
                    const engine::Vec3 v = playerBody->velocity();
                    // The vertical part is left out, so a jump or fall of the player does not
                    // throw the shell up or down.
                    body->AddForce(engine::Vec3(v.x, 0.0f, v.z), engine::ForceMode::VelocityChange);
                }
                parentState = false;
            }
        }
        if (!parentState) break;
        co_await engine::NextFrame();
    }
}

}  // namespace weapons

// Instantiates the type information in this file; the static object below registers the class when
// the program starts.
template const engine::TypeInfo& engine::TypeOf<weapons::ShellEjection>();
namespace { const engine::Registration<weapons::ShellEjection> registration; }
