// The registered defaults of the weapon effects, pickups, the object pool, arrows and grenades
// match the game's data tables, and the operations other objects call by name are there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"
#include "game/weapons/MultiDimensionalPool.h"
#include "tests/game/DataModelDefaults.h"

#include "engine/core/TypeBuilder.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

using game::test::ExpectDefaults;
using nlohmann::json;

// Each row names a type, one of its fields and the JSON value expected for it. Type and field are
// plain strings, so renaming a member does not break the build here; the row has to be changed
// along with it. A freshly made effect, shell or decal holds no references and no list entries.
// The two numbers in the table are markObjID at 0 and markDuration at 10.
TEST(WeaponsCDataModel, EffectsShellsAndMarks) {
    // An explicit empty array, because JSON keeps it apart from null: a list field starts as a
    // list with nothing in it, while an object reference starts as nullptr.
    const json emptyList = json::array();
    // A new field on one of these types needs its own row to have its default checked here. The
    // rows are grouped by type.
    ExpectDefaults({
        {"WeaponEffects", "dirtImpact", nullptr},
        {"WeaponEffects", "metalImpact", nullptr},
        {"WeaponEffects", "woodImpact", nullptr},
        {"WeaponEffects", "waterImpact", nullptr},
        {"WeaponEffects", "glassImpact", nullptr},
        {"WeaponEffects", "fleshImpact", nullptr},
        {"WeaponEffects", "stoneImpact", nullptr},
        {"WeaponEffects", "explosion", nullptr},
        {"WeaponEffects", "impactObj", nullptr},
        {"WeaponEffects", "dirtMarksID", emptyList},
        {"WeaponEffects", "metalMarksID", emptyList},
        {"WeaponEffects", "woodMarksID", emptyList},
        {"WeaponEffects", "glassMarksID", emptyList},
        {"WeaponEffects", "stoneMarksID", emptyList},
        {"WeaponEffects", "dirtMarksMeleeID", emptyList},
        {"WeaponEffects", "metalMarksMeleeID", emptyList},
        {"WeaponEffects", "woodMarksMeleeID", emptyList},
        {"WeaponEffects", "markObjID", 0},
        {"WeaponEffects", "defaultImpactSounds", emptyList},
        {"WeaponEffects", "metalImpactSounds", emptyList},
        {"WeaponEffects", "woodImpactSounds", emptyList},
        {"WeaponEffects", "waterImpactSounds", emptyList},
        {"WeaponEffects", "glassImpactSounds", emptyList},
        {"WeaponEffects", "fleshImpactSounds", emptyList},
        {"WeaponEffects", "stoneImpactSounds", emptyList},
        {"WeaponEffects", "defaultImpactSoundsMelee", emptyList},
        {"WeaponEffects", "metalImpactSoundsMelee", emptyList},
        {"WeaponEffects", "woodImpactSoundsMelee", emptyList},
        {"WeaponEffects", "fleshImpactSoundsMelee", emptyList},
        {"WeaponEffects", "stoneImpactSoundsMelee", emptyList},
        {"WeaponEffects", "hitSound", nullptr},
        {"WeaponEffects", "PlayerWeaponsComponent", nullptr},
        {"WeaponEffects", "WeaponBehaviorComponent", nullptr},
        {"WeaponEffects", "FPSWalkerComponent", nullptr},
        {"WeaponEffects", "weaponObj", nullptr},

        {"ShellEjection", "FPSPlayerComponent", nullptr},
        {"ShellEjection", "FPSWalkerComponent", nullptr},
        {"ShellEjection", "PlayerWeaponsComponent", nullptr},
        {"ShellEjection", "WeaponBehaviorComponent", nullptr},
        {"ShellEjection", "RigidbodyComponent", nullptr},
        {"ShellEjection", "PlayerRigidbodyComponent", nullptr},
        {"ShellEjection", "playerObj", nullptr},
        {"ShellEjection", "gunObj", nullptr},
        {"ShellEjection", "myTransform", nullptr},
        {"ShellEjection", "shellSounds", emptyList},

        {"FadeOutDecals", "markDuration", 10},
        {"FadeOutDecals", "RendererComponent", nullptr},
        {"FadeOutDecals", "parentObj", nullptr},
        {"FadeOutDecals", "parentObjTransform", nullptr},
        {"FadeOutDecals", "myTransform", nullptr},
    });
}

