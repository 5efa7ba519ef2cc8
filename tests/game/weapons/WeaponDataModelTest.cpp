// The inventory, the weapon and the ammunition display start with the values their scenes rely
// on, and offer the operations that buttons, host messages and other components call by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace {

using game::test::DefaultCase;
using game::test::ExpectDefaults;
using nlohmann::json;

// Expected value for a reference that points at nothing or a slot with no asset. It is a JSON
// null, which nlohmann::json keeps apart from 0, false and an empty array, so a row with kNull
// cannot stand in for a zero number or an empty list.
const json kNull = nullptr;
// Expected value for a list field that starts with no elements. It has to be spelled
// json::array(), because a default-constructed json is null and null does not compare equal to an
// empty array. Both constants are built before main starts the tests, so the test bodies can use
// them freely.
const json kEmpty = json::array();

// Each row names a type and a field as strings and gives the value a new component must start
// with. The compiler cannot check those strings, so renaming a field means editing its row by
// hand. References expect null and lists expect an empty array, so swapping kNull and kEmpty
// changes what is being asked. This suite uses plain TEST, with no fixture and no level;
// GoogleTest refuses to mix TEST and TEST_F under one suite name, so a test that needs a fixture
// belongs in another suite.
TEST(WeaponDataModel, PlayerWeaponsDefaults) {
    ExpectDefaults({
        {"PlayerWeapons", "playerObj", kNull},
        {"PlayerWeapons", "cameraObj", kNull},
        {"PlayerWeapons", "weaponOrder", kEmpty},
        {"PlayerWeapons", "grenadeOrder", kEmpty},
        {"PlayerWeapons", "changesnd", kNull},
        {"PlayerWeapons", "sunLightObj", kNull},
        {"PlayerWeapons", "VideoButton", kEmpty},
        {"PlayerWeapons", "button", kNull},
        {"PlayerWeapons", "maxWeapons", 10},
        {"PlayerWeapons", "backupWeapon", 1},
        {"PlayerWeapons", "shellParentTime", 0.5},
        {"PlayerWeapons", "shellDzParentTime", 0.1},
        {"PlayerWeapons", "shellBtParentTime", 0.2},
        {"PlayerWeapons", "InputComponent", kNull},
        {"PlayerWeapons", "FPSWalkerComponent", kNull},
        {"PlayerWeapons", "FPSPlayerComponent", kNull},
        {"PlayerWeapons", "IronsightsComponent", kNull},
        {"PlayerWeapons", "CameraControlComponent", kNull},
        {"PlayerWeapons", "CurrentWeaponBehaviorComponent", kNull},
        {"PlayerWeapons", "GrenadeWeaponBehaviorComponent", kNull},
        {"PlayerWeapons", "weaponBehaviors", kEmpty},
        {"PlayerWeapons", "WeaponMeshAnimationComponent", kNull},
        {"PlayerWeapons", "WeaponObjAnimationComponent", kNull},
        {"PlayerWeapons", "CurWeaponObjAnimationComponent", kNull},
        {"PlayerWeapons", "CameraAnimationComponent", kNull},
        {"PlayerWeapons", "ammoGuiObjInstance", kNull},
        {"PlayerWeapons", "myTransform", kNull},
        {"PlayerWeapons", "mainCamTransform", kNull},
        {"PlayerWeapons", "aSources", kEmpty},
        {"PlayerWeapons", "aSource", kNull},
        {"PlayerWeapons", "katana", false},
    });
}

// The defaults of WeaponBehavior are spread over seven tests by subject, this one and the six
// after it, so a failure already points to the area that changed. Put a new field's row in the
// group it belongs to. The flags here do not share one default: haveWeapon, dropWillDupe,
// PistolSprintAnim and verticalWeapon start false, the other three true, so copying a neighbouring
// row needs a second look.
TEST(WeaponDataModel, WeaponInventoryDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "haveWeapon", false},
        {"WeaponBehavior", "cycleSelect", true},
        {"WeaponBehavior", "droppable", true},
        {"WeaponBehavior", "addsToTotalWeaps", true},
        {"WeaponBehavior", "dropWillDupe", false},
        {"WeaponBehavior", "weaponDropObj", kNull},
        {"WeaponBehavior", "PistolSprintAnim", false},
        {"WeaponBehavior", "verticalWeapon", false},
    });
}

