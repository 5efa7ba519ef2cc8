// game/npc/AI.h: the mind of every NPC (zombies, robots, the Brolda, allies, Tovin). It runs as
// timed routines only: standing watch, patrolling, following the player, perceiving, pursuing
// and attacking a target, stepping and turning its model.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/common/Layers.h"

namespace engine {
template <class T>
class TypeBuilder;
class NavMeshAgent;
class Animation;
class Animator;
class AudioSource;
}  // namespace engine
namespace player { class FPSRigidBodyWalker; }
namespace weapons {
class PlayerWeapons;
class WeaponBehavior;
}  // namespace weapons

namespace npc {

class CharacterDamage;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class WaypointGroup;

/// The sight and shot mask of every NPC: the world, the player's layers and NPC bodies.
inline constexpr std::uint32_t kNpcSearchMask = layers::kNpcSightMask.value;

class AI : public engine::Behaviour {
public:
    // --- references (found when enabled unless set in the scene) ---------------------------
    /// The player object, from the main camera's CameraControl.
    engine::Ref<engine::GameObject> playerObj;
    /// The player's transform.
    engine::Ref<engine::Transform> playerTransform;
    /// The player's movement component (capsule, lean object, crouch and sprint state).
    engine::Ref<player::FPSRigidBodyWalker> FPSWalker;
    /// The player's weapon inventory.
    engine::Ref<weapons::PlayerWeapons> PlayerWeaponsComponent;
    /// The player's current weapon, refreshed during hearing checks.
    engine::Ref<weapons::WeaponBehavior> WeaponBehaviorComponent;
    /// This NPC's attack component.
    engine::Ref<NPCAttack> NPCAttackComponent;
    /// This NPC's damage component.
    engine::Ref<CharacterDamage> CharacterDamageComponent;
    /// The scene object named "NPC Manager".
    engine::Ref<engine::GameObject> NPCMgrObj;
    /// The registry on "NPC Manager".
    engine::Ref<NPCRegistry> NPCRegistryComponent;
    /// The spawner that made this NPC, if any.
    engine::Ref<NPCSpawner> NPCSpawnerComponent;
    /// The NPC was made by a spawner (its spawner starts it).
    bool spawned = false;
    /// This NPC's navigation agent.
    engine::Ref<engine::NavMeshAgent> agent;
    /// Every collider in this NPC's children.
    std::vector<engine::Ref<engine::Collider>> colliders;
    /// Collisions with the player's capsule have been switched off.
    bool collisionState = false;
    /// The legacy clip player on objectWithAnims.
    engine::Ref<engine::Animation> AnimationComponent;
    /// The state-machine animator on objectWithAnims ("Idle", "Walk", "Run", "Attacking").
    engine::Ref<engine::Animator> AnimatorComponent;
    /// Animated by a state-machine animator instead of the clip player.
    bool useMecanim = false;
    /// The child that carries the animation; this object when not set.
    engine::Ref<engine::Transform> objectWithAnims;
    /// Own transform.
    engine::Ref<engine::Transform> myTransform;
    /// World up, captured when enabled.
    engine::Vec3 upVec{0.0f};
    /// Voice source, added when enabled.
    engine::Ref<engine::AudioSource> vocalFx;
    /// Step source, added when enabled.
    engine::Ref<engine::AudioSource> footstepsFx;
    /// Child 1 of the NPC: the Brolda life bar.
    engine::Ref<engine::GameObject> lifebarobj;
    /// A scene object destroyed when the NPC is enabled.
    engine::Ref<engine::GameObject> newspaper;

    // --- kind flags -------------------------------------------------------------------------
    /// Robot enemy (bigger survival reward).
    bool robot = false;
    /// The Brolda enemy.
    bool brolda = false;
    /// The scene character Tovin: never fires and never speeds up.
    bool tovin = false;
    /// A vehicle-like NPC: no animation, fixed agent speed, no perception.
    bool golfcar = false;

