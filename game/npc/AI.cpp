/*
 * Drives a non-player character that stands at a post, patrols waypoints, follows or hunts the
 * player, and turns to fighting when it perceives a target. Awake, OnEnable and Start prepare it,
 * then SpawnNPC starts one behaviour routine (StandWatch, Patrol or AttackTarget) beside the step
 * and model-yaw routines. StandWatch and Patrol make a pass about every 0.3 s, ask Perceive for a
 * target and wait for AttackTarget to end before moving on. Movement goes through TravelToPoint
 * and SetSpeed, which leaves the step period in stepInterval for the other routines. Orders change
 * shared fields such as startPosition and followPlayer, which the next pass reads.
 */
#include "game/npc/AI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace npc {

// The bookkeeping members with a trailing underscore, such as started_, leaving_ and
// baseWalkSpeed_, are not registered here; OnEnable and Start rely on them to tell a first start
// from a later enabling.
void AI::Describe(engine::TypeBuilder<AI>& t) {
    t.Name("AI")
        // references
        .Field("playerObj", &AI::playerObj)
        .Field("playerTransform", &AI::playerTransform)
        .Field("FPSWalker", &AI::FPSWalker)
        .Field("PlayerWeaponsComponent", &AI::PlayerWeaponsComponent)
        .State("WeaponBehaviorComponent", &AI::WeaponBehaviorComponent)
        .Field("NPCAttackComponent", &AI::NPCAttackComponent)
        .Field("CharacterDamageComponent", &AI::CharacterDamageComponent)
        .Field("NPCMgrObj", &AI::NPCMgrObj)
        .Field("NPCRegistryComponent", &AI::NPCRegistryComponent)
        .State("NPCSpawnerComponent", &AI::NPCSpawnerComponent)
        .State("spawned", &AI::spawned)
        .Field("agent", &AI::agent)
        .Field("colliders", &AI::colliders)
        .State("collisionState", &AI::collisionState)
        .Field("AnimationComponent", &AI::AnimationComponent)
        .Field("AnimatorComponent", &AI::AnimatorComponent)
        .Field("useMecanim", &AI::useMecanim)
        .Field("objectWithAnims", &AI::objectWithAnims)
        .State("myTransform", &AI::myTransform)
        .State("upVec", &AI::upVec)
        .State("vocalFx", &AI::vocalFx)
        .State("footstepsFx", &AI::footstepsFx)
        .Field("lifebarobj", &AI::lifebarobj)
        .Field("newspaper", &AI::newspaper)
        // kind flags
        .Field("robot", &AI::robot)
        .Field("brolda", &AI::brolda)
        .Field("tovin", &AI::tovin)
        .Field("golfcar", &AI::golfcar)
        // movement and animation
        .Field("walkSpeed", &AI::walkSpeed)
        .Field("runSpeed", &AI::runSpeed)
        .State("speedAmt", &AI::speedAmt)
        .Field("walkAnimSpeed", &AI::walkAnimSpeed)
        .Field("runAnimSpeed", &AI::runAnimSpeed)
        .Field("shootAnimSpeed", &AI::shootAnimSpeed)
        .State("lastRunTime", &AI::lastRunTime)
        .Field("idleYaw", &AI::idleYaw)
        .Field("movingYaw", &AI::movingYaw)
        .State("yawAmt", &AI::yawAmt)
        .Field("randomSpawnChance", &AI::randomSpawnChance)
        // behaviour mode
        .Field("factionNum", &AI::factionNum)
        .Field("huntPlayer", &AI::huntPlayer)
        .Field("standWatch", &AI::standWatch)
        .Field("waypointGroup", &AI::waypointGroup)
        .Field("firstWaypoint", &AI::firstWaypoint)
        .State("curWayPoint", &AI::curWayPoint)
        .Field("patrolOnce", &AI::patrolOnce)
        .Field("walkOnPatrol", &AI::walkOnPatrol)
        .State("countBackwards", &AI::countBackwards)
        .Field("pickNextDestDist", &AI::pickNextDestDist)
        .State("startPosition", &AI::startPosition)
        .Field("followPlayer", &AI::followPlayer)
        .Field("followOnUse", &AI::followOnUse)
        .State("orderedMove", &AI::orderedMove)
        .State("commandedTime", &AI::commandedTime)
        .State("talkedTime", &AI::talkedTime)
        .State("spawnTime", &AI::spawnTime)
        // voice and steps
        .Field("vocalVol", &AI::vocalVol)
        .Field("stayFx1", &AI::stayFx1)
        .Field("stayFx2", &AI::stayFx2)
        .Field("followFx1", &AI::followFx1)
        .Field("followFx2", &AI::followFx2)
        .Field("moveToFx1", &AI::moveToFx1)
        .Field("moveToFx2", &AI::moveToFx2)
        .Field("jokeFx", &AI::jokeFx)
        .Field("jokeFx2", &AI::jokeFx2)
        .Field("jokeActivate", &AI::jokeActivate)
        .State("jokePlaying", &AI::jokePlaying)
        .State("jokeCount", &AI::jokeCount)
        .Field("footSteps", &AI::footSteps)
        .Field("footStepVol", &AI::footStepVol)
        .Field("walkStepTime", &AI::walkStepTime)
        .Field("runStepTime", &AI::runStepTime)
        .State("stepInterval", &AI::stepInterval)
        // taunts and alerts
        .Field("tauntSnds", &AI::tauntSnds)
        .Field("tauntDelay", &AI::tauntDelay)
        .Field("tauntChance", &AI::tauntChance)
        .Field("tauntVol", &AI::tauntVol)
        .Field("alertSnds", &AI::alertSnds)
        .Field("alertVol", &AI::alertVol)
        .State("lastTauntTime", &AI::lastTauntTime)
        .State("alertTaunt", &AI::alertTaunt)
        .Field("cancelAttackTaunt", &AI::cancelAttackTaunt)
        // perception and pursuit
        .State("target", &AI::target)
        .State("TargetAIComponent", &AI::TargetAIComponent)
        .State("targetEyeHeight", &AI::targetEyeHeight)
        .Field("eyeHeight", &AI::eyeHeight)
        .State("targetVisible", &AI::targetVisible)
        .State("sightBlocked", &AI::sightBlocked)
        .State("targetPos", &AI::targetPos)
        .State("targetDistance", &AI::targetDistance)
        .State("targetDirection", &AI::targetDirection)
        .State("lastVisibleTargetPosition", &AI::lastVisibleTargetPosition)
        .State("pursueTarget", &AI::pursueTarget)
        .State("playerIsBehind", &AI::playerIsBehind)
        .State("heardPlayer", &AI::heardPlayer)
        .State("heardTarget", &AI::heardTarget)
        .State("timeout", &AI::timeout)
        .State("damaged", &AI::damaged)
        .State("playerAttacked", &AI::playerAttacked)
        .Field("ignoreFriendlyFire", &AI::ignoreFriendlyFire)
        .State("attackedTime", &AI::attackedTime)
        .State("attackTime", &AI::attackTime)
        .State("attackFinished", &AI::attackFinished)
        .State("turning", &AI::turning)
        .State("cancelRotate", &AI::cancelRotate)
        .Field("attackRange", &AI::attackRange)
        .State("attackRangeAmt", &AI::attackRangeAmt)
        .Field("shootRange", &AI::shootRange)
        .Field("listenRange", &AI::listenRange)
        .Field("sneakRangeMod", &AI::sneakRangeMod)
        .Field("shootAngle", &AI::shootAngle)
        .State("searchMask", &AI::searchMask)
        // attack timing
        .Field("delayShootTime", &AI::delayShootTime)
        .Field("randShotDelay", &AI::randShotDelay)
        .Field("shotDuration", &AI::shotDuration)
        // operations
        .Op("SpawnNPC", &AI::SpawnNPC)
        .Op("TravelToPoint", &AI::TravelToPoint)
        .Op("SetSpeed", &AI::SetSpeed)
        .Op("GoToPosition", &AI::GoToPosition)
        .Op("ChangeFaction", &AI::ChangeFaction)
        .Op("CommandNPC", &AI::CommandNPC)
        .Op("CanSeeTarget", &AI::CanSeeTarget)
        .Op("SearchTarget", &AI::SearchTarget)
        .Op("StandWatch", &AI::StandWatch)
        .Op("Patrol", &AI::Patrol)
        .Op("PlayFootSteps", &AI::PlayFootSteps)
        .Op("UpdateModelYaw", &AI::UpdateModelYaw)
        .Op("lifebar", &AI::lifebar)
        .Op("AttackTarget", &AI::AttackTarget)
        .Op("Shoot", &AI::Shoot);
}


