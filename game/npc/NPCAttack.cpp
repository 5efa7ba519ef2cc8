/*
 * Fires an NPC's attack as bursts of single ray shots at the target's last seen point, with
 * spread, push, damage, sound and muzzle flash. A call to Fire opens a burst by clearing
 * doneShooting; Update then keeps calling Fire until the shot count is reached or the target is no
 * longer living, and resets the burst. Fire paces the shots by shootStartTime and fireRate, and
 * FireOneShot casts the ray and delivers the hit. OnEnable has to run first, since FireOneShot
 * does nothing without the AI component.
 */
#include "game/npc/NPCAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/common/HitRouting.h"
#include "game/common/Layers.h"
#include "game/level/ProgressBarScript.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/player/PlayerParts.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/WeaponEffects.h"

namespace npc {

void NPCAttack::Describe(engine::TypeBuilder<NPCAttack>& t) {
    t.Name("NPCAttack")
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
        .Op("Fire", &NPCAttack::Fire)
        .Op("FireOneShot", &NPCAttack::FireOneShot);
}

namespace {

// Within this distance (m) the NPC aims exactly at the target's last seen point.
constexpr float kExactAimDistance = 2.5f;
// What a hit on a hostage adds to the danger bar (fraction of a full bar).
constexpr float kHostageHit = 0.1f;

}  // namespace

void NPCAttack::OnEnable() {
    myTransform = &transform();
    if (muzzleFlash) muzzleFlashTransform = &muzzleFlash->transform();
    AIComponent = gameObject().GetComponent<AI>();
    const player::PlayerParts parts = player::PlayerParts::InScene();
    playerObj = parts.playerObj;
    FPSWalker = parts.walker;
    aSource = gameObject().GetComponent<engine::AudioSource>();
    // Puts the last shot two intervals in the past, so the first one is not held back even at
    // clock time 0: with fireRate 2 the start is -4, and -4 + 2 is below 0.
    shootStartTime = -2.0f * fireRate;
}

void NPCAttack::Update() {
    const float now = world().time().time();
    if (shootStartTime + fireRate < now) shooting = false;
    const AI* ai = AIComponent.get();
    // With burstShots 3 and 2 extra shots, the burst ends once shotsFired reaches 5.
    if (!doneShooting && shotsFired < burstShots + randShotsAmt && ai != nullptr && ai->TargetIsLiving()) {
        Fire();
        // The extra shots are drawn once per burst, after Update's first Fire call in it. Until
        // then the check above uses the amount left over from the previous burst.
        if (!randBurstState) {
            // An empty range of extra shots (randomShots 0 or less) adds none.
            randShotsAmt = randomShots > 0 ? world().random().Range(0, randomShots) : 0;
            randBurstState = true;
        }
        return;
    }
    // Reached when a burst ends and on each idle frame, so the counters are ready for the next
    // Fire. A target that dies in mid-burst also ends up here.
    shotsFired = 0;
    doneShooting = true;
    randBurstState = false;
}

void NPCAttack::LateUpdate() {
    if (!muzzleFlash) return;
    // The flash lasts one frame: this branch shows it and clears mFlashState, and the next
    // LateUpdate finds the flag cleared and hides it. A shot older than about a third of the
    // interval, 0.33 s at fireRate 1, shows no flash.
    if (world().time().time() - shootStartTime < 0.33f * fireRate && mFlashState) {
        muzzleFlash->SetEnabled(true);
        mFlashState = false;
    } else if (!mFlashState) {
        muzzleFlash->SetEnabled(false);
    }
}

void NPCAttack::Fire() {
    const AI* ai = AIComponent.get();
    if (ai != nullptr && ai->CharacterDamageComponent && ai->CharacterDamageComponent->down) return;
    const float now = world().time().time();
    // No shot is counted while reloading, so a burst in progress stays open and goes on
    // afterwards.
    if (reloading) {
        shooting = true;
        return;
    }
    if (shooting) {
        // A call that finds the interval over here just clears the flag and leaves the shot to the
        // next call. Update clears the flag before its own call, so its shots go out at once.
        if (shootStartTime + fireRate < now) shooting = false;
        return;
    }
    FireOneShot();
    shootStartTime = now;
    shooting = true;
    // This is what hands the burst over to Update, which does nothing but reset while doneShooting
    // is set.
    doneShooting = false;
}

void NPCAttack::FireOneShot() {
    AI* ai = AIComponent.get();
    if (ai == nullptr) return;
    engine::Random& random = world().random();
    engine::Transform& self = transform();

    // The aim point: exact up close, else spread on each axis; a player standing upright is
    // aimed at a little higher.
    const engine::Vec3 p = ai->lastVisibleTargetPosition;
    const float d = engine::math::Distance(p, self.position());
    targetPos = p;
    if (d > kExactAimDistance) {
        // The offset does not grow with distance, so a far target is missed by a smaller angle.
        // With inaccuracy 0.5 the point moves up to 0.5 m on each axis, about 0.87 m in all at the
        // extreme.
        const engine::Vec3 spread(random.Range(-inaccuracy, inaccuracy), random.Range(-inaccuracy, inaccuracy),
                                  random.Range(-inaccuracy, inaccuracy));
        const bool lowPlayer = FPSWalker && (FPSWalker->crouched || FPSWalker->prone);
        targetPos = p + spread;
        // A target without an AI component is taken to be the player. A crouched or prone player
        // is not aimed at higher, as the shot would pass over.
        if (!ai->TargetAIComponent && !lowPlayer && playerObj) {
            targetPos += playerObj->transform().up() * ai->targetEyeHeight;
        }
    }

    rayOrigin = self.position() + engine::Vec3(0.0f, ai->eyeHeight, 0.0f);
    const engine::Vec3 toAim = targetPos - rayOrigin;
    const float length = engine::math::Magnitude(toAim);
    // The ray ends at the aim point, so nothing behind it is hit. An aim point exactly at the eye
    // gives no direction and would divide by zero, so the NPC's forward stands in.
    targetDir = length > 0.0f ? toAim / length : self.forward();
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(rayOrigin, targetDir, length, ai->searchMask);

    // The first hit, nearest first, that is not this NPC. Trigger volumes let the shot through,
    // except the player's lean collider, which takes hits for the player.
    const engine::Collider* leanCol = FPSWalker ? FPSWalker->leanCol.get() : nullptr;
    const engine::RaycastHit* first = nullptr;
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* c = hit.collider.get();
        // The ray starts inside the NPC's own body, so its own colliders have to be skipped or it
        // could shoot itself. Dropping hits without a collider lets the code below dereference it.
        if (c == nullptr || c->transform().IsChildOf(self)) continue;
        if (c->isTrigger && c != leanCol) continue;
        first = &hit;
        break;
    }
    hitObject = first != nullptr;
    if (first != nullptr) {
        engine::Collider& collider = *first->collider;
        if (engine::Rigidbody* body = collider.attachedRigidbody()) {
            combat::PushBody(*body, targetDir, force, first->point);
        }
        const int layer = collider.gameObject().layer();
        // A tagged hostage adds to the danger bar, and the hit itself is still delivered below.
        if (layer != layers::kPlayerBody && layer != layers::kPlayer && collider.gameObject().CompareTag("kid")) {
            if (level::ProgressBarScript* bar = level::ProgressBarScript::Instance.get()) bar->AddValuekid(kHostageHit);
        }
        // With damage 10, each hit does between 10 and 20.
        damageAmt = random.Range(damage, 2.0f * damage);
        combat::Hit hit;
        hit.source = combat::HitSource::NpcAttack;
        hit.collider = first->collider;
        hit.point = first->point;
        hit.normal = first->normal;
        hit.damage = damageAmt;
        hit.attackerPos = self.position();
        hit.attacker = &self;
        hit.isMeleeAttack = isMeleeAttack;
        combat::DeliverHit(hit);
    }

    // Robots and Broldas fire guns that are heard; zombies strike in silence.
    if ((ai->robot || ai->brolda) && aSource && firesnd != nullptr) {
        aSource->clip = firesnd;
        aSource->pitch = random.Range(fireFxRandPitch, 1.0f);
        // The scale and the source volume multiply to 0.8 at any setting: at volume 0.5 the scale
        // is 1.6. The check keeps a muted source from dividing by zero.
        if (aSource->volume > 0.0f) aSource->PlayOneShot(firesnd, 0.8f / aSource->volume);
    }
    mFlashState = true;
    // Misses count towards the burst as well as hits.
    ++shotsFired;
    // Update carries the rest of the burst, so the component has to be enabled after a shot.
    SetEnabled(true);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCAttack>();
namespace { const engine::Registration<npc::NPCAttack> registration; }
