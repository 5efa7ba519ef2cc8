#include "game/npc/AI.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace npc {

void AI::Describe(engine::TypeBuilder<AI>& t) {
    t.Name("AI")
        .Unbuilt("Awake")
        .Unbuilt("OnEnable")
        .Unbuilt("OnTriggerEnter")
        .Unbuilt("RotateTowards")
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
        .Op("SpawnNPC", &AI::SpawnNPC).Unbuilt()
        .Op("TravelToPoint", &AI::TravelToPoint).Unbuilt()
        .Op("SetSpeed", &AI::SetSpeed).Unbuilt()
        .Op("GoToPosition", &AI::GoToPosition).Unbuilt()
        .Op("ChangeFaction", &AI::ChangeFaction).Unbuilt()
        .Op("CommandNPC", &AI::CommandNPC).Unbuilt()
        .Op("CanSeeTarget", &AI::CanSeeTarget).Unbuilt()
        .Op("SearchTarget", &AI::SearchTarget).Unbuilt()
        .Op("StandWatch", &AI::StandWatch).Unbuilt()
        .Op("Patrol", &AI::Patrol).Unbuilt()
        .Op("PlayFootSteps", &AI::PlayFootSteps).Unbuilt()
        .Op("UpdateModelYaw", &AI::UpdateModelYaw).Unbuilt()
        .Op("lifebar", &AI::lifebar).Unbuilt()
        .Op("AttackTarget", &AI::AttackTarget).Unbuilt()
        .Op("Shoot", &AI::Shoot).Unbuilt();
}

void AI::Awake() {
    // Joins the level's NPC registry; loses the spawn-chance draw and leaves the level, or stays.
}

void AI::OnEnable() {
    // Adds the voice and step sources, sets up the animation, the level's speed bonus and the
    // player references, and starts a scene-placed NPC; a Brolda joins the Brolda count.
}

void AI::OnTriggerEnter(engine::Collider& /*other*/) {
    // A Brolda turns to untagged breakable furniture entering its volume and attacks it.
}

void AI::SpawnNPC() {
    // Starts steps and model yaw, then hunts the player, walks its route or stands at its post;
    // an NPC off the navigation mesh stays idle.
}

void AI::TravelToPoint(engine::Vec3 /*position*/) {
    // Sends the agent there at speedAmt, unless an attack is running.
}

void AI::SetSpeed(float /*speed*/) {
    // Picks idle, walk or run animation and the matching step period.
}

engine::Ref<engine::Transform> AI::PickNextWaypoint(engine::Ref<engine::Transform> /*currentWaypoint*/,
                                                    int /*curWaypointNumber*/) {
    // Will walk the route back and forth: the next waypoint, turning round at either end.
    return {};
}

void AI::GoToPosition(engine::Vec3 /*position*/, bool /*runToPos*/) {
    // An ordered move: stops any turn and makes the position the new post.
}

void AI::ChangeFaction(int /*factionChange*/) {
    // Joins the other faction and forgets the current target.
}

void AI::CommandNPC() {
    // An ally toggles between following the player and staying, answers, and may tell a joke.
}

void AI::CanSeeTarget() {
    // Hears the player's gunfire, picks the player or the lean object, and casts its sight.
}

void AI::SearchTarget(engine::Vec3 /*position*/) {
    // Walks to where the target is now, or gives up on a target that is gone.
}

engine::Routine AI::StandWatch() {
    // Every 0.3 s: watches for targets and engages them, follows the player or holds the post.
    co_return;
}

engine::Routine AI::Patrol() {
    // Every 0.3 s: walks the route, watches for targets and engages them.
    co_return;
}

engine::Routine AI::PlayFootSteps() {
    // Plays a random step sound once per step period while moving.
    co_return;
}

engine::Routine AI::UpdateModelYaw() {
    // Turns the model towards its moving or standing yaw at up to 180 degrees a second.
    co_return;
}

engine::Routine AI::lifebar() {
    // Every 0.1 s: fills the Brolda's life bar from its hit points and turns it to the player.
    co_return;
}

engine::Routine AI::AttackTarget() {
    // Every 0.3 s: taunts, closes in, turns to the target and shoots; searches a lost target
    // and gives up after the timeout.
    co_return;
}

engine::Routine AI::RotateTowards(engine::Vec3 /*position*/, float /*rotationSpeed*/,
                                  float /*turnTimer*/, bool /*attacking*/) {
    // Each frame: turns on the spot towards the aim point, keeping only the yaw.
    co_return;
}

engine::Routine AI::Shoot() {
    // Stops, plays the attack animation, fires after the wind-up and recovers.
    co_return;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::AI>();
namespace { const engine::Registration<npc::AI> registration; }
