// The NPC components as scene data: every default of their tables, and the operations that
// scenes, messages and other components call by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace npc {
namespace {

using game::test::ExpectDefaults;
using nlohmann::json;

// Pins down the NPC components as they are seen by name: the value each listed field starts with,
// and the operations that can be called. The rows hold plain strings, so the compiler does not
// notice when a field or operation is renamed, but these tests do. The tests only fill tables and
// pass them to shared helpers, so they can run in any order; two constants stand for the common
// starting values, null for a reference that is not set and an empty array for a list. Changing a
// default on purpose means changing its row here as well.
const json kNull = nullptr;
// An empty list has to be asked for by name, because a default-built json value is null, and null
// does not compare equal to an empty array.
const json kEmpty = json::array();

// An untouched NPC starts with no target, nothing seen or heard and its attack finished. It has
// factionNum 1, so tests that need the other side, such as those with faction 2, have to set it
// themselves.
TEST(NpcDataModelTest, AIDefaults) {
    // Each row is component, field and expected value. Numbers are written in the kind of their
    // field, as in 1 for firstWaypoint and 1.0 for walkSpeed; keep to that when adding rows.
    ExpectDefaults({
        // references
        {"AI", "playerObj", kNull}, {"AI", "playerTransform", kNull}, {"AI", "FPSWalker", kNull},
        {"AI", "PlayerWeaponsComponent", kNull}, {"AI", "WeaponBehaviorComponent", kNull},
        {"AI", "NPCAttackComponent", kNull}, {"AI", "CharacterDamageComponent", kNull},
        {"AI", "NPCMgrObj", kNull}, {"AI", "NPCRegistryComponent", kNull},
        {"AI", "NPCSpawnerComponent", kNull}, {"AI", "spawned", false}, {"AI", "agent", kNull},
        {"AI", "colliders", kEmpty}, {"AI", "collisionState", false},
        {"AI", "AnimationComponent", kNull}, {"AI", "AnimatorComponent", kNull},
        {"AI", "objectWithAnims", kNull}, {"AI", "myTransform", kNull}, {"AI", "vocalFx", kNull},
        {"AI", "footstepsFx", kNull}, {"AI", "lifebarobj", kNull}, {"AI", "newspaper", kNull},
        // movement and animation
        {"AI", "walkSpeed", 1.0}, {"AI", "runSpeed", 6.0}, {"AI", "speedAmt", 1.0},
        {"AI", "walkAnimSpeed", 1.0}, {"AI", "runAnimSpeed", 1.0}, {"AI", "shootAnimSpeed", 1.0},
        {"AI", "yawAmt", 0.0}, {"AI", "randomSpawnChance", 1.0},
        // behaviour mode
        {"AI", "factionNum", 1}, {"AI", "waypointGroup", kNull}, {"AI", "firstWaypoint", 1},
        {"AI", "curWayPoint", kNull}, {"AI", "walkOnPatrol", true}, {"AI", "countBackwards", false},
        {"AI", "pickNextDestDist", 2.5}, {"AI", "orderedMove", false},
        // voice and steps
        {"AI", "vocalVol", 0.7}, {"AI", "stayFx1", kNull}, {"AI", "stayFx2", kNull},
        {"AI", "followFx1", kNull}, {"AI", "followFx2", kNull}, {"AI", "moveToFx1", kNull},
        {"AI", "moveToFx2", kNull}, {"AI", "jokeFx", kNull}, {"AI", "jokeFx2", kNull},
        {"AI", "jokeActivate", 33}, {"AI", "jokeCount", 0}, {"AI", "footSteps", kEmpty},
        {"AI", "footStepVol", 0.5}, {"AI", "walkStepTime", 1.0}, {"AI", "runStepTime", 1.0},
        // taunts and alerts
        {"AI", "tauntSnds", kEmpty}, {"AI", "tauntDelay", 2.0}, {"AI", "tauntChance", 0.5},
        {"AI", "tauntVol", 0.7}, {"AI", "alertSnds", kEmpty}, {"AI", "alertVol", 0.7},
        {"AI", "alertTaunt", false},
        // perception, pursuit and attack timing
        {"AI", "target", kNull}, {"AI", "TargetAIComponent", kNull}, {"AI", "eyeHeight", 0.4},
        {"AI", "targetVisible", false}, {"AI", "pursueTarget", false},
        {"AI", "playerIsBehind", false}, {"AI", "heardPlayer", false},
        {"AI", "heardTarget", false}, {"AI", "timeout", 0.0}, {"AI", "damaged", false},
        {"AI", "playerAttacked", false}, {"AI", "attackedTime", -16.0},
        {"AI", "attackTime", -16.0}, {"AI", "attackFinished", true}, {"AI", "turning", false},
        {"AI", "cancelRotate", false}, {"AI", "attackRange", 30.0},
        {"AI", "attackRangeAmt", 30.0}, {"AI", "shootRange", 15.0}, {"AI", "shootAngle", 3.0},
        {"AI", "listenRange", 30.0}, {"AI", "sneakRangeMod", 0.4},
        {"AI", "delayShootTime", 0.35}, {"AI", "randShotDelay", 0.75},
    });
}

// Covers the components that keep track of NPCs and send them out. Their lists and references
// start empty, so the prefabs, waypoints and waves have to come from the scene or from code, as
// the spawner test does when it links a WaveManager by hand.
TEST(NpcDataModelTest, RegistrySpawnerAndWaveDefaults) {
    // NPCRegistry and NPCSpawner both have a list called Npcs; the component name in front of each
    // row keeps the two apart.
    ExpectDefaults({
        {"NPCRegistry", "Npcs", kEmpty}, {"NPCRegistry", "playerObj", kNull},
        {"NPCRegistry", "playerTransform", kNull}, {"NPCRegistry", "FPSWalker", kNull},

        {"NPCSpawner", "NPCPrefab", kEmpty}, {"NPCSpawner", "spawnDelay", 30.0},
        {"NPCSpawner", "spawnTime", -1024.0}, {"NPCSpawner", "NPCInstance", kNull},
        {"NPCSpawner", "Npcs", kEmpty}, {"NPCSpawner", "waypointGroup", kNull},
        {"NPCSpawner", "firstWaypoint", 1}, {"NPCSpawner", "unlimitedSpawning", true},
        {"NPCSpawner", "maxActiveNpcs", 10}, {"NPCSpawner", "NpcsToSpawn", 1000},
        {"NPCSpawner", "spawnedNpcAmt", 0}, {"NPCSpawner", "pauseSpawning", false},
        {"NPCSpawner", "robot2", kNull}, {"NPCSpawner", "WaveManager", kNull},

        {"WaveManager", "NpcSpawners", kEmpty}, {"WaveManager", "waves", kEmpty},
        {"WaveManager", "waveStartFx", kNull}, {"WaveManager", "waveEndFx", kNull},
        {"WaveManager", "waveGuiObj", kNull}, {"WaveManager", "warmupGuiObj", kNull},
        {"WaveManager", "win", kNull},

        {"WaypointGroup", "wayPoints", kEmpty},
    });
}

// Other tests lean on these values without setting them. RemoveBody's 5.0 is the stay that the
// ragdoll test brackets with 4.5 s and 5.2 s, and attackForce 2.75 is the push it expects on the
// chest, so a new default here needs new numbers there.
TEST(NpcDataModelTest, DamageAndDeathDefaults) {
    // The raymask value 8192 is 2 to the power of 13, a mask with only bit 13 set. The multiplier
    // of 1.0 makes a body part pass damage on unchanged until a scene gives it another.
    ExpectDefaults({
        {"CharacterDamage", "AIComponent", kNull}, {"CharacterDamage", "RemoveBodyComponent", kNull},
        {"CharacterDamage", "attackForce", 2.75}, {"CharacterDamage", "gunItem", kNull},
        {"CharacterDamage", "gunObj", kNull}, {"CharacterDamage", "gunInst", kNull},
        {"CharacterDamage", "gunStayTime", -1.0}, {"CharacterDamage", "sloMoKillChance", 0.2},
        {"CharacterDamage", "bodies", kEmpty}, {"CharacterDamage", "ragdollActive", false},
        {"CharacterDamage", "ragdollState", false}, {"CharacterDamage", "down", false},
        {"CharacterDamage", "fall", false}, {"CharacterDamage", "crawling", false},
        {"CharacterDamage", "jumping1", false}, {"CharacterDamage", "die", false},
        {"CharacterDamage", "deadReplacement", kNull}, {"CharacterDamage", "dead", kNull},
        {"CharacterDamage", "dieSound", kNull}, {"CharacterDamage", "exploder", kNull},
        {"CharacterDamage", "myTransform", kNull}, {"CharacterDamage", "raymask", 8192},

        {"LocationDamage", "AIComponent", kNull}, {"LocationDamage", "damageMultiplier", 1.0},
        {"LocationDamage", "damageForce", 2.75}, {"LocationDamage", "scream", kNull},
        {"LocationDamage", "screamState", false}, {"LocationDamage", "myTransform", kNull},
        {"LocationDamage", "thisRigidBody", kNull},

        {"RemoveBody", "bodyStayTime", 5.0}, {"RemoveBody", "GunPickup", kNull},
    });
}

// The chair in the broken target test keeps the 150 hit points listed here, so its single hit of
// 1000 is sure to break it. The delay of 0.2 lies between the 0.1 s and 0.3 s checks of the
// robot's charge.
TEST(NpcDataModelTest, BreakableAndExplosiveDefaults) {
    // The mine repeats the explosive's damage of 200, delay of 0.2 and force of 15 in rows of its
    // own, so a change meant for one of them is caught if it reaches the other. ExplosiveObject
    // lists hitPoints and initialHitPoints separately, and both have to start at 100.
    ExpectDefaults({
        {"BreakableObject", "hitPoints", 150.0}, {"BreakableObject", "breakParticles", kNull},
        {"BreakableObject", "broken", false}, {"BreakableObject", "myTransform", kNull},
        {"BreakableObject", "sloMoKillChance", 0.5},

        {"ExplosiveObject", "hitPoints", 100.0}, {"ExplosiveObject", "initialHitPoints", 100.0},
        {"ExplosiveObject", "explosionDamage", 200.0}, {"ExplosiveObject", "damageDelay", 0.2},
        {"ExplosiveObject", "blastForce", 15.0}, {"ExplosiveObject", "radius", 7.0},
        {"ExplosiveObject", "detonated", false}, {"ExplosiveObject", "audioPlayed", false},
        {"ExplosiveObject", "aSource", kNull}, {"ExplosiveObject", "WeaponEffectsComponent", kNull},
        {"ExplosiveObject", "hitCollider", kNull}, {"ExplosiveObject", "hitRigidbody", kNull},
        {"ExplosiveObject", "myTransform", kNull},

        {"MineExplosion", "explosionDamage", 200.0}, {"MineExplosion", "damageDelay", 0.2},
        {"MineExplosion", "blastForce", 15.0}, {"MineExplosion", "explosionFX", kNull},
        {"MineExplosion", "beepFx", kNull},

        {"BlastFlash", "duration", 0.35}, {"BlastFlash", "size", 6.0}, {"BlastFlash", "age", 0.0},
        {"BreakPieces", "pieces", kNull}, {"BreakPieces", "scatter", 2.0},
        {"WarmupText", "fadeTime", 1.0}, {"WarmupText", "alpha", 1.0},
    });
}

// An attack starts at rest: doneShooting is the one flag that is true, while shooting, reloading,
// randBurstState and mFlashState are false and no shots are counted. A changed flag here would
// have a new NPC begin in the middle of a burst.
TEST(NpcDataModelTest, AttackDefaults) {
    ExpectDefaults({
        {"NPCAttack", "AIComponent", kNull}, {"NPCAttack", "WeaponEffectsComponent", kNull},
        {"NPCAttack", "FPSWalker", kNull}, {"NPCAttack", "playerObj", kNull},
        {"NPCAttack", "myTransform", kNull}, {"NPCAttack", "inaccuracy", 0.5},
        {"NPCAttack", "fireRate", 0.097}, {"NPCAttack", "burstShots", 0},
        {"NPCAttack", "randomShots", 0}, {"NPCAttack", "force", 20.0},
        {"NPCAttack", "damage", 10.0}, {"NPCAttack", "doneShooting", true},
        {"NPCAttack", "shotsFired", 0}, {"NPCAttack", "randBurstState", false},
        {"NPCAttack", "randShotsAmt", 0}, {"NPCAttack", "shooting", false},
        {"NPCAttack", "reloading", false}, {"NPCAttack", "mFlashState", false},
        {"NPCAttack", "muzzleFlash", kNull}, {"NPCAttack", "muzzleFlashTransform", kNull},
        {"NPCAttack", "firesnd", kNull}, {"NPCAttack", "fireFxRandPitch", 0.86},
        {"NPCAttack", "aSource", kNull},
    });
}

// Scenes, messages, delayed calls and other components reach these operations by name; a
// routine must be startable by its name (the mine's "Detonate", the wave routines, ...).
TEST(NpcDataModelTest, OperationsAreCallableByName) {
    // Each row is component, operation, number of arguments and whether it is a routine. The names
    // are the contract and must match letter for letter, lower case and unusual spelling included.
    // The same name can differ between components: ApplyDamage takes two arguments on
    // BreakableObject but one on ExplosiveObject, MineExplosion and AppleFall. The routines listed
    // here take no arguments, so a new parameter on one of them shows up as a mismatch.
    const std::vector<game::test::OperationSignature> cases = {
        {"AI", "SpawnNPC", 0, false},        {"AI", "TravelToPoint", 1, false},
        {"AI", "SetSpeed", 1, false},        {"AI", "GoToPosition", 2, false},
        {"AI", "ChangeFaction", 1, false},   {"AI", "CommandNPC", 0, false},
        {"AI", "CanSeeTarget", 0, false},    {"AI", "SearchTarget", 1, false},
        {"AI", "StandWatch", 0, true},       {"AI", "Patrol", 0, true},
        {"AI", "PlayFootSteps", 0, true},    {"AI", "UpdateModelYaw", 0, true},
        {"AI", "lifebar", 0, true},          {"AI", "AttackTarget", 0, true},
        {"AI", "Shoot", 0, true},
        {"CharacterDamage", "Die", 0, false},           {"CharacterDamage", "delaysound", 0, true},
        {"CharacterDamage", "delayrobotdead", 0, true}, {"CharacterDamage", "up", 0, true},
        {"CharacterDamage", "jumping", 0, true},
        {"LocationDamage", "hittovin", 0, false},       {"LocationDamage", "enablecollider", 0, true},
        {"NPCRegistry", "MoveFolowingNpcs", 1, false},
        {"NPCSpawner", "Spawn", 1, false},
        {"WaveManager", "StartWave", 0, true},          {"WaveManager", "FinalWave", 0, true},
        {"NPCAttack", "Fire", 0, false},                {"NPCAttack", "FireOneShot", 0, false},
        {"BreakableObject", "ApplyDamage", 2, false},   {"BreakableObject", "StartExplosion", 0, false},
        {"BreakableObject", "StartExplosionBrolda", 0, false},
        {"ExplosiveObject", "ApplyDamage", 1, false},   {"ExplosiveObject", "Detonate", 0, true},
        {"ExplosiveObject", "DetectDestroyed", 0, true},
        {"MineExplosion", "ApplyDamage", 1, false},     {"MineExplosion", "Detonate", 0, true},
        {"AppleFall", "ApplyDamage", 1, false},         {"BreakPieces", "Explode", 0, false},
        {"WarmupText", "Mark", 0, false},               {"WarmupText", "MarkFinal", 0, false},
        {"WarmupText", "StartFading", 0, false},        {"WarmupText", "Hide", 0, false},
        {"WarmupText", "Show", 0, false},
    };
    game::test::ExpectSignatures(cases);
    // Components without operations or table defaults still have to be nameable in scenes.
    for (const char* name : {"DamageZone", "WaveText", "WaypointGroup"}) {
        // Find gives null for a name it does not know. DamageZone and WaveText have no row in the
        // tables above, so this is the one check here that notices if they can no longer be found.
        // EXPECT lets the loop go on, so one lost name does not hide the next.
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace npc
