#include "game/weapons/ShellEjection.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void ShellEjection::Describe(engine::TypeBuilder<ShellEjection>& t) {
    t.Name("ShellEjection")
        .Unbuilt("OnCollisionEnter")
        .Unbuilt("ReleaseFromWeapon")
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
        .Op("InitializeShell", &ShellEjection::InitializeShell).Unbuilt();
}

void ShellEjection::InitializeShell() {
    // Takes over the weapon's spin and lifetime, spins the shell and starts its release.
}

void ShellEjection::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Plays one landing sound at the first contact.
}

engine::Routine ShellEjection::ReleaseFromWeapon() {
    // Keeps the shell on the weapon until its release rule fires, then lets it fly free.
    co_return;
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::ShellEjection>();
namespace { const engine::Registration<weapons::ShellEjection> registration; }