namespace {

// The walk-speed bonus per point of the "Level" key, metres per second.
constexpr float kLevelSpeedBonus = 0.03f;
// Seconds between passes of the idle routines and of the pursuit.
constexpr float kPassSeconds = 0.3f;
// How long after a hit (s) the NPC notices from six times as far.
constexpr float kWoundedSeconds = 6.0f;
// The most "Broldanumber" counts.
constexpr int kMaxBroldas = 5;

// A 3D voice or step source as every NPC carries: heard up to 50 m, fading linearly.
engine::AudioSource& AddNpcSource(engine::GameObject& go, float volume) {
    // No clip is assigned: the voice and step code hands its clips to PlayOneShot, which is also
    // why playing on awake is off.
    auto& source = go.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.volume = volume;
    source.spatialBlend = 1.0f;
    source.pitch = 1.0f;
    // Without Doppler the pitch stays what the playing code sets, however fast the NPC or the
    // listener moves.
    source.dopplerLevel = 0.0f;
    source.bypassEffects = true;
    source.bypassListenerEffects = true;
    source.bypassReverbZones = true;
    source.maxDistance = 50.0f;
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    return source;
}

}  // namespace

// The clock, in seconds, behind the timestamps here: spawnTime and commandedTime are taken from
// it, attackTime and attackedTime are compared with it.
float AI::Now() const { return world().time().time(); }

float AI::DistanceTo(engine::Vec3 point) const {
    return engine::math::Distance(transform().position(), point);
}