    // --- movement and animation -------------------------------------------------------------
    /// Walking agent speed, metres per second.
    float walkSpeed = 1.0f;
    /// Running agent speed, metres per second.
    float runSpeed = 6.0f;
    /// Speed for the next move, metres per second.
    float speedAmt = 1.0f;
    /// Playback speed of the clip "walk".
    float walkAnimSpeed = 1.0f;
    /// Playback speed of the clip "run".
    float runAnimSpeed = 1.0f;
    /// Playback speed of the clip "shoot".
    float shootAnimSpeed = 1.0f;
    /// Last time (s) the NPC ran to keep up with the player.
    float lastRunTime = 0.0f;
    /// Model yaw in degrees relative to the NPC when standing.
    float idleYaw = 0.0f;
    /// Model yaw in degrees relative to the NPC when moving.
    float movingYaw = 0.0f;
    /// Current model yaw, degrees.
    float yawAmt = 0.0f;
    /// Chance 0..1 that the NPC stays in the level at start.
    float randomSpawnChance = 1.0f;

    // --- behaviour mode ---------------------------------------------------------------------
    /// 1 ally of the player, 2 enemy of allies, 3 enemy of everyone, others scripted.
    int factionNum = 1;
    /// Always hunt the player.
    bool huntPlayer = false;
    /// Stand at the start position even if a route is set.
    bool standWatch = false;
    /// The patrol route.
    engine::Ref<WaypointGroup> waypointGroup;
    /// 1-based index of the first waypoint.
    int firstWaypoint = 1;
    /// Current waypoint.
    engine::Ref<engine::Transform> curWayPoint;
    /// Stop at the last waypoint instead of walking back.
    bool patrolOnce = false;
    /// Walk (true) or run (false) between waypoints.
    bool walkOnPatrol = true;
    /// The route is being walked in reverse.
    bool countBackwards = false;
    /// Distance (m) at which a waypoint or destination counts as reached.
    float pickNextDestDist = 2.5f;
    /// The post: position when enabled, the first waypoint, or an ordered position.
    engine::Vec3 startPosition{0.0f};
    /// Follow the player.
    bool followPlayer = false;
    /// The player may toggle following by using the NPC.
    bool followOnUse = false;
    /// A move to an ordered position is under way.
    bool orderedMove = false;
    /// Last command time, s.
    float commandedTime = 0.0f;
    /// Last use time, s.
    float talkedTime = 0.0f;
    /// Game time (s) at which the NPC started.
    float spawnTime = 0.0f;

    // --- voice and steps --------------------------------------------------------------------
    /// Volume of vocalFx, 0..1.
    float vocalVol = 0.7f;
    /// First reply to a "stay" command.
    const engine::AudioClip* stayFx1 = nullptr;
    /// Second reply to a "stay" command.
    const engine::AudioClip* stayFx2 = nullptr;
    /// First reply to a "follow" command.
    const engine::AudioClip* followFx1 = nullptr;
    /// Second reply to a "follow" command.
    const engine::AudioClip* followFx2 = nullptr;
    /// First reply to an ordered move.
    const engine::AudioClip* moveToFx1 = nullptr;
    /// Second reply to an ordered move.
    const engine::AudioClip* moveToFx2 = nullptr;
    /// The joke line.
    const engine::AudioClip* jokeFx = nullptr;
    /// An alternative joke line, played half of the time when set.
    const engine::AudioClip* jokeFx2 = nullptr;
    /// Number of quick repeated uses that triggers a joke.
    int jokeActivate = 33;
    /// Start time (s) of the last joke; −2 × the joke's length when enabled.
    float jokePlaying = 0.0f;
    /// Quick uses counted so far.
    int jokeCount = 0;
    /// Step sounds.
    std::vector<const engine::AudioClip*> footSteps;
    /// Step volume, 0..1.
    float footStepVol = 0.5f;
    /// Seconds between steps when walking.
    float walkStepTime = 1.0f;
    /// Seconds between steps when running.
    float runStepTime = 1.0f;
    /// Current step period, s; −1 when standing.
    float stepInterval = 0.0f;

    // --- taunts and alerts ------------------------------------------------------------------
    /// Taunts during a fight.
    std::vector<const engine::AudioClip*> tauntSnds;
    /// Minimum seconds between taunts.
    float tauntDelay = 2.0f;
    /// Chance 0..1 of a taunt per check.
    float tauntChance = 0.5f;
    /// Taunt volume, 0..1.
    float tauntVol = 0.7f;
    /// Alert calls when a fight starts.
    std::vector<const engine::AudioClip*> alertSnds;
    /// Alert volume, 0..1.
    float alertVol = 0.7f;
    /// Last taunt or alert time, s.
    float lastTauntTime = 0.0f;
    /// The alert call of this fight has been played.
    bool alertTaunt = false;
    /// Stop the voice when firing.
    bool cancelAttackTaunt = false;

