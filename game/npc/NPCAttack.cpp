#include "game/npc/NPCAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/WeaponEffects.h"

namespace npc {

void NPCAttack::Describe(engine::TypeBuilder<NPCAttack>& t) {
    t.Name("NPCAttack")
        .Unbuilt("OnEnable")
        .State("AIComponent", &NPCAttack::AIComponent)
        .Field("WeaponEffectsComponent", &NPCAttack::WeaponEffectsComponent)
        .State("FPSWalker", &NPCAttack::FPSWalker)
        .State("playerObj", &NPCAttack::playerObj)
        .State("myTransform", &NPCAttack::myTransform)
        .State("targetPos", &NPCAttack::targetPos)
        .Field("inaccuracy", &NPCAttack::inaccuracy)
        .Field("fireRate", &NPCAttack::fireRate)
        .Field("burstShots", &NPCAttack::burstShots)
        .Field("randomShots", &NPCAttack::randomShots)
        .Field("force", &NPCAttack::force)
        .Field("damage", &NPCAttack::damage)
        .Field("isMeleeAttack", &NPCAttack::isMeleeAttack)
        .State("damageAmt", &NPCAttack::damageAmt)
        .State("doneShooting", &NPCAttack::doneShooting)
        .State("shotsFired", &NPCAttack::shotsFired)
        .State("randBurstState", &NPCAttack::randBurstState)
        .State("randShotsAmt", &NPCAttack::randShotsAmt)
        .State("shooting", &NPCAttack::shooting)
        .State("reloading", &NPCAttack::reloading)
        .State("mFlashState", &NPCAttack::mFlashState)
        .State("rayOrigin", &NPCAttack::rayOrigin)
        .State("targetDir", &NPCAttack::targetDir)
        .State("hitObject", &NPCAttack::hitObject)
        .Field("muzzleFlash", &NPCAttack::muzzleFlash)
        .State("muzzleFlashTransform", &NPCAttack::muzzleFlashTransform)
        .Field("firesnd", &NPCAttack::firesnd)
        .Field("fireFxRandPitch", &NPCAttack::fireFxRandPitch)
        .State("aSource", &NPCAttack::aSource)
        .State("shootStartTime", &NPCAttack::shootStartTime)
        .Op("Fire", &NPCAttack::Fire).Unbuilt()
        .Op("FireOneShot", &NPCAttack::FireOneShot).Unbuilt();
}

void NPCAttack::OnEnable() {
    // Finds the AI, the player and its movement, the audio source and the muzzle flash, and
    // readies the first shot.
}

void NPCAttack::Fire() {
    // Fires a shot when not knocked down, reloading or within fireRate of the last one.
}

void NPCAttack::FireOneShot() {
    // Aims at the target's last seen eye point with spread, casts one ray and damages the first
    // foreign thing it hits by its layer; robots and Broldas make the shot sound.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCAttack>();
namespace { const engine::Registration<npc::NPCAttack> registration; }