// Overwrites the four player references with what the scene holds now, so a missing player clears
// them instead of leaving old ones. It runs at each completed enabling, at the start of a hunt,
// and from TargetThePlayer when playerTransform is empty.
void AI::FindPlayer() {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    playerObj = parts.playerObj;
    playerTransform = parts.playerObj ? engine::Ref<engine::Transform>(&parts.playerObj->transform())
                                      : engine::Ref<engine::Transform>();
    FPSWalker = parts.walker;
    PlayerWeaponsComponent = parts.inventory;
}

float AI::PlayerEyeHeight() const {
    if (!FPSWalker || !FPSWalker->capsule) return 0.0f;
    return FPSWalker->capsule->height * 0.25f;
}

engine::Transform* AI::LeanTransform() const {
    if (!FPSWalker || !FPSWalker->leanObj) return nullptr;
    return &FPSWalker->leanObj->transform();
}

// The null test must come first: LeanTransform returns null when there is no lean object, and a
// null argument would then compare equal and pass for the player.
bool AI::IsPlayerOrLean(const engine::Transform* t) const {
    if (t == nullptr) return false;
    return t == playerTransform.get() || t == LeanTransform();
}

// The player counts as living whatever its health. Another target counts while its AI component is
// enabled, so TargetAIComponent has to be kept in step with target.
bool AI::TargetIsLiving() const {
    if (!target) return false;
    if (IsPlayerOrLean(target.get())) return true;
    return TargetAIComponent && TargetAIComponent->enabled();
}

// Searches the scene just when the reference is empty. If no player is found, target ends up empty
// too, which callers must allow for.
void AI::TargetThePlayer() {
    if (!playerTransform) FindPlayer();
    target = playerTransform;
    targetEyeHeight = PlayerEyeHeight();
}

// Registration comes before the spawn draw, so an NPC that loses the draw has to be taken out of
// the registry again.
void AI::Awake() {
    // Join the level's registry; a lost spawn-chance draw takes the NPC out of the level.
    if (engine::GameObject* manager = world().Find("NPC Manager")) {
        NPCMgrObj = manager;
        NPCRegistryComponent = manager->GetComponent<NPCRegistry>();
    }
    if (NPCRegistryComponent) {
        NPCRegistryComponent->RegisterNPC(this);
        inRegistry_ = true;
    }
    // With a chance of 0.7, a draw of 0.85 removes the NPC and a draw of 0.5 keeps it.
    if (world().random().value() > randomSpawnChance) {
        if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(this);
        inRegistry_ = false;
        // Tells OnEnable and Start to skip their set-up, as Destroy does not remove the object
        // until the end of the frame.
        leaving_ = true;
        world().Destroy(gameObject());
    }
}