// The literal picks the JSON type: 10 is an integer, 100.0 a floating-point number, false a
// boolean. With semiAuto and burstFire both false, a new weapon keeps firing while the button is
// held. fireRate is the wait between shots in seconds, so a clip of 30 at 0.097 needs at least 29
// waits, 29 * 0.097 = 2.813 s, to run dry. secondpistol must start false, since a gun with it set
// fires without using up its clip. shootStartTime starts at -1.0, unlike the two fire times beside
// it, which start at 0.0.
TEST(WeaponDataModel, WeaponFiringDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "damage", 10},
        {"WeaponBehavior", "force", 200},
        {"WeaponBehavior", "range", 100.0},
        {"WeaponBehavior", "fireRate", 0.097},
        {"WeaponBehavior", "projectileCount", 1},
        {"WeaponBehavior", "shotSpread", 0.0},
        {"WeaponBehavior", "useRecoilIncrease", false},
        {"WeaponBehavior", "shotsBeforeRecoil", 4},
        {"WeaponBehavior", "aimDirRecoilIncrease", 2.0},
        {"WeaponBehavior", "bulletsJustFired", 0},
        {"WeaponBehavior", "semiAuto", false},
        {"WeaponBehavior", "burstFire", false},
        {"WeaponBehavior", "burstShots", 3},
        {"WeaponBehavior", "fireModeSelectable", false},
        {"WeaponBehavior", "burstAndAuto", false},
        {"WeaponBehavior", "silentShots", false},
        {"WeaponBehavior", "fireableUnderwater", true},
        {"WeaponBehavior", "canShoot", true},
        {"WeaponBehavior", "shootStartTime", -1.0},
        {"WeaponBehavior", "recoveryTimeAmt", 0.4},
        {"WeaponBehavior", "nextFireTime", 0.0},
        {"WeaponBehavior", "lastFireTime", 0.0},
        {"WeaponBehavior", "schedulingTime", 0.1},
        {"WeaponBehavior", "firingPauseMinimumTime", 0.05},
        {"WeaponBehavior", "fireSnd", kNull},
        {"WeaponBehavior", "meleeSnd", kNull},
        {"WeaponBehavior", "noammoSnd", kNull},
        {"WeaponBehavior", "fireVol", 0.9},
        {"WeaponBehavior", "firefx", kNull},
        {"WeaponBehavior", "otherfx", kNull},
        {"WeaponBehavior", "autoFireAsource1", kNull},
        {"WeaponBehavior", "autoFireAsource2", kNull},
        {"WeaponBehavior", "curAutofireAsource", false},
        {"WeaponBehavior", "useWeaponKick", true},
        {"WeaponBehavior", "fireAnimSpeed", 1.0},
        {"WeaponBehavior", "fireAnimFadeSpeed", 0.35},
        {"WeaponBehavior", "secondpistol", false},
        {"WeaponBehavior", "baseball", false},
        {"WeaponBehavior", "blockSound", kNull},
        {"WeaponBehavior", "minigun", kNull},
        {"WeaponBehavior", "rpg", kNull},
        {"WeaponBehavior", "meleeSwingDelay", 0.0},
        {"WeaponBehavior", "projectilePoolIndex", 0},
        {"WeaponBehavior", "unarmed", false},
    });
}

