// game/npc/AIPursuit.cpp: what an NPC notices and how it fights: sight and hearing, the pursuit
// of a target with its search and timeout, turning on the spot, one attack, and the Brolda's
// attack on furniture.
#include <cmath>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/WeaponBehavior.h"

namespace npc {
namespace {

// Seconds a lost or heard target is still searched for.
constexpr float kSearchSeconds = 6.0f;
// Seconds between passes of the pursuit.
constexpr float kPassSeconds = 0.3f;
// Below this dot product of its forward with the way to the player, an unalerted NPC has its
// back to the player.
constexpr float kBehindDot = -0.45f;

// True when `t` is `whole` or below it.
bool PartOf(const engine::Transform* t, const engine::Transform* whole) {
    return t != nullptr && whole != nullptr && t->IsChildOf(*whole);
}

// The collider a hit reached, or null once it is gone.
engine::Transform* HitTransform(const engine::RaycastHit& hit) {
    return hit.collider ? &hit.collider->transform() : nullptr;
}

}  // namespace

// Runs once per pass of AttackTarget and leaves its answer in members, not in a return value:
// targetVisible for the pass to act on, sightBlocked and attackHit for details. It may also switch
// `target` between the player and the lean object, or clear it, so callers must test `target`
// again afterwards.
void AI::CanSeeTarget() {
    const float now = world().time().time();
    // For the first second after spawnTime nothing is updated, so the flags keep the values they
    // had.
    if (spawnTime + 1.0f > now) return;

    // A target NPC whose AI component is disabled counts as dead, even if its object is still in
    // the scene.
    const bool targetNpcDead = TargetAIComponent && !TargetAIComponent->enabled();
    const bool targetGone = target && !target->gameObject().activeInHierarchy();
    // Clearing `target` here is also what ends the pursuit: the next pass of AttackTarget finds
    // none and returns.
    if (targetNpcDead || targetGone || golfcar) {
        target = {};
        TargetAIComponent = {};
        targetVisible = false;
        heardTarget = false;
        return;
    }
    if (!playerTransform) FindPlayer();

    const engine::Vec3 myEye = transform().position() + engine::Vec3(0.0f, eyeHeight, 0.0f);
    engine::Transform* lean = LeanTransform();
    const bool hasCapsule = FPSWalker && FPSWalker->capsule;

    // The player: heard firing, or aimed at around a corner through the lean object.
    if ((factionNum != 1 || playerAttacked) && hasCapsule && playerTransform) {
        // Distance is taken eye to eye, so a difference in height counts towards both the hearing
        // and the attack range below.
        const engine::Vec3 playerEye = playerTransform->position() + engine::Vec3(0.0f, PlayerEyeHeight(), 0.0f);
        const float d = engine::math::Distance(myEye, playerEye);
        if (huntPlayer) {
            TargetThePlayer();
        } else if (!heardPlayer) {
            player::PlayerParts parts;
            parts.inventory = PlayerWeaponsComponent;
            weapons::WeaponBehavior* weapon = parts.currentWeapon();
            // The last weapon found is kept when the player holds none at the moment.
            if (weapon != nullptr) WeaponBehaviorComponent = weapon;
            // An NPC already busy with another NPC is not drawn away by the player's shots.
            const bool targetOpen = !target || IsPlayerOrLean(target.get());
            // A shot stays audible for two seconds: one started at 10.0 is still noticed by a pass
            // at 11.9, but not by one at 12.0. Silent weapons and the first 2.5 seconds after
            // dropTime are left out.
            if (now > FPSWalker->dropTime + 2.5f && d < listenRange && targetOpen && weapon != nullptr &&
                weapon->shootStartTime + 2.0f > now && !weapon->silentShots) {
                if (target.get() == lean && lean != nullptr) {
                    // The lean object is aimed at directly, so no eye height is added to its
                    // position.
                    targetEyeHeight = 0.0f;
                    pursueTarget = true;
                } else {
                    TargetThePlayer();
                }
                // The flag shuts this branch until the pursuit gives up, so further shots do not
                // extend the timeout from here. The return skips the sight test: targetVisible
                // still holds the previous pass's answer, and sight is tested on the next call.
                heardPlayer = true;
                timeout = now + kSearchSeconds;
                return;
            }
        }
        if (d < attackRangeAmt) {
            const float leanAmt = std::abs(FPSWalker->leanAmt);
            // Only an NPC attacked within the last six seconds, or one that heard the player, aims
            // at the lean object.
            const bool alerted = attackedTime + kSearchSeconds > now || heardPlayer;
            if (d > 2.0f && leanAmt > 0.1f && target == playerTransform && alerted && lean != nullptr) {
                target = lean;
                // Both switches must set the eye height along with the target, since targetPos
                // below is built from the pair.
                targetEyeHeight = 0.0f;
            } else if ((d < 2.0f || leanAmt < 0.1f) && lean != nullptr && target.get() == lean) {
                TargetThePlayer();
            }
        }
    }

    if (TargetIsLiving()) {
        engine::Transform& to = *target;
        const bool isPlayer = &to == playerTransform.get();
        const bool isLean = lean != nullptr && &to == lean;
        targetPos = to.position() + to.up() * targetEyeHeight;
        const engine::Vec3 toTarget = targetPos - myEye;
        targetDistance = engine::math::Magnitude(toTarget);
        // An eye exactly on the target point gives a zero vector; dividing by its length would
        // yield NaN, so forward stands in.
        targetDirection = targetDistance > 0.0f ? toTarget / targetDistance : transform().forward();
        // Out of range only sight is lost here. `target` stays set, and AttackTarget drops it by
        // its own distance check.
        if (targetDistance > attackRangeAmt) {
            targetVisible = false;
            sightBlocked = true;
            return;
        }

        // The sweep scales with the agent. At the fallback radius of 0.5 the player is swept with
        // a sphere of 0.175 and the lean object with one of 0.05, which fits past a corner more
        // easily; other targets get a plain ray.
        const float agentRadius = agent ? agent->radius : 0.5f;
        std::vector<engine::RaycastHit> hits;
        if (isPlayer) {
            hits = engine::Physics::SphereCastAll(myEye, 0.35f * agentRadius, targetDirection, targetDistance, searchMask);
        } else if (isLean) {
            hits = engine::Physics::SphereCastAll(myEye, 0.1f * agentRadius, targetDirection, targetDistance, searchMask);
        } else {
            hits = engine::Physics::RaycastAll(myEye, targetDirection, targetDistance, searchMask);
        }
        sightBlocked = false;

        // An NPC that has not been alerted does not see a player behind its back.
        const bool sprinting = FPSWalker && FPSWalker->sprintActive;
        // Any sign of alarm turns this test off: hunting, a running timeout, a recent attack, a
        // heard shot or a sprinting player. A dot product of -0.45 is about 117 degrees from
        // forward, so a player at 90 degrees is still noticed and one at 150 is not.
        if (!huntPlayer && timeout < now && attackedTime + kSearchSeconds < now && isPlayer && !heardPlayer &&
            !sprinting && engine::math::Dot(targetDirection, transform().forward()) < kBehindDot) {
            playerIsBehind = true;
            targetVisible = false;
            sightBlocked = true;
            return;
        }
        playerIsBehind = false;

        // The hits nearest first: the first one that is neither this NPC nor the target blocks.
        // Trigger volumes are seen through, except the target's own (the lean object is one).
        const bool allyOfPlayer = factionNum == 1 && !playerAttacked;
        const engine::Collider* capsule = FPSWalker ? FPSWalker->capsule.get() : nullptr;
        const engine::Collider* leanCol = FPSWalker ? FPSWalker->leanCol.get() : nullptr;
        bool blocked = false;
        for (const engine::RaycastHit& hit : hits) {
            engine::Transform* at = HitTransform(hit);
            if (at == nullptr || PartOf(at, &transform())) continue;
            const engine::Collider* c = hit.collider.get();
            // Tested before the target and trigger checks, because an ally must not get a clear
            // line through the player, and the lean collider would otherwise be skipped as a
            // trigger.
            if (allyOfPlayer && (c == capsule || c == leanCol)) {
                blocked = true;
                break;
            }
            // Must come before the trigger check, or the lean object could never be reached as a
            // target.
            if (PartOf(at, &to)) {
                attackHit = hit;
                break;
            }
            if (c->isTrigger) continue;
            blocked = true;
            break;
        }
        // Running out of hits also counts as a clear line; attackHit then keeps its earlier value.
        if (!blocked) {
            targetVisible = true;
            // While this is set, AttackTarget and RotateTowards aim at the lean object's position
            // instead of the body.
            pursueTarget = isLean;
            return;
        }
        sightBlocked = true;
        // Shoot sets attackTime two seconds ahead when it fires, so a value still in the future
        // means the target NPC attacked within the last two seconds. Such a target is searched for
        // behind cover, though it stays unseen.
        if (TargetAIComponent && !huntPlayer && TargetAIComponent->attackTime > now &&
            DistanceTo(TargetAIComponent->transform().position()) < listenRange) {
            heardTarget = true;
            timeout = now + kSearchSeconds;
        }
    }
    targetVisible = false;
}

// Walks to where the target is now; the argument is not read.
void AI::SearchTarget(engine::Vec3 /*position*/) {
    // Shoot has stopped the agent and holds this flag false until the attack is over, so no walk
    // may start in between.
    if (!attackFinished) return;
    const bool npcTarget = TargetAIComponent && TargetAIComponent->enabled();
    if (!target || (!IsPlayerOrLean(target.get()) && !npcTarget)) {
        damaged = false;
        // A zero timeout makes the next unseen pass of AttackTarget give up at once.
        timeout = 0.0f;
        return;
    }
    // A hunting NPC is already sent to the player by AttackTarget itself.
    if (huntPlayer) return;
    speedAmt = walkSpeed;
    TravelToPoint(target->position());
}

// The pursuit loop. Each pass checks the target, taunts, moves, refreshes sight through
// CanSeeTarget, then attacks, turns or searches. It ends by returning when the target is gone, out
// of range or unseen past the timeout; hunting lifts the last two limits.
engine::Routine AI::AttackTarget() {
    for (;;) {
        if (world().time().timeSinceLevelLoad() < 1.0f) co_await engine::WaitSeconds(1.0f);

        const bool npcTarget = static_cast<bool>(TargetAIComponent);
        if (!target || (npcTarget && !TargetAIComponent->enabled() && !huntPlayer)) {
            heardPlayer = false;
            heardTarget = false;
            damaged = false;
            TargetAIComponent = {};
            timeout = 0.0f;
            co_return;
        }

        const float now = world().time().time();
        // Taunts during the fight; the alert call once when it starts.
        if (lastTauntTime + tauntDelay < now && world().random().value() < tauntChance) {
            // With alert sounds present, no taunt plays until the alert call has; at most one of
            // the two blocks runs in a pass.
            if ((alertTaunt || alertSnds.empty()) && !tauntSnds.empty() && vocalFx) {
                const auto pick = static_cast<std::size_t>(world().random().Range(0, static_cast<int>(tauntSnds.size())));
                vocalFx->pitch = world().random().Range(0.94f, 1.0f);
                vocalFx->spatialBlend = 1.0f;
                if (tauntSnds[pick] != nullptr) vocalFx->PlayOneShot(tauntSnds[pick], tauntVol);
                lastTauntTime = now;
            }
            if (!alertTaunt && !alertSnds.empty() && vocalFx) {
                const auto pick = static_cast<std::size_t>(world().random().Range(0, static_cast<int>(alertSnds.size())));
                vocalFx->pitch = world().random().Range(0.94f, 1.0f);
                vocalFx->spatialBlend = 1.0f;
                if (alertSnds[pick] != nullptr) vocalFx->PlayOneShot(alertSnds[pick], alertVol);
                alertTaunt = true;
                lastTauntTime = now;
            }
        }

        const float dist = DistanceTo(target->position());
        if (huntPlayer) {
            TargetThePlayer();
            speedAmt = walkSpeed;
            if (playerTransform) TravelToPoint(playerTransform->position());
        } else {
            if (heardPlayer && IsPlayerOrLean(target.get())) {
                speedAmt = walkSpeed;
                SearchTarget(target->position());
            }
            if (heardTarget) {
                speedAmt = walkSpeed;
                if (target) SearchTarget(target->position());
            }
            if (dist > attackRangeAmt) {
                target = {};
                speedAmt = walkSpeed;
                co_return;
            }
        }
        // This does not spin: the check at the top of the loop sees the missing target and
        // returns.
        if (!target) continue;

        engine::Transform* lean = LeanTransform();
        // Taken before CanSeeTarget, which may clear or switch the target; the code below works
        // from this stored point.
        lastVisibleTargetPosition = pursueTarget && lean != nullptr
                                        ? lean->position()
                                        : target->position() + target->up() * targetEyeHeight;
        CanSeeTarget();

        if (!golfcar) {
            const bool down = CharacterDamageComponent && CharacterDamageComponent->down;
            if (targetVisible) {
                // Every pass with sight renews the search time: a target last seen at 20.0 is
                // searched for until 26.0.
                timeout = world().time().time() + kSearchSeconds;
                if (dist > shootRange) {
                    if (!huntPlayer) SearchTarget(lastVisibleTargetPosition);
                } else {
                    // A turn may last two seconds while passes come every 0.3, so a running turn
                    // is left to finish instead of being restarted.
                    if (!turning && !down) {
                        StopRoutine("RotateTowards");
                        StartRoutine("RotateTowards", RotateTowards(lastVisibleTargetPosition, 20.0f, 2.0f, true));
                    }
                    speedAmt = 0.0f;
                    SetSpeed(0.0f);
                    if (agent) agent->speed = 0.0f;
                }
                speedAmt = walkSpeed;
                const engine::Vec3 eye = transform().position() + engine::Vec3(0.0f, eyeHeight, 0.0f);
                // Only the horizontal angle counts, so a target above or below can still be
                // attacked.
                const float angle = engine::math::HorizontalAngle(transform().forward(), lastVisibleTargetPosition - eye);
                if (dist < shootRange && angle < shootAngle) {
                    if (attackFinished) {
                        // The pass is suspended until the whole attack is over, so sight is not
                        // refreshed by this loop meanwhile.
                        co_await StartRoutine("Shoot", Shoot());
                        co_await engine::WaitSeconds(kPassSeconds);
                        continue;
                    }
                    // Reached while an attack started elsewhere, such as by OnTriggerEnter, is
                    // still running: the NPC stands still for it.
                    speedAmt = 0.0f;
                    SetSpeed(0.0f);
                    if (agent) agent->SetStopped(true);
                }
            } else if (!huntPlayer && attackFinished) {
                // Out of sight, the NPC searches until the timeout, then forgets what it heard.
                // Clearing alertTaunt lets the alert call sound again in the next fight.
                if (timeout < world().time().time()) {
                    heardTarget = false;
                    heardPlayer = false;
                    alertTaunt = false;
                    speedAmt = 0.0f;
                    SetSpeed(0.0f);
                    if (agent) agent->SetStopped(true);
                    target = {};
                    co_return;
                }
                speedAmt = walkSpeed;
                SetSpeed(walkSpeed);
                SearchTarget(lastVisibleTargetPosition);
            }
        }
        co_await engine::WaitSeconds(kPassSeconds);
    }
}

// Turns about the vertical axis, a step per frame, for at most turnTimer seconds or until
// cancelRotate is set. With `attacking` it follows a living target as it moves; otherwise it turns
// to the fixed position.
engine::Routine AI::RotateTowards(engine::Vec3 position, float rotationSpeed, float turnTimer, bool attacking) {
    const float start = world().time().time();
    SetSpeed(0.0f);
    if (agent) agent->SetStopped(true);
    while (world().time().time() - start < turnTimer && !cancelRotate) {
        turning = true;
        engine::Vec3 aim = position;
        if (pursueTarget) {
            // AttackTarget refreshes this point on each pass, so the turn follows the lean object
            // too.
            aim = lastVisibleTargetPosition;
        } else {
            const bool livingTarget = target && (IsPlayerOrLean(target.get()) ||
                                                 (TargetAIComponent && TargetAIComponent->enabled()));
            if (livingTarget && attacking) aim = target->position() + target->up() * targetEyeHeight;
            lastVisibleTargetPosition = aim;
        }
        const engine::Vec3 v = aim - transform().position();
        // A target exactly on a world axis from the NPC stops the turn.
        if (v.x == 0.0f || v.z == 0.0f) break;
        const engine::Quat goal = engine::math::LookRotation(engine::Vec3(v.x, 0.0f, v.z));
        // Each frame covers a share of the angle that is left, so the turn slows towards its end:
        // at speed 20 and 60 frames a second a third goes per frame, 90 degrees becoming 60, then
        // 40.
        const engine::Quat turned =
            engine::math::Slerp(transform().rotation(), goal, rotationSpeed * world().time().deltaTime);
        const engine::Vec3 euler = engine::math::EulerAngles(turned);
        transform().SetRotation(engine::math::Euler(0.0f, euler.y, 0.0f));
        co_await engine::NextFrame();
    }
    // The cancel request is used up here; left set, it would end the next turn before its first
    // step.
    cancelRotate = false;
    turning = false;
}

// One attack from wind-up to recovery. attackFinished is false throughout, which keeps
// SearchTarget from walking and AttackTarget from starting another. delayShootTime is waited both
// before and after firing: with a delay of 0.2, a clip of 1.0, shotDuration 0.5 and randShotDelay
// 0.3, the shot comes at 0.2 and the end between 1.9 and 2.2 seconds.
engine::Routine AI::Shoot() {
    attackFinished = false;
    engine::Animator* extra = gameObject().GetComponent<engine::Animator>();
    CharacterDamage* damage = CharacterDamageComponent.get();
    if (useMecanim) {
        if (engine::Animator* animator = AnimatorComponent.get()) {
            animator->SetBool("Idle", false);
            animator->SetBool("Walk", false);
            animator->SetBool("Run", false);
            animator->SetBool("Attacking", true);
        }
    } else if (damage == nullptr || !damage->down) {
        if (engine::Animation* anim = AnimationComponent.get()) {
            if (damage != nullptr && damage->crawling) anim->Play("crawlingattack");
            if (damage == nullptr || !damage->jumping1) anim->CrossFade("shoot", 0.3f);
        }
        if (extra != nullptr) extra->SetBool("Shoot", true);
    }

    speedAmt = 0.0f;
    SetSpeed(0.0f);
    if (agent) agent->SetStopped(true);
    co_await engine::WaitSeconds(delayShootTime);

    // With `tovin` set the attack keeps its animation and timing but fires nothing.
    if (!tovin && NPCAttackComponent) NPCAttackComponent->Fire();
    if (cancelAttackTaunt && vocalFx) vocalFx->Stop();
    // Other NPCs read this in CanSeeTarget to hear the attack for the next two seconds.
    attackTime = world().time().time() + 2.0f;

    if (useMecanim) {
        co_await engine::WaitSeconds(delayShootTime + world().random().Range(shotDuration, shotDuration + 0.75f));
    } else {
        // Without a "shoot" state the clip adds no time and only the delays remain.
        float clip = 0.0f;
        if (AnimationComponent) {
            if (const engine::AnimationState* shoot = AnimationComponent->GetState("shoot")) clip = shoot->length();
        }
        co_await engine::WaitSeconds(clip + delayShootTime +
                                     world().random().Range(shotDuration, shotDuration + randShotDelay));
        if (extra != nullptr) extra->SetBool("Shoot", false);
    }
    attackFinished = true;
    if (useMecanim && AnimatorComponent) AnimatorComponent->SetBool("Attacking", false);
}

void AI::OnTriggerEnter(engine::Collider& other) {
    if (!brolda) return;
    engine::GameObject& thing = other.gameObject();
    if (!thing.CompareTag("Untagged") || thing.GetComponent<BreakableObject>() == nullptr) return;
    engine::Transform& chair = thing.transform();
    // The furniture replaces whatever was being fought. With no AI component beside it,
    // SearchTarget takes it for neither player nor NPC and zeroes the timeout.
    target = &chair;
    TargetAIComponent = {};
    lastVisibleTargetPosition = chair.position() + chair.up() * targetEyeHeight;
    const engine::Vec3 v = lastVisibleTargetPosition - transform().position();
    // The NPC snaps round at once, as the attack starts in this same call. Straight above or below
    // there is no horizontal direction to face, so the rotation is kept.
    if (v.x != 0.0f || v.z != 0.0f) {
        transform().SetRotation(engine::math::LookRotation(engine::Vec3(v.x, 0.0f, v.z)));
    }
    StartRoutine("Shoot", Shoot());
}

}  // namespace npc