// Runs at every enabling, so each step must bear repeating: components are added or looked up when
// their reference is empty, lists are rebuilt and timers reset. References and speeds are settled
// before SpawnNPC, which uses the agent, the player and walkSpeed.
void AI::OnEnable() {
    if (leaving_) return;  // lost its spawn draw: gone at the end of the frame
    engine::GameObject& self = gameObject();
    if (newspaper) world().Destroy(*newspaper);
    myTransform = &transform();
    upVec = engine::Vec3(0.0f, 1.0f, 0.0f);
    startPosition = transform().position();
    // Far enough back that UpdateAttackRange sees no recent hit: -16 plus the 6 s window is -10,
    // which is below any world time from 0 on.
    attackedTime = -16.0f;
    timeout = 0.0f;
    // Puts the last joke two clip lengths in the past, so PlayReply is not held back at the start:
    // for a 4 s clip, -8 + 4 = -4, which is already over.
    if (jokeFx != nullptr) jokePlaying = -2.0f * jokeFx->length;
    // The colliders are gathered again below, so the player's capsule must be ignored anew for
    // them; Perceive sees to that through IgnorePlayerCapsule.
    collisionState = false;

    // The voice and step sources are added once; a later enabling uses the same two.
    if (!footstepsFx) footstepsFx = &AddNpcSource(self, footStepVol);
    if (!vocalFx) vocalFx = &AddNpcSource(self, vocalVol);
    searchMask = engine::LayerMask{kNpcSearchMask};

    // With no separate model the NPC's own transform is used. StartLifeRoutines compares the two
    // and then leaves UpdateModelYaw out, as its yaw would turn the whole NPC.
    if (!objectWithAnims) objectWithAnims = &transform();
    if (!golfcar) {
        engine::GameObject& animated = objectWithAnims->gameObject();
        if (useMecanim) {
            if (!AnimatorComponent) AnimatorComponent = animated.GetComponent<engine::Animator>();
        } else {
            if (!AnimationComponent) AnimationComponent = animated.GetComponent<engine::Animation>();
            if (engine::Animation* anim = AnimationComponent.get()) {
                anim->wrapMode = engine::WrapMode::Loop;
                if (auto* shoot = anim->GetState("shoot")) {
                    // The exception to the looping set above: a shot plays through once instead of
                    // repeating.
                    shoot->wrapMode = engine::WrapMode::Once;
                    shoot->speed = shootAnimSpeed;
                }
                for (const char* name : {"idle", "walk", "run"}) {
                    if (auto* state = anim->GetState(name)) state->layer = -1;
                }
                if (auto* walk = anim->GetState("walk")) walk->speed = walkAnimSpeed;
                if (auto* run = anim->GetState("run")) run->speed = runAnimSpeed;
                anim->Stop();
            }
        }
    }

    // The level's speed bonus counts from the scene's walk speed, so that enabling the NPC
    // again does not add it twice.
    if (!baseWalkCaptured_) {
        baseWalkSpeed_ = walkSpeed;
        baseWalkCaptured_ = true;
    }
    // Level 10 adds 0.3 m/s, so a scene speed of 1.5 becomes 1.8. For tovin and brolda the scene's
    // own speed stands.
    if (!tovin && !brolda) {
        walkSpeed = baseWalkSpeed_ +
                    kLevelSpeedBonus * static_cast<float>(engine::Prefs::GetInt(progress::keys::Level));
    }

    FindPlayer();
    if (!NPCAttackComponent) NPCAttackComponent = self.GetComponent<NPCAttack>();
    if (!CharacterDamageComponent) CharacterDamageComponent = self.GetComponent<CharacterDamage>();
    if (!agent) agent = self.GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* a = agent.get()) {
        // Comes after the bonus so that the agent starts with the raised speed; TravelToPoint
        // later replaces it with speedAmt.
        a->speed = walkSpeed;
        a->acceleration = 60.0f;
    }
    // Cleared first, or a second enabling would list the same colliders twice.
    colliders.clear();
    for (engine::Collider* c : self.GetComponentsInChildren<engine::Collider>(true)) colliders.emplace_back(c);
    attackRangeAmt = attackRange;

    if (!golfcar) {
        if (useMecanim) {
            if (engine::Animator* animator = AnimatorComponent.get()) {
                animator->SetBool("Idle", true);
                animator->SetBool("Walk", false);
                animator->SetBool("Run", false);
            }
        } else if (AnimationComponent) {
            AnimationComponent->CrossFade("idle", 0.3f);
        }
    }

    // A scene-placed NPC (re)starts its behaviour here once it has started; its first start
    // waits for Start, when the scene's mesh exists. A spawned NPC is started by its spawner.
    if (!spawned) {
        // The old behaviour has to end before SpawnNPC starts a new one, or two loops would steer
        // the same agent.
        StopAllRoutines();
        if (started_) SpawnNPC();
    }

    if (golfcar) {
        // The lights are the second child of the first child; if either is missing, this step does
        // nothing.
        if (engine::Transform* body = transform().GetChild(0)) {
            if (engine::Transform* lights = body->GetChild(1)) lights->gameObject().SetActive(true);
        }
    }

    if (brolda) {
        // The count is kept in the preferences: a stored 3 becomes 4 and is shown as x4, while a
        // stored 5 stays at 5.
        const int count = std::min(engine::Prefs::GetInt(progress::keys::Broldanumber) + 1, kMaxBroldas);
        engine::Prefs::SetInt(progress::keys::Broldanumber, count);
        // The second child replaces whatever lifebarobj the scene set; without such a child the
        // scene's reference stays in use.
        if (engine::Transform* bar = transform().GetChild(1)) lifebarobj = &bar->gameObject();
        if (engine::Prefs::GetInt(progress::keys::SurvivalMode) == 1) {
            StartRoutine("lifebar", lifebar());
        } else if (lifebarobj) {
            lifebarobj->SetActive(false);
        }
        const player::PlayerParts parts = player::PlayerParts::InScene();
        if (parts.health && parts.health->broldas) {
            engine::GameObject& counter = *parts.health->broldas;
            counter.SetActive(true);
            if (engine::Transform* first = counter.transform().GetChild(0)) {
                if (auto* text = first->gameObject().GetComponent<engine::Text>()) {
                    text->text = "x" + std::to_string(count);
                }
            }
        }
    }
}

void AI::Start() {
    if (leaving_) return;
    // Skipped when Awake already found the registry, so the NPC is not registered twice.
    if (!inRegistry_ && !NPCRegistryComponent) {
        // The registry may come alive after an NPC built in code: look once more.
        if (engine::GameObject* manager = world().Find("NPC Manager")) {
            NPCMgrObj = manager;
            NPCRegistryComponent = manager->GetComponent<NPCRegistry>();
        }
        if (NPCRegistryComponent) {
            NPCRegistryComponent->RegisterNPC(this);
            inRegistry_ = true;
        }
    }
    // Opens the restart branch in OnEnable: if the NPC is disabled and enabled later, its
    // behaviour begins again there, without another Start.
    started_ = true;
    if (!spawned) {
        StopAllRoutines();
        SpawnNPC();
    }
}

void AI::OnDestroy() {
    if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(this);
    if (NPCSpawner* spawner = NPCSpawnerComponent.get()) {
        // Also drops references that have gone empty, so the spawner's list is tidied along with
        // this NPC's own entry.
        std::erase_if(spawner->Npcs, [this](const engine::Ref<AI>& ai) { return !ai || ai.get() == this; });
    }
}