// These are the values before a weapon comes alive, when its counts are clamped. bulletsToReload
// shows it: the default of 50 is above the clip of 30, and the clamp brings it down to 30, which
// makes the reload fill the whole clip in one go; a value below the clip size, such as 1, loads
// shell by shell. The reserve of 150 is under maxAmmo, so it passes unchanged. Expecting 30 here
// would confuse the stored default with the clamped count. bulletsLeft and bulletsReloaded have no
// row, so a pass says nothing about them.
TEST(WeaponDataModel, WeaponAmmunitionAndSetUpDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "ammo", 150},
        {"WeaponBehavior", "maxAmmo", 999},
        {"WeaponBehavior", "bulletsPerClip", 30},
        {"WeaponBehavior", "bulletsToReload", 50},
        {"WeaponBehavior", "doReload", true},
        {"WeaponBehavior", "nonReloadWeapon", false},
        {"WeaponBehavior", "reloadTime", 1.75},
        {"WeaponBehavior", "reloadLastTime", 1.2},
        {"WeaponBehavior", "reloadAnimSpeed", 1.15},
        {"WeaponBehavior", "shellRldAnimSpeed", 0.7},
        {"WeaponBehavior", "reloadSnd", kNull},
        {"WeaponBehavior", "reloadLastSnd", kNull},
        {"WeaponBehavior", "secondweapon", kNull},
        {"WeaponBehavior", "readyTime", 0.6},
        {"WeaponBehavior", "offhandThrowReadyMod", 0.4},
        {"WeaponBehavior", "readyAnimSpeed", 1.0},
        {"WeaponBehavior", "readySnd", kNull},
        {"WeaponBehavior", "weaponMesh", kNull},
        {"WeaponBehavior", "AnimationComponent", kNull},
        {"WeaponBehavior", "WeaponAnimationComponent", kNull},
        {"WeaponBehavior", "CameraAnimationComponent", kNull},
        {"WeaponBehavior", "ammoGuiObj", kNull},
        {"WeaponBehavior", "AmmoText1", kNull},
        {"WeaponBehavior", "AmmoText2", kEmpty},
        {"WeaponBehavior", "shotOrigin", kNull},
        {"WeaponBehavior", "shotOriginDist", 0.5},
    });
}

// A braced list such as {0.0, 0.0, 0.0} becomes a JSON array of three numbers; nlohmann::json
// builds an object from braces just when each element is itself a pair that starts with a string.
// The target angles, the current angles and their velocity all start at zero, so a new weapon has
// no turn pending. sprintReloadState must start false because CheckForReload sets it when a reload
// starts, and the ammunition test reads it as proof of that.
TEST(WeaponDataModel, WeaponPoseRollAndKickDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "sprintState", false},
        {"WeaponBehavior", "sprintAnimState", false},
        {"WeaponBehavior", "hideAnimState", false},
        {"WeaponBehavior", "sprintReloadState", false},
        {"WeaponBehavior", "thirdpersonState", false},
        {"WeaponBehavior", "gunAnglesTarget", {0.0, 0.0, 0.0}},
        {"WeaponBehavior", "gunAngles", {0.0, 0.0, 0.0}},
        {"WeaponBehavior", "gunAngleVel", {0.0, 0.0, 0.0}},
        {"WeaponBehavior", "doWeaponRoll", true},
        {"WeaponBehavior", "rollRot", 0.0},
        {"WeaponBehavior", "rollVel", 0.0},
        {"WeaponBehavior", "weapRollAmt", 1.0},
        {"WeaponBehavior", "rollSmoothSpeed", 0.15},
        {"WeaponBehavior", "rollSwayAmt", 30.0},
        {"WeaponBehavior", "walkRollBob", 1.5},
        {"WeaponBehavior", "sprintRollBob", 3.5},
        {"WeaponBehavior", "zoomRollBob", 6.0},
        {"WeaponBehavior", "strafeRoll", 0.5},
        {"WeaponBehavior", "strafeSmoothed", 0.0},
        {"WeaponBehavior", "blockRoll", 30.0},
        {"WeaponBehavior", "backstabRoll", 30.0},
        {"WeaponBehavior", "kickUp", 7.0},
        {"WeaponBehavior", "kickSide", 2.0},
        {"WeaponBehavior", "useViewClimb", false},
        {"WeaponBehavior", "viewClimbUp", 1.0},
        {"WeaponBehavior", "viewClimbSide", 1.0},
        {"WeaponBehavior", "viewClimbRight", 0.75},
        {"WeaponBehavior", "viewKickIncrease", 1.75},
    });
}

