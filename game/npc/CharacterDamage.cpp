/*
 * Carries an NPC from its first hit to its corpse. ApplyDamage filters the hit, may turn the AI on
 * its attacker, takes the points and, once they run out, settles the rewards and chooses a death:
 * Die for an NPC with at most one rigid body, RagDollDie for one with more. RagDollDie does not
 * free the bodies itself; it raises ragdollActive, which Update answers by releasing them, while
 * the ApplyForce routine waits to push them. The position, direction and kind of the last hit
 * reach these later steps through attackerPos2, attackDir2 and explosionCheck.
 */
#include "game/npc/CharacterDamage.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/RemoveBody.h"
#include "game/npc/RewardPopup.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPickup.h"

namespace npc {

void CharacterDamage::Describe(engine::TypeBuilder<CharacterDamage>& t) {
    t.Name("CharacterDamage")
        .Field("AIComponent", &CharacterDamage::AIComponent)
        .State("RemoveBodyComponent", &CharacterDamage::RemoveBodyComponent)
        .State("hitPoints", &CharacterDamage::hitPoints)
        .Field("initialHitPoints", &CharacterDamage::initialHitPoints)
        .Field("attackForce", &CharacterDamage::attackForce)
        .Field("gunItem", &CharacterDamage::gunItem)
        .Field("gunObj", &CharacterDamage::gunObj)
        .State("gunInst", &CharacterDamage::gunInst)
        .Field("gunStayTime", &CharacterDamage::gunStayTime)
        .Field("robot", &CharacterDamage::robot)
        .Field("sloMoKillChance", &CharacterDamage::sloMoKillChance)
        .State("bodies", &CharacterDamage::bodies)
        .State("ragdollActive", &CharacterDamage::ragdollActive)
        .State("ragdollState", &CharacterDamage::ragdollState)
        .State("down", &CharacterDamage::down)
        .State("fall", &CharacterDamage::fall)
        .State("crawling", &CharacterDamage::crawling)
        .State("jumping1", &CharacterDamage::jumping1)
        .State("die", &CharacterDamage::die)
        .Field("deadReplacement", &CharacterDamage::deadReplacement)
        .State("dead", &CharacterDamage::dead)
        .Field("dieSound", &CharacterDamage::dieSound)
        .Field("notParent", &CharacterDamage::notParent)
        .Field("removeBody", &CharacterDamage::removeBody)
        .Field("exploder", &CharacterDamage::exploder)
        .State("attackerPos2", &CharacterDamage::attackerPos2)
        .State("attackDir2", &CharacterDamage::attackDir2)
        .State("explosionCheck", &CharacterDamage::explosionCheck)
        .State("myTransform", &CharacterDamage::myTransform)
        .Field("raymask", &CharacterDamage::raymask)
        .Op("Die", &CharacterDamage::Die)
        .Op("delaysound", &CharacterDamage::delaysound)
        .Op("delayrobotdead", &CharacterDamage::delayrobotdead)
        .Op("up", &CharacterDamage::up)
        .Op("jumping", &CharacterDamage::jumping);
}

namespace {

using engine::Prefs;
namespace keys = progress::keys;

/// The hit points a non-robot NPC loses per point of damage.
constexpr float kFleshDamageScale = 1000.0f;
/// Below this share of its full hit points a wounded NPC turns on its attacker.
constexpr float kReactShare = 0.65f;
/// The blast centre is taken this far below the explosion, so bodies fly up and out.
constexpr engine::Vec3 kBlastLowering{0.0f, -2.5f, 0.0f};
/// How fast (radians per second) a released figure starts turning over its feet: it lies on
/// the floor about a second later.
constexpr float kToppleSpeed = 2.5f;

/// Plays a clip once on an NPC's clip player, if there is one with that clip.
void PlayOnce(engine::Animation* animation, std::string_view clip) {
    if (animation == nullptr) return;
    // The wrap mode is set on the clip's state before playing, so a clip set up to loop still
    // stops after one pass.
    if (engine::AnimationState* state = animation->GetState(clip)) state->wrapMode = engine::WrapMode::Once;
    animation->Play(clip);
}

/// The height (m) NPCs aim at on the player: a quarter of the capsule's height.
float PlayerEyeHeight(const player::PlayerParts& parts) {
    // A capsule 2 m high gives 0.5; without a capsule the aim height is 0.
    return parts.capsule ? parts.capsule->height * 0.25f : 0.0f;
}

}  // namespace

void CharacterDamage::OnEnable() {
    die = false;
    down = false;
    fall = false;
    myTransform = &transform();
    RemoveBodyComponent = gameObject().GetComponent<RemoveBody>();
    // Removal must stay off while the NPC lives; both deaths switch it on again when removeBody is
    // set.
    if (removeBody && RemoveBodyComponent) RemoveBodyComponent->SetEnabled(false);
    if (!AIComponent) AIComponent = gameObject().GetComponent<AI>();
    hitPoints = initialHitPoints;
    // The list is rebuilt each time, so an NPC that is switched off and on again does not hold its
    // bodies twice. Its size later decides which death is used.
    bodies.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) bodies.emplace_back(body);
}

void CharacterDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                  engine::Transform* attacker, bool isPlayer, bool isExplosion,
                                  engine::Rigidbody* hitBody, float bodyForce) {
    AI* ai = AIComponent.get();
    // Without its behaviour the NPC cannot react or die properly: it takes no damage.
    if (ai == nullptr) return;
    // Points at zero mean the death has already been handled, so this test keeps rewards and death
    // from running twice. Hits during the fall of a knock-down are dropped as well.
    if (hitPoints <= 0.0f || fall) return;
    AI* attackerAI = attacker != nullptr ? attacker->gameObject().GetComponent<AI>() : nullptr;
    // Enemies of the allies hurt nobody but the Brolda.
    if (attackerAI != nullptr && attackerAI->factionNum == 2 && !ai->brolda) return;

    // The NPC turns on its attacker once, guarded by the damaged flag, and the share is tested
    // before this hit is subtracted. With 100 full points, a hit arriving at 60 triggers it and
    // one arriving at 70 does not. Explosions never do.
    if (!ai->damaged && !ai->huntPlayer && hitPoints < kReactShare * initialHitPoints && attacker != nullptr &&
        !isExplosion) {
        if (isPlayer) {
            if (!ai->ignoreFriendlyFire) {
                const player::PlayerParts parts = player::PlayerParts::InScene();
                if (parts.playerObj) ai->target = &parts.playerObj->transform();
                ai->targetEyeHeight = PlayerEyeHeight(parts);
                ai->playerAttacked = true;
                // The player has no AI, so the reference to a former NPC target is cleared along
                // with the change of target.
                ai->TargetAIComponent = nullptr;
                ai->damaged = true;
            }
        } else if (attackerAI != nullptr && attackerAI->factionNum != ai->factionNum) {
            // Only an NPC of another faction becomes the target; a stray hit from the same faction
            // still costs points but causes no reaction.
            ai->target = attacker;
            ai->TargetAIComponent = attackerAI;
            ai->targetEyeHeight = attackerAI->eyeHeight;
            ai->damaged = true;
        }
    }

    if (!ai->brolda) {
        // The raw damage is compared first, so a hit that covers the remaining points kills
        // without reaching the swing test or the scaling below.
        if (hitPoints - damage <= 0.0f) {
            hitPoints = 0.0f;
        } else {
            // The scene is searched for the player only when the player stands behind; otherwise
            // empty parts are used and the swing test is not needed.
            const player::PlayerParts parts = ai->playerIsBehind ? player::PlayerParts::InScene() : player::PlayerParts{};
            const weapons::WeaponBehavior* weapon = parts.currentWeapon();
            const bool swingUnderWay = weapon != nullptr && (weapon->meleeSwingDelay > 0.0f || weapon->meleeActive);
            // A swing from behind an unalerted NPC is the stealth blow's: it takes no points here.
            if (!ai->playerIsBehind || !swingUnderWay) {
                // A robot with 100 points survives three hits of 25 and dies on the fourth. Any
                // other NPC with 100 points loses 25000 on the first such hit and dies at once.
                hitPoints -= robot ? damage : damage * kFleshDamageScale;
                PlayOnce(ai->AnimationComponent.get(), "gshot");
            }
        }
    } else if (Prefs::GetInt(keys::SurvivalMode) == 1) {
        // A Brolda loses one point per hit in survival mode, however strong the hit, so its hit
        // points are a count of hits. In other modes it loses none and the function returns below.
        hitPoints -= 1.0f;
    }

    // Stored for every hit that gets this far, not just the last one, and before the death calls,
    // because Die, Topple and ApplyForce read these fields instead of taking parameters.
    explosionCheck = isExplosion;
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    ai->attackedTime = world().time().time();
    if (hitPoints > 0.0f) return;

    if (engine::AudioSource* voice = ai->vocalFx.get()) voice->Stop();
    PayDeath(isPlayer, isExplosion);
    if (engine::NavMeshAgent* agent = ai->agent.get()) agent->SetStopped(true);
    ai->StopAllRoutines();
    // Started on this component after the AI's routines were stopped, so that stop does not cut
    // off the death sound.
    StartRoutine("delaysound", delaysound());
    if (bodies.size() <= 1) {
        Die();
        return;
    }
    if (ragdollActive) return;
    // This flag makes a knock-down routine still waiting in up() end without raising the dead NPC.
    if (ai->factionNum >= 2) die = true;
    RagDollDie(hitBody, bodyForce);
    // Only ragdoll deaths get here; an NPC that went through Die has already returned.
    if ((isPlayer || isExplosion) && world().random().value() <= sloMoKillChance) StartPlayerBulletTime(1.0f);
}