// Each routine is stopped by name before it is started, because SpawnNPC can run again from
// StandWatch or Patrol without a StopAllRoutines. Otherwise a second step loop would double the
// footsteps.
void AI::StartLifeRoutines() {
    StopRoutine("PlayFootSteps");
    StartRoutine("PlayFootSteps", PlayFootSteps());
    if (objectWithAnims && objectWithAnims.get() != &transform()) {
        StopRoutine("UpdateModelYaw");
        StartRoutine("UpdateModelYaw", UpdateModelYaw());
    }
}

// Chooses the behaviour in a fixed order: hunting the player comes first, then a valid waypoint
// route, and standing watch is what remains. StandWatch and Patrol call it again when huntPlayer
// is set while they run.
void AI::SpawnNPC() {
    // Off the mesh, no routine is started and spawnTime keeps its value, so the NPC stays without
    // a behaviour until SpawnNPC is called again.
    if (!agent || !agent->isOnNavMesh()) {
        // A content problem where the world navigates; a world run without the navigation module
        // (a test of other parts loading a play scene) only notes it.
        const engine::LogLevel level = world().GetSubsystem<engine::Navigation>() != nullptr
                                           ? engine::LogLevel::Warning
                                           : engine::LogLevel::Info;
        engine::Log::Write(level,
                           "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or "
                           "reposition NPC closer to navmesh.");
        return;
    }
    spawnTime = Now();
    StartLifeRoutines();

    if (huntPlayer) {
        FindPlayer();
        factionNum = 3;
        TargetThePlayer();
        if (playerTransform) {
            lastVisibleTargetPosition = playerTransform->position() + playerTransform->up() * targetEyeHeight;
        }
        // Takes effect at the next enabling: this hunt keeps the sight range it had.
        attackRange = 5.0f;
        StopRoutine("AttackTarget");
        StartRoutine("AttackTarget", AttackTarget());
        // Set before TravelToPoint, which copies speedAmt to the agent and picks the animation
        // from it.
        speedAmt = walkSpeed;
        if (playerTransform) TravelToPoint(playerTransform->position());
        return;
    }

    // firstWaypoint counts from 1: a value of 1 selects wayPoints[0], while 0 gives -1, fails the
    // range test below and leaves the NPC standing watch.
    const int first = firstWaypoint - 1;
    if (!standWatch && waypointGroup && first >= 0 &&
        first < static_cast<int>(waypointGroup->wayPoints.size()) && waypointGroup->wayPoints[first]) {
        curWayPoint = waypointGroup->wayPoints[first];
        speedAmt = walkSpeed;
        // The first waypoint replaces the place of enabling as the post, so a StandWatch that
        // takes over from the patrol does not send the NPC back to where it appeared.
        startPosition = curWayPoint->position();
        TravelToPoint(startPosition);
        StartRoutine("Patrol", Patrol());
        return;
    }

    TravelToPoint(startPosition);
    StartRoutine("StandWatch", StandWatch());
}

void AI::UpdateAttackRange() {
    // With an attackRange of 20 and a hit at 100 s, the range is 120 until 106 s and 20 again from
    // then on.
    attackRangeAmt = attackedTime + kWoundedSeconds > Now() ? attackRange * 6.0f : attackRange;
}

// Works once per enabling and is retried on each perception pass until the player is active and
// has a capsule. The flag is set after the loop, so an early return leaves the work to a later
// pass.
void AI::IgnorePlayerCapsule() {
    if (collisionState || !playerObj || !playerObj->activeInHierarchy()) return;
    if (!FPSWalker || !FPSWalker->capsule) return;
    engine::Collider& capsule = *FPSWalker->capsule;
    for (const engine::Ref<engine::Collider>& c : colliders) {
        if (c) engine::Physics::IgnoreCollision(*c, capsule, true);
    }
    collisionState = true;
}

// The range is refreshed first because the registry search below takes attackRangeAmt. True sends
// the calling loop into AttackTarget.
bool AI::Perceive() {
    UpdateAttackRange();
    IgnorePlayerCapsule();
    CanSeeTarget();
    if ((target && targetVisible) || heardPlayer || heardTarget) return true;
    if (NPCRegistryComponent) {
        // The search is given this NPC, and its outcome is not read here: the pass still returns
        // false, and a target it sets is judged by CanSeeTarget on a later pass.
        NPCRegistryComponent->FindClosestTarget(&gameObject(), this, transform().position(), attackRangeAmt,
                                                factionNum);
    }
    return false;
}

void AI::ShowIdle() {
    if (golfcar) return;
    if (useMecanim) {
        if (engine::Animator* animator = AnimatorComponent.get()) {
            // Idle waits until the attack has finished and attackTime has passed, so an attack
            // animation is not cut short; the walk and run flags drop at once.
            if (attackFinished && attackTime < Now()) animator->SetBool("Idle", true);
            animator->SetBool("Walk", false);
            animator->SetBool("Run", false);
        }
    } else if (AnimationComponent) {
        AnimationComponent->CrossFade("idle", 0.3f);
    }
}

