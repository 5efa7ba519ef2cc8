// game/weapons/WeaponBehavior.cpp
#include "game/weapons/WeaponBehavior.h"

#include "engine/core/TypeBuilder.h"
#include "game/weapons/AmmoText.h"

namespace weapons {

void WeaponBehavior::WeaponRay::Describe(engine::StructBuilder<WeaponRay>& s) {
    s.Field("origin", &WeaponRay::origin).Field("direction", &WeaponRay::direction);
}

void WeaponBehavior::MaterialSlot::Describe(engine::StructBuilder<MaterialSlot>& s) {
    s.Field("renderer", &MaterialSlot::renderer).Field("index", &MaterialSlot::index);
}

void WeaponBehavior::Describe(engine::TypeBuilder<WeaponBehavior>& t) {
    using W = WeaponBehavior;
    t.Name("WeaponBehavior")
        .Unbuilt("Awake")
        .Unbuilt("HitObject")
        .Unbuilt("PlayerAltAutoFireSources")
        .Field("haveWeapon", &W::haveWeapon)
        .Field("cycleSelect", &W::cycleSelect)
        .Field("droppable", &W::droppable)
        .Field("addsToTotalWeaps", &W::addsToTotalWeaps)
        .State("weaponNumber", &W::weaponNumber)
        .State("dropWillDupe", &W::dropWillDupe)
        .Field("weaponDropObj", &W::weaponDropObj)
        .Field("PistolSprintAnim", &W::PistolSprintAnim)
        .Field("verticalWeapon", &W::verticalWeapon)
        .Field("damage", &W::damage)
        .State("damageAmt", &W::damageAmt)
        .Field("force", &W::force)
        .Field("range", &W::range)
        .Field("fireRate", &W::fireRate)
        .Field("projectileCount", &W::projectileCount)
        .State("hitCount", &W::hitCount)
        .Field("bulletMask", &W::bulletMask)
        .State("liquidMask", &W::liquidMask)
        .Field("shotSpread", &W::shotSpread)
        .State("shotSpreadAmt", &W::shotSpreadAmt)
        .Field("useRecoilIncrease", &W::useRecoilIncrease)
        .Field("shotsBeforeRecoil", &W::shotsBeforeRecoil)
        .Field("aimDirRecoilIncrease", &W::aimDirRecoilIncrease)
        .State("bulletsJustFired", &W::bulletsJustFired)
        .Field("semiAuto", &W::semiAuto)
        .State("semiState", &W::semiState)
        .Field("burstFire", &W::burstFire)
        .Field("burstShots", &W::burstShots)
        .State("burstState", &W::burstState)
        .State("burstShotsFired", &W::burstShotsFired)
        .State("burstHold", &W::burstHold)
        .Field("fireModeSelectable", &W::fireModeSelectable)
        .Field("burstAndAuto", &W::burstAndAuto)
        .State("fireModeState", &W::fireModeState)
        .Field("silentShots", &W::silentShots)
        .State("initialSilentShots", &W::initialSilentShots)
        .Field("fireableUnderwater", &W::fireableUnderwater)
        .State("waterFireState", &W::waterFireState)
        .State("cantFireState", &W::cantFireState)
        .State("canShoot", &W::canShoot)
        .State("shooting", &W::shooting)
        .State("shootStartTime", &W::shootStartTime)
        .State("recoveryTime", &W::recoveryTime)
        .State("recoveryTimeAmt", &W::recoveryTimeAmt)
        .State("nextFireTime", &W::nextFireTime)
        .State("lastFireTime", &W::lastFireTime)
        .Field("schedulingTime", &W::schedulingTime)
        .State("firingPauseMinimumTime", &W::firingPauseMinimumTime)
        .State("firePitch", &W::firePitch)
        .Field("fireSnd", &W::fireSnd)
        .Field("meleeSnd", &W::meleeSnd)
        .Field("noammoSnd", &W::noammoSnd)
        .Field("fireVol", &W::fireVol)
        .State("firefx", &W::firefx)
        .State("otherfx", &W::otherfx)
        .State("autoFireAsource1", &W::autoFireAsource1)
        .State("autoFireAsource2", &W::autoFireAsource2)
        .State("curAutofireAsource", &W::curAutofireAsource)
        .State("direction", &W::direction)
        .State("weaponLookDirection", &W::weaponLookDirection)
        .State("lookDirection", &W::lookDirection)
        .Field("useWeaponKick", &W::useWeaponKick)
        .Field("fireAnimSpeed", &W::fireAnimSpeed)
        .Field("fireAnimFadeSpeed", &W::fireAnimFadeSpeed)
        .Field("secondpistol", &W::secondpistol)
        .Field("baseball", &W::baseball)
        .Field("blockSound", &W::blockSound)
        .Field("minigun", &W::minigun)
        .Field("rpg", &W::rpg)
        .Field("unarmed", &W::unarmed)
        .Field("ammo", &W::ammo)
        .Field("maxAmmo", &W::maxAmmo)
        .Field("bulletsLeft", &W::bulletsLeft)
        .Field("bulletsPerClip", &W::bulletsPerClip)
        .Field("bulletsToReload", &W::bulletsToReload)
        .State("bulletsNeeded", &W::bulletsNeeded)
        .State("bulletsReloaded", &W::bulletsReloaded)
        .Field("doReload", &W::doReload)
        .Field("nonReloadWeapon", &W::nonReloadWeapon)
        .Field("reloadTime", &W::reloadTime)
        .State("reloadStartTime", &W::reloadStartTime)
        .State("reloadEndTime", &W::reloadEndTime)
        .Field("reloadLastTime", &W::reloadLastTime)
        .State("reloadLastStartTime", &W::reloadLastStartTime)
        .State("lastReload", &W::lastReload)
        .Field("reloadAnimSpeed", &W::reloadAnimSpeed)
        .Field("shellRldAnimSpeed", &W::shellRldAnimSpeed)
        .Field("reloadSnd", &W::reloadSnd)
        .Field("reloadLastSnd", &W::reloadLastSnd)
        .State("sprintReloadState", &W::sprintReloadState)
        .Field("secondweapon", &W::secondweapon)
        .Field("readyTime", &W::readyTime)
        .State("readyTimeAmt", &W::readyTimeAmt)
        .Field("offhandThrowReadyMod", &W::offhandThrowReadyMod)
        .Field("readyAnimSpeed", &W::readyAnimSpeed)
        .State("startTime", &W::startTime)
        .Field("readySnd", &W::readySnd)
        .State("isOffhandThrow", &W::isOffhandThrow)
        .Field("weaponMesh", &W::weaponMesh)
        .State("AnimationComponent", &W::AnimationComponent)
        .State("WeaponAnimationComponent", &W::WeaponAnimationComponent)
        .State("CameraAnimationComponent", &W::CameraAnimationComponent)
        .State("ammoGuiObj", &W::ammoGuiObj)
        .State("AmmoText1", &W::AmmoText1)
        .State("AmmoText2", &W::AmmoText2)
        .State("weaponMeshInitalPos", &W::weaponMeshInitalPos)
        .State("initialWeaponMeshScale", &W::initialWeaponMeshScale)
        .Field("shotOrigin", &W::shotOrigin)
        .Field("shotOriginDist", &W::shotOriginDist)
        .State("origin", &W::origin)
        .State("sprintState", &W::sprintState)
        .State("sprintAnimState", &W::sprintAnimState)
        .State("hideAnimState", &W::hideAnimState)
        .State("thirdpersonState", &W::thirdpersonState)
        .Field("gunAnglesTarget", &W::gunAnglesTarget)
        .State("gunAngles", &W::gunAngles)
        .State("gunAngleVel", &W::gunAngleVel)
        .State("horizontal", &W::horizontal)
        .State("vertical", &W::vertical)
        .State("weaponRay", &W::weaponRay)
        .Field("doWeaponRoll", &W::doWeaponRoll)
        .State("initialRollAngle", &W::initialRollAngle)
        .State("rollRot", &W::rollRot)
        .State("rollVel", &W::rollVel)
        .State("rollNeutralAngle", &W::rollNeutralAngle)
        .State("weapRollAmt", &W::weapRollAmt)
        .Field("rollSmoothSpeed", &W::rollSmoothSpeed)
        .State("rollSmoothSpeedAmt", &W::rollSmoothSpeedAmt)
        .Field("rollSwayAmt", &W::rollSwayAmt)
        .State("rollBobAmt", &W::rollBobAmt)
        .Field("walkRollBob", &W::walkRollBob)
        .Field("sprintRollBob", &W::sprintRollBob)
        .Field("zoomRollBob", &W::zoomRollBob)
        .Field("strafeRoll", &W::strafeRoll)
        .State("strafeSmoothed", &W::strafeSmoothed)
        .Field("blockRoll", &W::blockRoll)
        .Field("backstabRoll", &W::backstabRoll)
        .Field("kickUp", &W::kickUp)
        .Field("kickSide", &W::kickSide)
        .State("kickUpAmt", &W::kickUpAmt)
        .State("kickSideAmt", &W::kickSideAmt)
        .State("kickRotation", &W::kickRotation)
        .Field("useViewClimb", &W::useViewClimb)
        .Field("viewClimbUp", &W::viewClimbUp)
        .Field("viewClimbSide", &W::viewClimbSide)
        .Field("viewClimbRight", &W::viewClimbRight)
        .Field("viewKickIncrease", &W::viewKickIncrease)
        .Field("weaponUnzoomXPosition", &W::weaponUnzoomXPosition)
        .Field("weaponUnzoomYPosition", &W::weaponUnzoomYPosition)
        .Field("weaponUnzoomZPosition", &W::weaponUnzoomZPosition)
        .Field("weaponZoomXPosition", &W::weaponZoomXPosition)
        .Field("weaponZoomYPosition", &W::weaponZoomYPosition)
        .Field("weaponZoomZPosition", &W::weaponZoomZPosition)
        .Field("weaponBackstabXPosition", &W::weaponBackstabXPosition)
        .Field("weaponBackstabYPosition", &W::weaponBackstabYPosition)
        .Field("weaponBackstabZPosition", &W::weaponBackstabZPosition)
        .Field("weaponSprintXPosition", &W::weaponSprintXPosition)
        .Field("weaponSprintYPosition", &W::weaponSprintYPosition)
        .Field("weaponSprintZPosition", &W::weaponSprintZPosition)
        .Field("canZoom", &W::canZoom)
        .Field("canJumpZoom", &W::canJumpZoom)
        .Field("zoomFOV", &W::zoomFOV)
        .Field("zoomFOVDz", &W::zoomFOVDz)
        .Field("zoomSensitivity", &W::zoomSensitivity)
        .Field("pivotWhenZoomed", &W::pivotWhenZoomed)
        .Field("showAimingCrosshair", &W::showAimingCrosshair)
        .Field("showZoomedCrosshair", &W::showZoomedCrosshair)
        .Field("verticalDZUpper", &W::verticalDZUpper)
        .Field("verticalDZLower", &W::verticalDZLower)
        .Field("horizontalDZ", &W::horizontalDZ)
        .Field("swayAmountUnzoomed", &W::swayAmountUnzoomed)
        .Field("swayAmountZoomed", &W::swayAmountZoomed)
        .Field("idleSwayAmt", &W::idleSwayAmt)
        .Field("swimIdleSwayAmt", &W::swimIdleSwayAmt)
        .Field("zoomIdleSwayAmt", &W::zoomIdleSwayAmt)
        .Field("sprintBobAmountX", &W::sprintBobAmountX)
        .Field("sprintBobAmountY", &W::sprintBobAmountY)
        .Field("walkBobAmountX", &W::walkBobAmountX)
        .Field("walkBobAmountY", &W::walkBobAmountY)
        .Field("zBobWalk", &W::zBobWalk)
        .Field("zBobSprint", &W::zBobSprint)
        .Field("pivotBob", &W::pivotBob)
        .Field("pivotBobSpeed", &W::pivotBobSpeed)
        .Field("strafeSideUnzoom", &W::strafeSideUnzoom)
        .Field("strafeSideZoom", &W::strafeSideZoom)
        .Field("strafeSideSprint", &W::strafeSideSprint)
        .Field("kickBackAmtUnzoom", &W::kickBackAmtUnzoom)
        .Field("kickBackAmtZoom", &W::kickBackAmtZoom)
        .Field("zoomIsBlock", &W::zoomIsBlock)
        .Field("hitCancelsBlock", &W::hitCancelsBlock)
        .Field("blockDefenseAmt", &W::blockDefenseAmt)
        .Field("blockCoverage", &W::blockCoverage)
        .Field("onlyBlockMelee", &W::onlyBlockMelee)
        .Field("shootFromBlock", &W::shootFromBlock)
        .Field("slomoBackstab", &W::slomoBackstab)
        .Field("muzzleFlash", &W::muzzleFlash)
        .State("muzzleFlashColor", &W::muzzleFlashColor)
        .State("muzzleFlashReduction", &W::muzzleFlashReduction)
        .Field("muzzleLightObj", &W::muzzleLightObj)
        .Field("muzzleLightDelay", &W::muzzleLightDelay)
        .Field("muzzleLightReduction", &W::muzzleLightReduction)
        .Field("spawnShell", &W::spawnShell)
        .Field("shellRBPoolIndex", &W::shellRBPoolIndex)
        .State("shell", &W::shell)
        .Field("shellEjectPosition", &W::shellEjectPosition)
        .Field("shellEjectPositionZoom", &W::shellEjectPositionZoom)
        .State("shellEjectPos", &W::shellEjectPos)
        .State("shellEjectDirection", &W::shellEjectDirection)
        .Field("shellScale", &W::shellScale)
        .Field("shellEjectDelay", &W::shellEjectDelay)
        .Field("shellForce", &W::shellForce)
        .Field("shellUp", &W::shellUp)
        .Field("shellSide", &W::shellSide)
        .Field("shellForward", &W::shellForward)
        .Field("shellRotateUp", &W::shellRotateUp)
        .Field("shellRotateSide", &W::shellRotateSide)
        .Field("shellDuration", &W::shellDuration)
        .Field("shadeWeapon", &W::shadeWeapon)
        .Field("manualShadingMode", &W::manualShadingMode)
        .State("shaded", &W::shaded)
        .State("sunLightObj", &W::sunLightObj)
        .State("litPos", &W::litPos)
        .Field("ignoreMeshShading", &W::ignoreMeshShading)
        .State("meshRenderers", &W::meshRenderers)
        .State("materialList", &W::materialList)
        .Field("updateInterval", &W::updateInterval)
        .State("lastUpdate", &W::lastUpdate)
        .State("shadeColor", &W::shadeColor)
        .State("smoothedColor", &W::smoothedColor)
        .Field("useLight", &W::useLight)
        .Field("lightBaseObj", &W::lightBaseObj)
        .Field("flipLightFacing", &W::flipLightFacing)
        .Field("useZoomSwitch", &W::useZoomSwitch)
        .State("lightOn", &W::lightOn)
        .Field("lightConeMesh", &W::lightConeMesh)
        .Field("spot", &W::spot)
        .Field("point", &W::point)
        .Field("meleeSwingDelay", &W::meleeSwingDelay)
        .State("swingSide", &W::swingSide)
        .Field("offhandMeleeAttack", &W::offhandMeleeAttack)
        .Field("meleeAttackTime", &W::meleeAttackTime)
        .Field("offhandMeleeDelay", &W::offhandMeleeDelay)
        .Field("offhandMeleeRange", &W::offhandMeleeRange)
        .Field("offhandMeleeDamage", &W::offhandMeleeDamage)
        .Field("allowDownwardMelee", &W::allowDownwardMelee)
        .Field("meleeIfNoAmmo", &W::meleeIfNoAmmo)
        .State("meleeActive", &W::meleeActive)
        .State("meleeBlendState", &W::meleeBlendState)
        .State("lastMeleeTime", &W::lastMeleeTime)
        .Field("meleeAnimSpeed", &W::meleeAnimSpeed)
        .State("rangeAmt", &W::rangeAmt)
        .Field("fireOnRelease", &W::fireOnRelease)
        .State("fireOnReleaseState", &W::fireOnReleaseState)
        .State("doReleaseFire", &W::doReleaseFire)
        .Field("pullTime", &W::pullTime)
        .State("pullTimer", &W::pullTimer)
        .Field("releaseTime", &W::releaseTime)
        .State("releaseTimer", &W::releaseTimer)
        .Field("maxHoldTime", &W::maxHoldTime)
        .State("fireHoldTimer", &W::fireHoldTimer)
        .State("fireHoldMult", &W::fireHoldMult)
        .Field("pullBackAmt", &W::pullBackAmt)
        .State("pullAnimState", &W::pullAnimState)
        .State("releaseAnimState", &W::releaseAnimState)
        .Field("PullAnimSpeed", &W::PullAnimSpeed)
        .Field("pullSnd", &W::pullSnd)
        .Field("doCamPullAnim1", &W::doCamPullAnim1)
        .Field("CamPullAnim1speed", &W::CamPullAnim1speed)
        .Field("doCamPullAnim2", &W::doCamPullAnim2)
        .Field("CamPullAnim2speed", &W::CamPullAnim2speed)
        .Field("doCamReleaseAnim1", &W::doCamReleaseAnim1)
        .Field("CamReleaseAnim1speed", &W::CamReleaseAnim1speed)
        .Field("doCamReleaseAnim2", &W::doCamReleaseAnim2)
        .Field("CamReleaseAnim2speed", &W::CamReleaseAnim2speed)
        .Field("projectilePoolIndex", &W::projectilePoolIndex)
        .Field("projSpawnForward", &W::projSpawnForward)
        .State("projectile", &W::projectile)
        .State("projBody", &W::projBody)
        .Field("projectileForce", &W::projectileForce)
        .Field("pullProjectileForce", &W::pullProjectileForce)
        .Field("minimumProjForce", &W::minimumProjForce)
        .State("projectileForceAmt", &W::projectileForceAmt)
        .Field("projRotUp", &W::projRotUp)
        .Field("projRotSide", &W::projRotSide)
        .Field("fuseTime", &W::fuseTime)
        .Op("Fire", &W::Fire).Unbuilt()
        .Op("FireOneShot", &W::FireOneShot).Unbuilt()
        .Op("WeaponKick", &W::WeaponKick).Unbuilt()
        .Op("MuzzFlash", &W::MuzzFlash).Unbuilt()
        .Op("SpawnShell", &W::SpawnShell).Unbuilt()
        .Op("Reload", &W::Reload).Unbuilt()
        .Op("reloadddd", &W::reloadddd).Unbuilt()
        .Op("InitializeWeapon", &W::InitializeWeapon).Unbuilt()
        .Op("delayrocket", &W::delayrocket).Unbuilt();
}

void WeaponBehavior::Awake() {
    // Caches the player-side components and sound sources, remembers the mesh's pose, hides the
    // muzzle flash, clamps the ammunition counts and sets the clip speeds.
}

void WeaponBehavior::Fire() {
    // Lets a shot leave when the weapon is up, loaded, ready and due on the audio clock, then
    // plays its sound, starts the shot and shows the flash and shell.
}

engine::Routine WeaponBehavior::FireOneShot() {
    // Kicks the view, spends a bullet and casts one ray per pellet (or swings, or launches).
    co_return;
}

engine::Vec3 WeaponBehavior::SprayDirection() {
    // Spreads the weapon's forward by the spread of its stance, fire mode and burst length.
    return engine::Vec3(0.0f, 0.0f, 1.0f);
}

void WeaponBehavior::HitObject(const ShotHit& /*hit*/, engine::Vec3 /*directionArg*/,
                               bool /*isSecondCast*/) {
    // Pushes the body that was hit, damages enemies and breakables, and shows the impact.
}

void WeaponBehavior::PlayerAltAutoFireSources(double /*playTime*/) {
    // Schedules the shot sound on the next of the two firing sources so that shots overlap.
}

void WeaponBehavior::WeaponKick() {
    // Tips the camera up and sideways for one shot and adds the view climb of long bursts.
}

void WeaponBehavior::MuzzFlash() {
    // Shows the flash at a random roll and lights the muzzle light.
}

engine::Routine WeaponBehavior::SpawnShell() {
    // Ejects a pooled shell from the ejection point with a push and a spin.
    co_return;
}

engine::Routine WeaponBehavior::Reload() {
    // Fills the clip from the reserve after the reload time, or loads one shell per step.
    co_return;
}

bool WeaponBehavior::CheckForReload() {
    // Starts a reload when the clip is not full, the reserve has bullets and fire is not held.
    return false;
}

void WeaponBehavior::reloadddd() {
    // Plays the reload clip along with the first gun of the pair.
}

void WeaponBehavior::InitializeWeapon() {
    // Readies the weapon as it is raised: sound sources, ready delay, "Ready" clip and sound.
}

engine::Routine WeaponBehavior::delayrocket() {
    // Hides the launcher's rocket for a second after a launch.
    co_return;
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::WeaponBehavior>();
namespace { const engine::Registration<weapons::WeaponBehavior> registration; }