// Expects AIComponent to be set, which ApplyDamage has checked. A Brolda only lowers the counter
// and its label, in any mode, while gold for other NPCs is limited to survival mode. Once the
// level is decided neither happens.
void CharacterDamage::PayDeath(bool isPlayer, bool isExplosion) {
    const AI& ai = *AIComponent;
    if (Prefs::GetInt(keys::EndLevel) != 0) return;
    const player::PlayerParts parts = player::PlayerParts::InScene();
    const progress::FPSPlayer* fps = parts.health.get();
    if (ai.brolda) {
        // The count of Broldas still out never goes below none, whatever was spawned.
        const int left = std::max(0, Prefs::GetInt(keys::Broldanumber) - 1);
        Prefs::SetInt(keys::Broldanumber, left);
        if (fps != nullptr && fps->broldas) {
            if (engine::Transform* label = fps->broldas->transform().GetChild(0)) {
                engine::SetTextOf(label->gameObject(), fmt::format("x{}", left));
            }
        }
        return;
    }
    if (Prefs::GetInt(keys::SurvivalMode) != 1) return;
    engine::GameObject* popup = nullptr;
    // An explosion counts as the player's kill here, whoever caused it.
    if (fps != nullptr) popup = (isPlayer || isExplosion) ? fps->Score.get() : fps->ScoreBrolda.get();
    const int reward = ai.robot ? 75 : 25;
    ShowRewardPopup(popup, fmt::format("+{}", reward));
    AddLevelGold(reward);
}

void CharacterDamage::LeaveLists() {
    AI* ai = AIComponent.get();
    if (ai == nullptr) return;
    if (NPCRegistry* registry = ai->NPCRegistryComponent.get()) registry->UnregisterNPC(ai);
    // A spawned NPC is listed twice, in the registry and with its spawner, and has to leave both.
    if (ai->spawned) {
        if (NPCSpawner* spawner = ai->NPCSpawnerComponent.get()) spawner->UnregisterSpawnedNPC(ai);
    }
}