// Stopping the agent is not enough: SetSpeed(0) also sets stepInterval to -1, which silences the
// footsteps and lets the model turn back to its idle yaw.
void AI::Stand() {
    speedAmt = 0.0f;
    if (agent) agent->SetStopped(true);
    SetSpeed(0.0f);
    ShowIdle();
}

// Distance decides in three bands. With a pickNextDestDist of 2.5 the NPC stands up to 2.5 m,
// walks beyond that and runs beyond 5 m.
void AI::FollowThePlayer() {
    if (!playerTransform) {
        Stand();
        return;
    }
    const engine::Vec3 playerPos = playerTransform->position();
    const float d = DistanceTo(playerPos);
    if (d > pickNextDestDist) {
        if (d > 2.0f * pickNextDestDist) {
            speedAmt = runSpeed;
            // Remembered so that the walking band keeps the present speed for 2 s after the last
            // running pass; without it the pace would flicker around the outer limit.
            lastRunTime = Now();
        } else if (lastRunTime + 2.0f < Now()) {
            speedAmt = walkSpeed;
        }
        TravelToPoint(playerPos);
    } else {
        Stand();
    }
}

// The post is startPosition, read afresh on each pass, so GoToPosition and CommandNPC move the NPC
// just by changing that field.
engine::Routine AI::StandWatch() {
    for (;;) {
        // A hunt ordered while on watch: SpawnNPC starts the hunting routines and this loop ends,
        // so that one behaviour alone steers the agent.
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        // After a fight the NPC goes back to its post (or to the player) in the same pass.
        if (Perceive()) co_await StartRoutine("AttackTarget", AttackTarget());
        // No movement is ordered until attackTime has passed, which keeps the NPC in place for the
        // rest of its last attack.
        if (attackTime < Now()) {
            // An ordered move wins over following: with both flags set, the NPC runs to
            // startPosition and then stands there.
            if (!followPlayer || orderedMove) {
                if (DistanceTo(startPosition) > pickNextDestDist) {
                    speedAmt = orderedMove ? runSpeed : walkSpeed;
                    TravelToPoint(startPosition);
                } else {
                    Stand();
                }
            } else {
                FollowThePlayer();
            }
        }
        co_await engine::WaitSeconds(kPassSeconds);
    }
}

// Walks the route until something ends it: a hunt, a lost waypoint, the end of a one-way route or
// an ordered move. Except for the hunt, these hand over to StandWatch and return, so the two loops
// do not run side by side.
engine::Routine AI::Patrol() {
    for (;;) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        if (!curWayPoint || !waypointGroup) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        const std::vector<engine::Ref<engine::Transform>>& points = waypointGroup->wayPoints;
        const engine::Vec3 wp = curWayPoint->position();
        const float d = DistanceTo(wp);
        // Finds the current waypoint's index. If it is not in the group, n ends equal to the size,
        // which does not match last and is brought back into range by PickNextWaypoint.
        int n = 0;
        while (n < static_cast<int>(points.size()) && points[n] != curWayPoint) ++n;
        const int last = static_cast<int>(points.size()) - 1;

        const bool arrived = d < pickNextDestDist;
        if (arrived && ((patrolOnce && n == last) || points.size() == 1)) {
            // The end of a one-way route (or a route of one point) becomes the post.
            speedAmt = 0.0f;
            startPosition = wp;
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        if (arrived) {
            curWayPoint = PickNextWaypoint(curWayPoint, n);
            // A spawned NPC ran to its first waypoint and walks the route from then on.
            if (spawned) walkOnPatrol = true;
        }

        if (Perceive()) {
            co_await StartRoutine("AttackTarget", AttackTarget());
        } else if (attackTime < Now()) {
            // The two flags are tested as a pair: an order alone leads to startPosition and then
            // to StandWatch, and following alone trails the player. With both or neither set, the
            // NPC keeps to its route.
            if (orderedMove && !followPlayer) {
                if (DistanceTo(startPosition) < pickNextDestDist) {
                    Stand();
                    StartRoutine("StandWatch", StandWatch());
                    co_return;
                }
                speedAmt = walkSpeed;
                TravelToPoint(startPosition);
            } else if (followPlayer && !orderedMove) {
                FollowThePlayer();
            } else {
                // The waypoint read at the start of the pass: a newly picked one is walked to
                // from the next pass on.
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(wp);
            }
        }
        co_await engine::WaitSeconds(kPassSeconds);
    }
}