// Signs matter in this table: the two kickBackAmt values and the unzoomed, zoomed and backstab X
// positions are negative, so losing a minus moves the weapon the other way. The backstab position
// has the same three numbers as the zoomed one, -0.07, 0.032 and 0.0, but they are separate
// fields: changing one default leaves the other as it was, and each needs its own row edited. The
// same goes for zoomFOV and zoomFOVDz, which are close but not equal, 55.0 and 53.0.
TEST(WeaponDataModel, WeaponMotionDataDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "weaponUnzoomXPosition", -0.02},
        {"WeaponBehavior", "weaponUnzoomYPosition", 0.0127},
        {"WeaponBehavior", "weaponUnzoomZPosition", 0.0},
        {"WeaponBehavior", "weaponZoomXPosition", -0.07},
        {"WeaponBehavior", "weaponZoomYPosition", 0.032},
        {"WeaponBehavior", "weaponZoomZPosition", 0.0},
        {"WeaponBehavior", "weaponBackstabXPosition", -0.07},
        {"WeaponBehavior", "weaponBackstabYPosition", 0.032},
        {"WeaponBehavior", "weaponBackstabZPosition", 0.0},
        {"WeaponBehavior", "weaponSprintXPosition", 0.075},
        {"WeaponBehavior", "weaponSprintYPosition", 0.0075},
        {"WeaponBehavior", "weaponSprintZPosition", 0.0},
        {"WeaponBehavior", "canZoom", true},
        {"WeaponBehavior", "canJumpZoom", false},
        {"WeaponBehavior", "zoomFOV", 55.0},
        {"WeaponBehavior", "zoomFOVDz", 53.0},
        {"WeaponBehavior", "zoomSensitivity", 0.3},
        {"WeaponBehavior", "pivotWhenZoomed", true},
        {"WeaponBehavior", "showAimingCrosshair", true},
        {"WeaponBehavior", "showZoomedCrosshair", false},
        {"WeaponBehavior", "verticalDZUpper", 31.0},
        {"WeaponBehavior", "verticalDZLower", 12.0},
        {"WeaponBehavior", "horizontalDZ", 48.0},
        {"WeaponBehavior", "swayAmountUnzoomed", 1.0},
        {"WeaponBehavior", "swayAmountZoomed", 1.0},
        {"WeaponBehavior", "idleSwayAmt", 1.0},
        {"WeaponBehavior", "swimIdleSwayAmt", 1.0},
        {"WeaponBehavior", "zoomIdleSwayAmt", 1.0},
        {"WeaponBehavior", "sprintBobAmountX", 1.0},
        {"WeaponBehavior", "sprintBobAmountY", 1.0},
        {"WeaponBehavior", "walkBobAmountX", 1.0},
        {"WeaponBehavior", "walkBobAmountY", 1.0},
        {"WeaponBehavior", "zBobWalk", 0.5},
        {"WeaponBehavior", "zBobSprint", 0.5},
        {"WeaponBehavior", "pivotBob", 2.0},
        {"WeaponBehavior", "pivotBobSpeed", 1.0},
        {"WeaponBehavior", "strafeSideUnzoom", 0.5},
        {"WeaponBehavior", "strafeSideZoom", 0.2},
        {"WeaponBehavior", "strafeSideSprint", 0.2},
        {"WeaponBehavior", "kickBackAmtUnzoom", -0.025},
        {"WeaponBehavior", "kickBackAmtZoom", -0.0175},
        {"WeaponBehavior", "zoomIsBlock", false},
        {"WeaponBehavior", "hitCancelsBlock", true},
        {"WeaponBehavior", "blockDefenseAmt", 0.5},
        {"WeaponBehavior", "blockCoverage", 0.45},
        {"WeaponBehavior", "onlyBlockMelee", false},
        {"WeaponBehavior", "shootFromBlock", false},
        {"WeaponBehavior", "slomoBackstab", true},
    });
}