// The robot part leaves the object lying in the scene. The second part runs only with a
// deadReplacement: it spawns that body in the same pose, pushes it and destroys this object.
// Without a replacement the NPC's own object remains as the corpse.
void CharacterDamage::Die() {
    AI* ai = AIComponent.get();
    if (ai == nullptr) return;
    if (dieSound != nullptr && robot) {
        if (engine::Animation* animation = ai->AnimationComponent.get()) animation->Stop();
        // The animator is switched off so that it cannot override the "die" clip that
        // delayrobotdead plays a second later.
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
        StartRoutine("delayrobotdead", delayrobotdead());
        if (engine::GameObject* charge = exploder.get()) {
            if (auto* explosive = charge->GetComponent<ExplosiveObject>()) {
                explosive->SetEnabled(true);
                // The charge's blast runs on this component, so it goes on while the robot lies.
                StartRoutine("Detonate", explosive->Detonate());
            }
        }
        if (NPCAttack* attack = ai->NPCAttackComponent.get()) attack->SetEnabled(false);
        if (removeBody && RemoveBodyComponent) RemoveBodyComponent->SetEnabled(true);
    }
    LeaveLists();
    if (engine::NavMeshAgent* agent = ai->agent.get()) agent->SetStopped(true);
    ai->StopAllRoutines();
    if (!deadReplacement) return;

    ReleaseArrows(gameObject());
    engine::GameObject& body = world().Instantiate(deadReplacement->gameObject(), transform().position(),
                                                   transform().rotation());
    dead = &body.transform();
    // From here on the component refers to the new body, so the removal setting near the end
    // applies to the replacement and not to the object about to be destroyed.
    RemoveBodyComponent = body.GetComponent<RemoveBody>();
    CopyTransformsRecurse(transform(), body.transform());
    const player::PlayerParts parts = player::PlayerParts::InScene();
    if (engine::CapsuleCollider* capsule = parts.capsule.get()) {
        for (engine::Collider* collider : body.GetComponentsInChildren<engine::Collider>()) {
            // The corpse must not block or shove the player, so each of its colliders ignores the
            // player's capsule.
            engine::Physics::IgnoreCollision(*collider, *capsule);
        }
    }
    // The poses were just copied through transforms; without this step the cast below could test
    // the colliders where they were spawned.
    engine::Physics::SyncTransforms();
    bool pushedHitBody = false;
    // Explosions and NPC blows carry no direction: nothing to cast along.
    if (engine::math::Magnitude(attackDir2) > 0.0f) {
        const auto hit = engine::Physics::SphereCast(attackerPos2, 0.2f, attackDir2, 750.0f, raymask);
        if (hit && hit->rigidbody && attackDir2.x != 0.0f) {
            hit->rigidbody->AddForce(attackDir2 * 10.0f, engine::ForceMode::Impulse);
            pushedHitBody = true;
        }
    }
    // The fallback when the cast pushed nothing: an explosion throws every part, any other hit
    // pushes only the part named "Chest".
    if (!pushedHitBody) {
        const engine::Vec3 here = transform().position();
        for (engine::Rigidbody* part : body.GetComponentsInChildren<engine::Rigidbody>()) {
            if (explosionCheck) {
                // Lowering the centre adds lift. For a blast level with the body and offset by (3,
                // 0, 4), the difference is (-3, 2.5, -4), about (-0.54, 0.45, -0.72) once
                // normalized; without it the push would be flat.
                const engine::Vec3 away = engine::math::Normalized(here - (attackerPos2 + kBlastLowering));
                if (engine::math::Magnitude(away) > 0.0f) {
                    part->AddForce(away * world().random().Range(4.5f, 7.5f), engine::ForceMode::Impulse);
                }
            } else if (part->gameObject().name() == "Chest") {
                const engine::Vec3 away = engine::math::Normalized(here - attackerPos2);
                if (engine::math::Magnitude(away) > 0.0f) part->AddForce(away * 10.0f, engine::ForceMode::Impulse);
            }
        }
    }
    if (RemoveBodyComponent) RemoveBodyComponent->SetEnabled(removeBody);
    engine::GameObject* doomed = &gameObject();
    // With notParent set the whole parent goes, and this object with it; an NPC without a parent
    // is destroyed by itself.
    if (notParent && transform().parent() != nullptr) doomed = &transform().parent()->gameObject();
    world().Destroy(*doomed);
}

void CharacterDamage::RagDollDie(engine::Rigidbody* hitBody, float bodyForce) {
    AI* ai = AIComponent.get();
    if (ai == nullptr) return;
    if (dieSound != nullptr) {
        if (engine::Animation* animation = ai->AnimationComponent.get()) animation->Stop();
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    }
    LeaveLists();
    if (ai->useMecanim) {
        if (engine::Animator* animator = ai->AnimatorComponent.get()) animator->SetEnabled(false);
    }
    // This only requests the release. This component has to stay enabled, unlike the AI and the
    // attack, because its Update carries the release out.
    ragdollActive = true;
    if (NPCAttack* attack = ai->NPCAttackComponent.get()) {
        if (engine::Renderer* flash = attack->muzzleFlash.get()) flash->SetEnabled(false);
        attack->SetEnabled(false);
    }
    ai->StopAllRoutines();
    if (engine::NavMeshAgent* agent = ai->agent.get()) agent->SetEnabled(false);
    ai->SetEnabled(false);
    // The hit part is passed as a Ref, not a raw pointer, because the routine uses it after a wait
    // and tests it again then.
    StartRoutine("ApplyForce", ApplyForce(engine::Ref<engine::Rigidbody>(hitBody), bodyForce));
    if (RemoveBodyComponent) RemoveBodyComponent->SetEnabled(removeBody);
}