// Walks the list to and fro instead of wrapping around: four points give indices 0, 1, 2, 3, 2, 1,
// 0, 1. The direction is kept in countBackwards between calls, so calling this without moving on
// disturbs the route.
engine::Ref<engine::Transform> AI::PickNextWaypoint(engine::Ref<engine::Transform> /*currentWaypoint*/,
                                                    int curWaypointNumber) {
    if (!waypointGroup) return {};
    const std::vector<engine::Ref<engine::Transform>>& points = waypointGroup->wayPoints;
    const int count = static_cast<int>(points.size());
    // Handled apart because stepping needs two points: a single point is its own successor, and an
    // empty group gives an empty reference.
    if (count < 2) return count == 1 ? points[0] : engine::Ref<engine::Transform>{};
    // Clamping keeps a number from outside the list usable: with four points, a step to index 8
    // becomes 3.
    const auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    if (!countBackwards) {
        // At the last point the direction flips and the step goes back at once, so the end point
        // is not visited twice in a row.
        if (curWaypointNumber >= count - 1) {
            countBackwards = true;
            return at(curWaypointNumber - 1);
        }
        return at(curWaypointNumber + 1);
    }
    if (curWaypointNumber <= 0) {
        countBackwards = false;
        return at(1);
    }
    return at(curWaypointNumber - 1);
}

// Callers set speedAmt first, as it is handed on to the agent and SetSpeed. During an attack the
// call is dropped, and the loops simply ask again on a later pass.
void AI::TravelToPoint(engine::Vec3 position) {
    if (!attackFinished || !agent) return;
    agent->SetDestination(position);
    const bool down = CharacterDamageComponent && CharacterDamageComponent->down;
    // A golf car or a downed NPC gets the destination, but its agent is not released from a stop
    // and its speed and animation stay as they are.
    if (golfcar || down) return;
    agent->SetStopped(false);
    agent->speed = speedAmt;
    SetSpeed(speedAmt);
}

// Running needs a speed above walkSpeed and walking any other speed above 0, both with a path.
// With a walkSpeed of 1.5, a speed of 4 runs and 1.5 walks; without a path either one shows idle,
// with a step period of -1.
void AI::SetSpeed(float speed) {
    const bool hasPath = agent && agent->hasPath();
    const bool running = speed > walkSpeed && hasPath;
    const bool walking = !running && speed > 0.0f && hasPath;
    float period = -1.0f;
    if (useMecanim) {
        if (engine::Animator* animator = AnimatorComponent.get()) {
            if (running || walking) {
                animator->SetBool("Attacking", false);
                animator->SetBool("Run", running);
                animator->SetBool("Walk", walking);
                animator->SetBool("Idle", false);
            } else {
                const bool idle = attackFinished && attackTime < Now();
                animator->SetBool("Idle", idle);
                if (idle) animator->SetBool("Attacking", false);
                animator->SetBool("Walk", false);
                animator->SetBool("Run", false);
            }
        }
        if (running) period = runStepTime;
        if (walking) period = walkStepTime;
    } else {
        // An Animator on the NPC itself, besides the legacy clips, knows just the Run flag, which
        // is set for walking too. A golf car plays no legacy clip here, so this is its one
        // movement animation.
        engine::Animator* extra = gameObject().GetComponent<engine::Animator>();
        engine::Animation* anim = golfcar ? nullptr : AnimationComponent.get();
        const bool crawling = CharacterDamageComponent && CharacterDamageComponent->crawling;
        if (running || walking) {
            if (anim != nullptr) {
                // A crawling NPC has one clip for both speeds, but its step period still follows
                // the speed.
                if (crawling) {
                    anim->Play("crawling");
                } else {
                    anim->CrossFade(running ? "run" : "walk", 0.3f);
                }
            }
            if (extra != nullptr) extra->SetBool("Run", true);
            period = running ? runStepTime : walkStepTime;
        } else {
            if (anim != nullptr) anim->CrossFade("idle", 0.3f);
            if (extra != nullptr) extra->SetBool("Run", false);
        }
    }
    // Written in both animation modes, even when the animator is missing. Its sign tells
    // PlayFootSteps and UpdateModelYaw whether the NPC is moving.
    stepInterval = period;
}

// Only records the order; the next StandWatch or Patrol pass acts on it. With runToPos false the
// place still becomes the new post, but an NPC that follows the player goes on following.
void AI::GoToPosition(engine::Vec3 position, bool runToPos) {
    cancelRotate = true;
    orderedMove = runToPos;
    startPosition = position;
}

void AI::ChangeFaction(int factionChange) {
    factionNum = factionChange;
    // A target chosen under the old faction may no longer be an enemy, so it is dropped and has to
    // be found again with the new number.
    target = {};
}

void AI::PlayReply(const engine::AudioClip* first, const engine::AudioClip* second, float spatialBlend) {
    if (first == nullptr && second == nullptr) return;
    // A joke silences replies for the length of jokeFx: one started at 50 s with a 4 s clip holds
    // them back until just after 54 s.
    if (jokeFx != nullptr && !(jokePlaying + jokeFx->length < Now())) return;
    if (!vocalFx) return;
    // If only one of the two clips is set, about half of the calls draw the empty one and stay
    // silent.
    const engine::AudioClip* clip = world().random().value() > 0.5f ? first : second;
    if (clip == nullptr) return;
    vocalFx->pitch = world().random().Range(0.94f, 1.0f);
    vocalFx->spatialBlend = spatialBlend;
    vocalFx->PlayOneShot(clip);
}