// The four pickups that have removeOnUse start with it true, so one meant to stay in the level
// after use must turn it off itself. The amounts differ by type: one round for ammunition, 25
// points for health.
TEST(WeaponsCDataModel, PickupsAndPrizeBox) {
    ExpectDefaults({
        {"WeaponPickup", "weaponNumber", 0},
        {"WeaponPickup", "weaponObj", nullptr},
        {"WeaponPickup", "myTransform", nullptr},
        {"WeaponPickup", "removeOnUse", true},
        {"WeaponPickup", "pickupSound", nullptr},
        {"WeaponPickup", "fullSound", nullptr},
        {"WeaponPickup", "weaponPickupReticle", ""},

        {"AmmoPickup", "weaponObj", nullptr},
        {"AmmoPickup", "WeaponBehaviorComponent", nullptr},
        {"AmmoPickup", "PlayerWeaponsComponent", nullptr},
        {"AmmoPickup", "myTransform", nullptr},
        {"AmmoPickup", "removeOnUse", true},
        {"AmmoPickup", "pickupSound", nullptr},
        {"AmmoPickup", "fullSound", nullptr},
        {"AmmoPickup", "ammoToAdd", 1},
        {"AmmoPickup", "ammoPickupReticle", ""},

        {"HealthPickup", "myTransform", nullptr},
        {"HealthPickup", "FPSPlayerComponent", nullptr},
        {"HealthPickup", "healthToAdd", 25.0},
        {"HealthPickup", "removeOnUse", true},
        {"HealthPickup", "pickupSound", nullptr},
        {"HealthPickup", "fullSound", nullptr},
        {"HealthPickup", "healthPickupReticle", ""},

        {"Ammopickupmore", "broldaicon", nullptr},
        {"Ammopickupmore", "zombieicon", nullptr},
        {"Ammopickupmore", "minigun", nullptr},
        {"Ammopickupmore", "rpg", nullptr},
        {"Ammopickupmore", "brolda", nullptr},
        {"Ammopickupmore", "zombie", nullptr},

        {"FoodPickup", "pickupSound", nullptr},
        {"FoodPickup", "removeOnUse", true},
    });
}

TEST(WeaponsCDataModel, PoolSoundsArrowsAndGrenades) {
    // objRegistry is expected empty, so this table says nothing about the fields of a registry
    // entry; the next test builds an entry to cover them.
    ExpectDefaults({
        {"OrvObjectPool", "FPSWalkerCapsule", nullptr},
        {"OrvObjectPool", "myTransform", nullptr},
        {"OrvObjectPool", "objRegistry", json::array()},

        {"PlayAudioAtPos", "myAudioSource", nullptr},

        {"ArrowObject", "myRigidbody", nullptr},
        {"ArrowObject", "myMeshRenderer", nullptr},
        {"ArrowObject", "myBoxCol", nullptr},
        {"ArrowObject", "hit", false},
        {"ArrowObject", "falling", false},
        {"ArrowObject", "damage", 50.0},
        {"ArrowObject", "damageAdd", 20.0},
        {"ArrowObject", "force", 3.0},
        {"ArrowObject", "FPSPlayerComponent", nullptr},
        {"ArrowObject", "AmmoPickupComponent", nullptr},
        {"ArrowObject", "waitDuration", 30.0},
        {"ArrowObject", "hitCol", nullptr},
        {"ArrowObject", "hitCheckDist", 0.4},

        {"GrenadeObject", "ExplosiveObjectComponent", nullptr},
        {"GrenadeObject", "WeaponBehaviorComponent", nullptr},
    });
}

// A registry entry is plain data inside the pool's list: a fresh one is empty and starts at slot 0.
TEST(WeaponsCDataModel, PoolEntryDefaults) {
    // The entry is written out whole by its field codec instead of being looked up by type and
    // field name as in the tables above.
    game::test::DefaultsWriter writer;
    // Nothing is assigned to the entry before it is written, so the values in the result are the
    // type's own defaults.
    const json written = engine::FieldCodec<MultiDimensionalPool>::Write(MultiDimensionalPool{}, writer);
    // Whole objects are compared, so a field added to, removed from or renamed in the codec's
    // output fails the test even if the other values still match. Key order does not matter. The
    // parentheses around the braces keep the macro from splitting the expected value at its
    // commas.
    EXPECT_EQ(written, json({{"prefab", nullptr},
                             {"poolSize", 0},
                             {"nextActive", 0},
                             {"ignorePlayerCollision", false},
                             {"pooledObjs", json::array()}}));
}

// Other objects reach these by name: NPC deaths start "DestroyWeapon" with a wait, the use action
// sends "PickUpItem" (the health pickup reads the user object), weapons and explosives call the rest.
TEST(WeaponsCDataModel, OperationsCalledByName) {
    // Each row gives type, operation, argument count and a flag set for DestroyWeapon alone, the
    // one that is started with a wait. The count belongs to the type, not to the name: PickUpItem
    // takes one argument on HealthPickup and none on the weapon, ammunition and food pickups.
    const std::vector<game::test::OperationSignature> cases = {
        {"WeaponPickup", "PickUpItem", 0, false},   {"WeaponPickup", "DestroyWeapon", 1, true},
        {"WeaponPickup", "FreePooledObjects", 0, false}, {"WeaponPickup", "RemovePickup", 0, false},
        {"AmmoPickup", "PickUpItem", 0, false},     {"AmmoPickup", "FreePooledObjects", 0, false},
        {"HealthPickup", "PickUpItem", 1, false},   {"HealthPickup", "FreePooledObjects", 0, false},
        {"FoodPickup", "PickUpItem", 0, false},     {"ShellEjection", "InitializeShell", 0, false},
        {"FadeOutDecals", "InitializeDecal", 0, false}, {"WeaponEffects", "ExplosionEffect", 1, false},
        {"ArrowObject", "InitializeProjectile", 0, false},
    };
    // As the callers use names, a renamed operation or a changed argument count would not stop
    // their code from compiling; this check is what brings it to light.
    game::test::ExpectSignatures(cases);
}

}  // namespace
}  // namespace weapons