    // --- perception and pursuit -------------------------------------------------------------
    /// Current target: the player, the player's lean object, another NPC or a breakable.
    engine::Ref<engine::Transform> target;
    /// The target NPC's AI, when the target is an NPC.
    engine::Ref<AI> TargetAIComponent;
    /// Height (m) above the target's origin that is aimed at.
    float targetEyeHeight = 0.0f;
    /// Height (m) of this NPC's eyes above its origin.
    float eyeHeight = 0.4f;
    /// The last sight test succeeded.
    bool targetVisible = false;
    /// The last sight test was blocked or out of range.
    bool sightBlocked = false;
    /// The target's eye point at the last sight test.
    engine::Vec3 targetPos{0.0f};
    /// Distance (m) from this NPC's eyes to targetPos.
    float targetDistance = 0.0f;
    /// Unit direction from this NPC's eyes to targetPos.
    engine::Vec3 targetDirection{0.0f};
    /// Where the NPC last aimed.
    engine::Vec3 lastVisibleTargetPosition{0.0f};
    /// The hit on the target of the last successful sight test (not scene data).
    engine::RaycastHit attackHit;
    /// The target is the player's lean object.
    bool pursueTarget = false;
    /// The player stands behind this unalerted NPC.
    bool playerIsBehind = false;
    /// The NPC heard the player's gunfire.
    bool heardPlayer = false;
    /// The NPC heard another NPC's attack.
    bool heardTarget = false;
    /// Game time (s) until which a lost target is still searched for.
    float timeout = 0.0f;
    /// The NPC turned on an attacker.
    bool damaged = false;
    /// The player attacked this NPC.
    bool playerAttacked = false;
    /// Hits from the player do not turn this NPC on the player.
    bool ignoreFriendlyFire = false;
    /// Game time (s) of the last hit taken.
    float attackedTime = -16.0f;
    /// Game time (s) until which the NPC counts as attacking.
    float attackTime = -16.0f;
    /// No attack routine is running.
    bool attackFinished = true;
    /// A turn towards a point is running.
    bool turning = false;
    /// The running turn should stop.
    bool cancelRotate = false;
    /// Sight and engagement range, m.
    float attackRange = 30.0f;
    /// Current range, m: attackRange, or six times it for 6 s after a hit.
    float attackRangeAmt = 30.0f;
    /// Distance (m) within which the NPC stops and attacks.
    float shootRange = 15.0f;
    /// Hearing distance, m.
    float listenRange = 30.0f;
    /// Factor on the distance at which a crouching player is noticed.
    float sneakRangeMod = 0.4f;
    /// Maximum horizontal angle (degrees) to the target for an attack.
    float shootAngle = 3.0f;
    /// Layers the sight cast tests; set to kNpcSearchMask when enabled.
    engine::LayerMask searchMask{0};

    // --- attack timing ----------------------------------------------------------------------
    /// Wind-up before the shot, s.
    float delayShootTime = 0.35f;
    /// Extra random recovery after the shot, s.
    float randShotDelay = 0.75f;
    /// Base recovery after the shot, s.
    float shotDuration = 0.0f;

    /// Joins the registry, and leaves the level at once when the spawn chance says so.
    void Awake() override;
    /// Sets up sounds, animation, speeds and references, and starts a scene-placed NPC that
    /// comes alive again after its first start.
    void OnEnable() override;
    /// Starts a scene-placed NPC for the first time, once its scene's mesh is baked (the mesh
    /// is baked after the objects of a load came alive, before they start).
    void Start() override;
    /// A Brolda turns on breakable furniture that enters its trigger volume and attacks it.
    void OnTriggerEnter(engine::Collider& other) override;
    /// However the NPC goes (a scene script, a lost spawn draw), it leaves the registry and its
    /// spawner's list; a kill is counted only by its death.
    void OnDestroy() override;