// The length of a braced list is part of the expected value: shellScale has three components and
// smoothedColor four, so a row copied from one to the other does not fit. spawnShell, shadeWeapon
// and useLight start false even though the numbers beside them are already set, so a weapon that
// turns one on gets usable values without filling in the rest. sunLightObj also exists on
// PlayerWeapons, which is why a row needs the type name as well as the field name.
TEST(WeaponDataModel, WeaponEffectDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "muzzleFlash", kNull},
        {"WeaponBehavior", "muzzleFlashReduction", 6.5},
        {"WeaponBehavior", "muzzleLightObj", kNull},
        {"WeaponBehavior", "muzzleLightDelay", 0.1},
        {"WeaponBehavior", "muzzleLightReduction", 100.0},
        {"WeaponBehavior", "spawnShell", false},
        {"WeaponBehavior", "shellRBPoolIndex", 0},
        {"WeaponBehavior", "shell", kNull},
        {"WeaponBehavior", "shellEjectPosition", kNull},
        {"WeaponBehavior", "shellEjectPositionZoom", kNull},
        {"WeaponBehavior", "shellEjectPos", kNull},
        {"WeaponBehavior", "shellScale", {1.0, 1.0, 1.0}},
        {"WeaponBehavior", "shellEjectDelay", 0.0},
        {"WeaponBehavior", "shellForce", 0.2},
        {"WeaponBehavior", "shellUp", 0.75},
        {"WeaponBehavior", "shellSide", 1.0},
        {"WeaponBehavior", "shellForward", 0.1},
        {"WeaponBehavior", "shellRotateUp", 0.25},
        {"WeaponBehavior", "shellRotateSide", 0.25},
        {"WeaponBehavior", "shellDuration", 5},
        {"WeaponBehavior", "shadeWeapon", false},
        {"WeaponBehavior", "manualShadingMode", false},
        {"WeaponBehavior", "shaded", false},
        {"WeaponBehavior", "sunLightObj", kNull},
        {"WeaponBehavior", "ignoreMeshShading", kNull},
        {"WeaponBehavior", "meshRenderers", kEmpty},
        {"WeaponBehavior", "materialList", kEmpty},
        {"WeaponBehavior", "updateInterval", 0.25},
        {"WeaponBehavior", "smoothedColor", {1.0, 1.0, 1.0, 1.0}},
        {"WeaponBehavior", "useLight", false},
        {"WeaponBehavior", "lightBaseObj", kNull},
        {"WeaponBehavior", "flipLightFacing", false},
        {"WeaponBehavior", "useZoomSwitch", false},
        {"WeaponBehavior", "lightOn", false},
        {"WeaponBehavior", "lightConeMesh", kNull},
        {"WeaponBehavior", "spot", kNull},
        {"WeaponBehavior", "point", kNull},
    });
}

// pullTimer and releaseTimer start at the same 0.5 as pullTime and releaseTime, but they are
// fields of their own. Whoever changes the default of pullTime has to decide about pullTimer too,
// and update both rows if both move. offhandMeleeDelay, 0.15, is half of meleeAttackTime, 0.3, and
// nothing in this table ties the two together either.
TEST(WeaponDataModel, WeaponMeleeDrawAndLaunchDefaults) {
    ExpectDefaults({
        {"WeaponBehavior", "swingSide", false},
        {"WeaponBehavior", "offhandMeleeAttack", false},
        {"WeaponBehavior", "meleeAttackTime", 0.3},
        {"WeaponBehavior", "offhandMeleeDelay", 0.15},
        {"WeaponBehavior", "offhandMeleeRange", 1.5},
        {"WeaponBehavior", "offhandMeleeDamage", 100.0},
        {"WeaponBehavior", "allowDownwardMelee", true},
        {"WeaponBehavior", "meleeIfNoAmmo", false},
        {"WeaponBehavior", "meleeAnimSpeed", 1.0},
        {"WeaponBehavior", "fireOnRelease", false},
        {"WeaponBehavior", "pullTime", 0.5},
        {"WeaponBehavior", "pullTimer", 0.5},
        {"WeaponBehavior", "releaseTime", 0.5},
        {"WeaponBehavior", "releaseTimer", 0.5},
        {"WeaponBehavior", "maxHoldTime", 3.0},
        {"WeaponBehavior", "PullAnimSpeed", 1.0},
        {"WeaponBehavior", "pullSnd", kNull},
        {"WeaponBehavior", "doCamPullAnim1", false},
        {"WeaponBehavior", "CamPullAnim1speed", 1.0},
        {"WeaponBehavior", "doCamPullAnim2", false},
        {"WeaponBehavior", "CamPullAnim2speed", 1.0},
        {"WeaponBehavior", "doCamReleaseAnim1", false},
        {"WeaponBehavior", "CamReleaseAnim1speed", 1.0},
        {"WeaponBehavior", "doCamReleaseAnim2", false},
        {"WeaponBehavior", "CamReleaseAnim2speed", 1.0},
        {"WeaponBehavior", "projSpawnForward", 0.5},
        {"WeaponBehavior", "projectile", kNull},
        {"WeaponBehavior", "projBody", kNull},
        {"WeaponBehavior", "pullProjectileForce", false},
        {"WeaponBehavior", "minimumProjForce", 1.5},
        {"WeaponBehavior", "projRotUp", 0.0},
        {"WeaponBehavior", "projRotSide", 0.0},
        {"WeaponBehavior", "fuseTime", 2.0},
    });
}