// A use toggles between following and staying, and separately counts quick repeats towards the
// joke. NPCs outside faction 1, or without followOnUse, ignore it.
void AI::CommandNPC() {
    if (factionNum != 1 || !followOnUse) return;
    const float now = Now();
    // Toggles at most once per half second, so a burst of uses does not flip the NPC back and
    // forth.
    if (commandedTime + 0.5f < now) {
        cancelRotate = false;
        // An earlier ordered move is cancelled, as StandWatch would otherwise put it before
        // following.
        orderedMove = false;
        commandedTime = now;
        // Turns to face the player unless an attack or another turn is under way; the older
        // rotation is stopped first so that two do not compete.
        if (attackFinished && !turning && playerTransform) {
            StopRoutine("RotateTowards");
            StartRoutine("RotateTowards", RotateTowards(playerTransform->position(), 10.0f, 2.0f, false));
        }
        if (followPlayer) {
            PlayReply(stayFx1, stayFx2, 1.0f);
            // Makes the present spot the post; otherwise StandWatch would walk the NPC back to its
            // old one.
            startPosition = transform().position();
            followPlayer = false;
        } else {
            PlayReply(followFx1, followFx2, 1.0f);
            followPlayer = true;
        }
    }
    if (jokeFx == nullptr) return;
    // Counts uses less than 0.5 s apart; a slower one resets the count. With a jokeActivate of 3,
    // the use that resets it leaves 0, the next four make 1 to 4, and 4 > 3 plays the joke.
    if (talkedTime + 0.5f > now) {
        talkedTime = now;
        ++jokeCount;
        if (jokeCount > jokeActivate) {
            const engine::AudioClip* joke =
                jokeFx2 != nullptr && world().random().value() > 0.5f ? jokeFx2 : jokeFx;
            if (vocalFx) {
                // PlayReply leaves a random pitch on the shared voice source, so the joke sets it
                // back to normal.
                vocalFx->pitch = 1.0f;
                vocalFx->PlayOneShot(joke);
            }
            jokePlaying = now;
            jokeCount = 0;
        }
    } else {
        jokeCount = 0;
        talkedTime = now;
    }
}

// The period is read again after each wait, so a change from walking to running takes effect with
// the following step. An empty clip in the list gives a silent step but keeps the rhythm.
engine::Routine AI::PlayFootSteps() {
    for (;;) {
        if (!footSteps.empty() && stepInterval > 0.0f && footstepsFx) {
            const int pick = world().random().Range(0, static_cast<int>(footSteps.size()));
            if (const engine::AudioClip* step = footSteps[static_cast<std::size_t>(pick)]) {
                footstepsFx->pitch = 1.0f;
                // Written at each step, so a footStepVol changed during play is heard without
                // enabling the NPC again.
                footstepsFx->volume = footStepVol;
                footstepsFx->PlayOneShot(step);
            }
        }
        // Standing (a period of -1) looks again on the next frame.
        if (stepInterval > 0.0f) {
            co_await engine::WaitSeconds(stepInterval);
        } else {
            co_await engine::NextFrame();
        }
    }
}

engine::Routine AI::UpdateModelYaw() {
    for (;;) {
        const float goal = stepInterval > 0.0f ? movingYaw : idleYaw;
        // Turns at up to 180 degrees per second whatever the frame rate: going from an idle yaw of
        // 0 to a moving yaw of 90 takes half a second.
        yawAmt = engine::math::MoveTowards(yawAmt, goal, 180.0f * world().time().deltaTime);
        // Written only when it differs, so that a model at rest does not move its colliders.
        const engine::Quat yaw = engine::math::Euler(0.0f, yawAmt, 0.0f);
        if (objectWithAnims && objectWithAnims->localRotation() != yaw) objectWithAnims->SetLocalRotation(yaw);
        co_await engine::NextFrame();
    }
}

// Refreshes the bar ten times a second and ends for good once hit points reach 0, leaving the bar
// empty. It also ends if the bar or the damage component is missing.
engine::Routine AI::lifebar() {
    for (;;) {
        if (!lifebarobj || !CharacterDamageComponent) co_return;
        engine::Transform& bar = lifebarobj->transform();
        engine::Image* fill = nullptr;
        if (engine::Transform* child = bar.GetChild(1)) fill = child->gameObject().GetComponent<engine::Image>();
        const float hp = CharacterDamageComponent->hitPoints;
        if (hp <= 0.0f) {
            if (fill != nullptr) fill->fillAmount = 0.0f;
            co_return;
        }
        // The scale is fixed at 100 points: 45 hit points fill 0.45 of the bar.
        if (fill != nullptr) fill->fillAmount = hp / 100.0f;
        if (playerTransform) {
            // The bar's first two children are each turned towards the player, so they stay
            // readable while the NPC itself faces elsewhere.
            for (int i = 0; i < 2; ++i) {
                if (engine::Transform* child = bar.GetChild(i)) child->LookAt(playerTransform->position());
            }
        }
        co_await engine::WaitSeconds(0.1f);
    }
}

}  // namespace npc

// Instantiated in the file that defines AI::Describe, so the type information is built in one
// place.
template const engine::TypeInfo& engine::TypeOf<npc::AI>();
namespace { const engine::Registration<npc::AI> registration; }