    /// (Re)starts the NPC's behaviour: hunting, patrolling or standing watch.
    void SpawnNPC();
    /// Sends the agent to a position (m) unless an attack is running.
    void TravelToPoint(engine::Vec3 position);
    /// Chooses the locomotion animation and step period for a speed (m/s).
    void SetSpeed(float speed);
    /// The next waypoint of a back-and-forth route from the 0-based index of the current one.
    engine::Ref<engine::Transform> PickNextWaypoint(engine::Ref<engine::Transform> currentWaypoint,
                                                    int curWaypointNumber);
    /// Orders a move to a position (m), running when runToPos is set.
    void GoToPosition(engine::Vec3 position, bool runToPos);
    /// Joins another faction and forgets the current target.
    void ChangeFaction(int factionChange);
    /// The player uses the NPC: toggles follow and stay, and counts towards a joke.
    void CommandNPC();
    /// Looks and listens for the target; updates the sight and awareness fields.
    void CanSeeTarget();
    /// Walks towards the current target's position (the argument is not used).
    void SearchTarget(engine::Vec3 position);

    /// Guards the post (or follows the player) and watches for targets, every 0.3 s.
    engine::Routine StandWatch();
    /// Walks the waypoint route and watches for targets, every 0.3 s.
    engine::Routine Patrol();
    /// Plays a step sound every step period.
    engine::Routine PlayFootSteps();
    /// Turns the model towards its moving or standing yaw, every frame.
    engine::Routine UpdateModelYaw();
    /// Keeps the Brolda life bar filled with its hit points and facing the player.
    engine::Routine lifebar();
    /// Closes in on the target, turns to it, attacks, searches, and gives up after a timeout.
    engine::Routine AttackTarget();
    /// Turns on the spot towards a point at rotationSpeed for at most turnTimer seconds.
    engine::Routine RotateTowards(engine::Vec3 position, float rotationSpeed, float turnTimer,
                                  bool attacking);
    /// One attack: animation, wind-up, a shot from NPCAttack, recovery.
    engine::Routine Shoot();

    /// Makes the player the target: its transform, aimed at a quarter of its capsule's height.
    void TargetThePlayer();
    /// Plays one of two voice clips on vocalFx (the first when a draw exceeds 0.5) with a pitch
    /// of 0.94..1 and the given spatial blend (0..1), unless neither is set or a joke plays.
    void PlayReply(const engine::AudioClip* first, const engine::AudioClip* second,
                   float spatialBlend);
    /// True when `t` is the player's transform or the player's lean object.
    bool IsPlayerOrLean(const engine::Transform* t) const;
    /// True when the target is the player, the lean object or an NPC whose AI is enabled.
    bool TargetIsLiving() const;

    static void Describe(engine::TypeBuilder<AI>& t);

private:
    // Game time in seconds.
    float Now() const;
    // Takes the player's references from the scene's player.
    void FindPlayer();
    // The player's capsule height x 0.25: where NPCs aim at the player (0 without a capsule).
    float PlayerEyeHeight() const;
    // The player's lean object's transform, or null.
    engine::Transform* LeanTransform() const;
    // Distance (m) from the NPC to a point.
    float DistanceTo(engine::Vec3 point) const;
    // Stops the agent and shows the idle look (speedAmt 0).
    void Stand();
    // Sets attackRangeAmt: six times attackRange for 6 s after a hit.
    void UpdateAttackRange();
    // Once per enabling: the NPC's colliders stop colliding with the player's capsule.
    void IgnorePlayerCapsule();
    // Looks and listens, else asks the registry; true when AttackTarget should take over.
    bool Perceive();
    // Follows the player: run beyond twice pickNextDestDist, walk again 2 s after the last run,
    // stand within pickNextDestDist.
    void FollowThePlayer();
    // Starts the routines that run for the NPC's whole life (steps, model yaw).
    void StartLifeRoutines();
    // The clip player's idle look (cross-fade) or the animator's idle flags.
    void ShowIdle();

    float baseWalkSpeed_ = 0.0f;      // walkSpeed as the scene set it, before the level bonus
    bool baseWalkCaptured_ = false;   // baseWalkSpeed_ holds the scene's value
    bool started_ = false;            // Start has run
    bool inRegistry_ = false;         // joined NPCRegistryComponent
    bool leaving_ = false;            // lost the spawn-chance draw: destroyed at the frame's end
};

}  // namespace npc