void CharacterDamage::Topple() {
    const engine::Vec3 feet = transform().position();
    engine::Vec3 away = feet - attackerPos2;
    away.y = 0.0f;
    // An attacker straight above or at the same spot leaves no horizontal direction, so the figure
    // falls backwards. If its forward axis is vertical too, there is no direction at all and it is
    // left alone.
    if (engine::math::Magnitude(away) < 1e-3f) away = transform().forward() * -1.0f;
    away.y = 0.0f;
    away = engine::math::Normalized(away);
    if (engine::math::Magnitude(away) == 0.0f) return;
    // Every part moves as if the whole figure turned about the axis through its feet.
    const engine::Vec3 axis = engine::math::Cross(engine::Vec3(0.0f, 1.0f, 0.0f), away) * kToppleSpeed;
    for (const engine::Ref<engine::Rigidbody>& part : bodies) {
        // Parts still held kinematic are skipped, so the topple depends on ReleaseRagdoll having
        // run during the wait in ApplyForce.
        if (!part || part->isKinematic) continue;
        // A part turns about its collider's middle, which may sit away from its origin.
        const engine::Collider* shape = part->gameObject().GetComponent<engine::Collider>();
        const engine::Vec3 middle = shape != nullptr ? shape->worldCenter() : part->transform().position();
        const engine::Vec3 lever = middle - feet;
        part->AddForce(engine::math::Cross(axis, lever), engine::ForceMode::VelocityChange);
        // Each part also spins at the common rate; with the lever speed alone the parts would
        // slide over without turning.
        part->SetAngularVelocity(part->angularVelocity() + axis);
    }
}

// The topple always comes first, and the push from the hit is added to it. An explosion moves
// every part with its own random strength, while another hit moves only the part struck, if one
// was given.
engine::Routine CharacterDamage::ApplyForce(engine::Ref<engine::Rigidbody> body, float /*force*/) {
    co_await engine::WaitSeconds(0.02f);
    Topple();
    if (explosionCheck) {
        const engine::Vec3 away = engine::math::Normalized(transform().position() - (attackerPos2 + kBlastLowering));
        if (engine::math::Magnitude(away) > 0.0f) {
            for (const engine::Ref<engine::Rigidbody>& part : bodies) {
                if (part) part->AddForce(away * world().random().Range(2.5f, 4.5f), engine::ForceMode::Impulse);
            }
        }
    } else if (body) {
        // The strength is the NPC's own attackForce; the part's force value does not enter it.
        body->AddForce(attackDir2 * attackForce, engine::ForceMode::Impulse);
    }
}

void CharacterDamage::Update() {
    if (robot || bodies.size() <= 1) return;
    // The two flags make each handler run once per change: both false holds the bodies, both true
    // releases them, and a mixed pair means the work is done.
    if (!ragdollActive && !ragdollState) {
        HoldRagdoll();
    } else if (ragdollActive && ragdollState) {
        ReleaseRagdoll();
    }
}

void CharacterDamage::HoldRagdoll() {
    // Kinematic bodies follow the animation instead of gravity, which keeps the living NPC from
    // collapsing.
    for (const engine::Ref<engine::Rigidbody>& body : bodies) {
        if (body) body->isKinematic = true;
    }
    if (AI* ai = AIComponent.get()) {
        if (ai->useMecanim) {
            if (engine::Animator* animator = ai->AnimatorComponent.get()) animator->SetEnabled(true);
        } else if (engine::Animation* animation = ai->AnimationComponent.get()) {
            animation->SetEnabled(true);
            animation->Play("idle");
        }
    }
    // Undoes a weapon drop: the held model is shown again and a pickup left from an earlier
    // release is removed, so the weapon does not exist twice.
    if (gunObj) {
        gunObj->gameObject().SetActive(true);
        if (gunInst) world().Destroy(*gunInst);
    }
    ragdollState = true;
}

