#include "game/weapons/ShellEjection.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void ShellEjection::Describe(engine::TypeBuilder<ShellEjection>& t) {
    t.Name("ShellEjection")
        .Field("FPSPlayerComponent", &ShellEjection::FPSPlayerComponent)
        .Field("FPSWalkerComponent", &ShellEjection::FPSWalkerComponent)
        .Field("PlayerWeaponsComponent", &ShellEjection::PlayerWeaponsComponent)
        .Field("WeaponBehaviorComponent", &ShellEjection::WeaponBehaviorComponent)
        .Field("RigidbodyComponent", &ShellEjection::RigidbodyComponent)
        .Field("PlayerRigidbodyComponent", &ShellEjection::PlayerRigidbodyComponent)
        .Field("playerObj", &ShellEjection::playerObj)
        .Field("gunObj", &ShellEjection::gunObj)
        .Field("myTransform", &ShellEjection::myTransform)
        .Field("shellSounds", &ShellEjection::shellSounds)
        .Field("parentState", &ShellEjection::parentState)
        .Field("soundState", &ShellEjection::soundState)
        .Field("rotateAmt", &ShellEjection::rotateAmt)
        .Field("shellRotateUp", &ShellEjection::shellRotateUp)
        .Field("shellRotateSide", &ShellEjection::shellRotateSide)
        .Field("shellRemovalTime", &ShellEjection::shellRemovalTime)
        .Field("shellDuration", &ShellEjection::shellDuration)
        .Field("startTime", &ShellEjection::startTime)
        .Field("RBPoolIndex", &ShellEjection::RBPoolIndex)
        .Field("dzAiming", &ShellEjection::dzAiming)
        .Op("InitializeShell", &ShellEjection::InitializeShell);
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