// oldAmmo and oldAmmo2 start at a number no real count can have. The display writes its text when
// a count changes, and clamped counts are never below 0, so -512 differs from whatever the first
// gun holds; a start of 0 would look unchanged for an empty clip. fontScale is a share of the
// screen height: 0.032 * 720 = 23.04, the font size of 23 that the counter's layout test expects.
// showMags starts true and turns false for a held gun whose doReload is false.
TEST(WeaponDataModel, AmmoTextDefaults) {
    ExpectDefaults({
        {"AmmoText", "showMags", true},
        {"AmmoText", "oldAmmo", -512},
        {"AmmoText", "oldAmmo2", -512},
        {"AmmoText", "fontScale", 0.032},
        {"AmmoText", "guiTextComponent", kNull},
    });
}

// Operations that buttons, host messages, other components or the runner reach by name.
TEST(WeaponDataModel, OperationsAreReachableByName) {
    // Lookup by name needs the exact spelling, so odd names such as reloadddd and btn must stay as
    // they are; renaming a method still compiles and breaks its callers at run time. The weapon1
    // to weapon14 operations are listed one by one and do not follow maxWeapons, whose default is
    // 10. Methods called directly from C++ need no row: CheckForReload is used by the ammunition
    // tests and is absent here.
    const std::vector<game::test::OperationSignature> cases = {
        {"PlayerWeapons", "SelectWeapon", 3, true},
        {"PlayerWeapons", "DropWeapon", 1, false},
        {"PlayerWeapons", "UpdateTotalWeapons", 0, false},
        {"PlayerWeapons", "GiveAllWeaponsAndAmmo", 0, false},
        {"PlayerWeapons", "DisplayGrenadeSwitch", 0, true},
        {"PlayerWeapons", "ChickUnlock", 0, false},
        {"PlayerWeapons", "weapon1", 0, false},
        {"PlayerWeapons", "weapon2", 0, false},
        {"PlayerWeapons", "weapon3", 0, false},
        {"PlayerWeapons", "weapon4", 0, false},
        {"PlayerWeapons", "weapon5", 0, false},
        {"PlayerWeapons", "weapon6", 0, false},
        {"PlayerWeapons", "weapon7", 0, false},
        {"PlayerWeapons", "weapon8", 0, false},
        {"PlayerWeapons", "weapon9", 0, false},
        {"PlayerWeapons", "weapon10", 0, false},
        {"PlayerWeapons", "weapon11", 0, false},
        {"PlayerWeapons", "weapon12", 0, false},
        {"PlayerWeapons", "weapon13", 0, false},
        {"PlayerWeapons", "weapon14", 0, false},
        {"PlayerWeapons", "btn", 0, false},
        {"PlayerWeapons", "ShowVideo_CallBack", 1, false},
        {"PlayerWeapons", "ShowVideoBegin_CallBack", 0, false},
        {"PlayerWeapons", "UnlockAllBack", 0, false},
        {"PlayerWeapons", "UnlockGun", 1, false},
        {"WeaponBehavior", "Fire", 0, false},
        {"WeaponBehavior", "FireOneShot", 0, true},
        {"WeaponBehavior", "WeaponKick", 0, false},
        {"WeaponBehavior", "MuzzFlash", 0, false},
        {"WeaponBehavior", "SpawnShell", 0, true},
        {"WeaponBehavior", "Reload", 0, true},
        {"WeaponBehavior", "reloadddd", 0, false},
        {"WeaponBehavior", "InitializeWeapon", 0, false},
        {"WeaponBehavior", "delayrocket", 0, true},
    };
    // The table checks nothing by itself. Without this call the test would build the vector,
    // assert nothing and pass.
    game::test::ExpectSignatures(cases);
}

}  // namespace