void CharacterDamage::ReleaseRagdoll() {
    AI* ai = AIComponent.get();
    if (ai != nullptr) {
        if (ai->useMecanim) {
            // Animation has to be off before the bodies become dynamic, or it would go on posing
            // the parts physics is moving.
            if (engine::Animator* animator = ai->AnimatorComponent.get()) animator->SetEnabled(false);
        }
        const player::PlayerParts parts = player::PlayerParts::InScene();
        engine::CapsuleCollider* capsule = parts.capsule.get();
        const bool playerBodyActive = capsule != nullptr && capsule->gameObject().activeInHierarchy();
        for (const engine::Ref<engine::Collider>& a : ai->colliders) {
            if (!a) continue;
            for (const engine::Ref<engine::Collider>& b : ai->colliders) {
                // Passing false turns collisions between the NPC's own parts back on, so the limbs
                // do not sink into each other.
                if (b && a.get() != b.get()) engine::Physics::IgnoreCollision(*a, *b, false);
            }
            // The player's capsule is ignored so the player can walk through the fallen body; this
            // is skipped while the capsule's object is inactive.
            if (playerBodyActive) engine::Physics::IgnoreCollision(*a, *capsule);
        }
    }
    for (const engine::Ref<engine::Rigidbody>& body : bodies) {
        if (body) body->isKinematic = false;
    }
    if (gunObj) {
        // The held model is hidden even when there is no pickup template, so the weapon then
        // simply disappears.
        gunObj->gameObject().SetActive(false);
        if (gunItem) {
            engine::GameObject& pickup =
                world().Instantiate(*gunItem, gunObj->position(), gunObj->rotation());
            gunInst = &pickup;
            pickup.transform().Rotate(engine::Vec3(0.0f, 180.0f, 180.0f));
            // The offset follows the NPC's forward axis, not the turned pickup's own, and so puts
            // the weapon in front of the body.
            pickup.transform().SetPosition(pickup.transform().position() + transform().forward() * 0.35f);
            if (gunStayTime > 0.0f) {
                if (auto* weaponPickup = pickup.GetComponent<weapons::WeaponPickup>()) {
                    // The countdown runs on the pickup itself, so it does not depend on this NPC
                    // still existing.
                    weaponPickup->StartRoutine("DestroyWeapon", weaponPickup->DestroyWeapon(gunStayTime));
                }
            }
        }
    }
    ragdollState = false;
}

engine::Routine CharacterDamage::delaysound() {
    co_await engine::WaitSeconds(0.1f);
    if (dieSound != nullptr) {
        weapons::PlayAudioAtPos::PlayClipAt(dieSound, transform().position(), 1.0f, 0.0f,
                                            world().time().timeScale, 1.0f, 500.0f);
    }
}

engine::Routine CharacterDamage::delayrobotdead() {
    co_await engine::WaitSeconds(1.0f);
    if (AI* ai = AIComponent.get()) PlayOnce(ai->AnimationComponent.get(), "die");
}

// Hits are ignored for the first 1.3 s only; after that the NPC can be killed while lying. It is
// down for 12.6 s when it stands up (1.3 + 10 + 1.3) and for 11.3 s when it crawls on.
engine::Routine CharacterDamage::up() {
    down = true;
    fall = true;
    AI* ai = AIComponent.get();
    if (ai != nullptr) {
        if (engine::NavMeshAgent* agent = ai->agent.get()) agent->SetStopped(true);
        PlayOnce(ai->AnimationComponent.get(), "die");
    }
    co_await engine::WaitSeconds(1.3f);
    auto* animation = gameObject().GetComponent<engine::Animation>();
    // Switching the clip player off keeps the lying pose until the NPC rises.
    if (animation != nullptr) animation->SetEnabled(false);
    fall = false;
    co_await engine::WaitSeconds(10.0f);
    // An NPC killed on the ground stays there: the routine ends with down still set and the clip
    // player still off.
    if (die) co_return;
    if (animation != nullptr) animation->SetEnabled(true);
    if (world().random().Range(0, 2) == 0) {
        PlayOnce(animation, "standup");
        co_await engine::WaitSeconds(1.3f);
    } else {
        crawling = true;
        if (animation != nullptr) animation->Play("crawling");
    }
    down = false;
}

engine::Routine CharacterDamage::jumping() {
    jumping1 = true;
    co_await engine::WaitSeconds(3.0f);
    jumping1 = false;
}

// A parent is posed before its children, because moving it carries them along. Children are
// matched by name among direct children only and the first match wins; one without a match keeps
// its place relative to its parent.
void CharacterDamage::CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst) {
    dst.SetPositionAndRotation(src.position(), src.rotation());
    for (int i = 0; i < dst.childCount(); ++i) {
        engine::Transform* child = dst.GetChild(i);
        for (int j = 0; j < src.childCount(); ++j) {
            engine::Transform* match = src.GetChild(j);
            if (match->gameObject().name() == child->gameObject().name()) {
                CopyTransformsRecurse(*match, *child);
                break;
            }
        }
    }
}

}  // namespace npc

// The explicit instantiation belongs here, where TypeBuilder is fully defined; the class header
// only declares it.
template const engine::TypeInfo& engine::TypeOf<npc::CharacterDamage>();
namespace { const engine::Registration<npc::CharacterDamage> registration; }
