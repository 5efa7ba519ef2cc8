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
        .Field("AIComponent", &NPCAttack::AIComponent)
        .Field("WeaponEffectsComponent", &NPCAttack::WeaponEffectsComponent)
        .Field("FPSWalker", &NPCAttack::FPSWalker)
        .Field("playerObj", &NPCAttack::playerObj)
        .Field("myTransform", &NPCAttack::myTransform)
        .Field("targetPos", &NPCAttack::targetPos)
        .Field("inaccuracy", &NPCAttack::inaccuracy)
        .Field("fireRate", &NPCAttack::fireRate)
        .Field("burstShots", &NPCAttack::burstShots)
        .Field("randomShots", &NPCAttack::randomShots)
        .Field("force", &NPCAttack::force)
        .Field("damage", &NPCAttack::damage)
        .Field("isMeleeAttack", &NPCAttack::isMeleeAttack)
        .Field("damageAmt", &NPCAttack::damageAmt)
        .Field("doneShooting", &NPCAttack::doneShooting)
        .Field("shotsFired", &NPCAttack::shotsFired)
        .Field("randBurstState", &NPCAttack::randBurstState)
        .Field("randShotsAmt", &NPCAttack::randShotsAmt)
        .Field("shooting", &NPCAttack::shooting)
        .Field("reloading", &NPCAttack::reloading)
        .Field("mFlashState", &NPCAttack::mFlashState)
        .Field("rayOrigin", &NPCAttack::rayOrigin)
        .Field("targetDir", &NPCAttack::targetDir)
        .Field("hitObject", &NPCAttack::hitObject)
        .Field("muzzleFlash", &NPCAttack::muzzleFlash)
        .Field("muzzleFlashTransform", &NPCAttack::muzzleFlashTransform)
        .Field("firesnd", &NPCAttack::firesnd)
        .Field("fireFxRandPitch", &NPCAttack::fireFxRandPitch)
        .Field("aSource", &NPCAttack::aSource)
        .Field("shootStartTime", &NPCAttack::shootStartTime)
        .Op("Fire", &NPCAttack::Fire)
        .Op("FireOneShot", &NPCAttack::FireOneShot);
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
