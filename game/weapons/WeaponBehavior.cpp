// game/weapons/WeaponBehavior.cpp
#include "game/weapons/WeaponBehavior.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/common/Layers.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoText.h"
#include "game/weapons/PlayerWeapons.h"

namespace weapons {

// Lets the weaponRay member be registered as a structure, with its two parts under their own
// names.
void WeaponBehavior::WeaponRay::Describe(engine::StructBuilder<WeaponRay>& s) {
    s.Field("origin", &WeaponRay::origin).Field("direction", &WeaponRay::direction);
}

// A slot names one material as a renderer plus an index into that renderer's materials list; Awake
// creates them in that form.
void WeaponBehavior::MaterialSlot::Describe(engine::StructBuilder<MaterialSlot>& s) {
    s.Field("renderer", &MaterialSlot::renderer).Field("index", &MaterialSlot::index);
}

// Registers the members and the callable operations by name. The names are plain strings that
// nothing compares with the members, so spellings such as "weaponMeshInitalPos" and "reloadddd"
// have to be kept as they are wherever they are used. References such as InputComponent and
// muzzleRendererComponent are not listed, because CachePlayerSide and Awake look them up at run
// time.
void WeaponBehavior::Describe(engine::TypeBuilder<WeaponBehavior>& t) {
    using W = WeaponBehavior;
    // One chained call builds the whole table. A name paired with the wrong member of a suitable
    // type would still compile, so check both halves of an entry when adding or copying one.
    t.Name("WeaponBehavior")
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
        .Op("Fire", &W::Fire)
        .Op("FireOneShot", &W::FireOneShot)
        .Op("WeaponKick", &W::WeaponKick)
        .Op("MuzzFlash", &W::MuzzFlash)
        .Op("SpawnShell", &W::SpawnShell)
        .Op("Reload", &W::Reload)
        .Op("reloadddd", &W::reloadddd)
        .Op("InitializeWeapon", &W::InitializeWeapon)
        .Op("delayrocket", &W::delayrocket);
}

// Sets up the weapon once, in an order that matters: the player's references come first, since the
// display, the sounds and the shading all read them. Then come the mesh's renderers and the shot
// origin. Bare hands stop there; other weapons go on to ammunition, working copies of the tuned
// values and clip speeds. InitializeWeapon repeats only the parts that must be fresh at each
// raise.
void WeaponBehavior::Awake() {
    myTransform = transform();
    CachePlayerSide();
    // The mesh's place and scale are recorded before anything here moves it, as the pose to
    // measure later changes from. Both are local, so the holder's own movement does not enter.
    if (engine::GameObject* mesh = weaponMesh.get()) {
        weaponMeshInitalPos = mesh->transform().localPosition();
        initialWeaponMeshScale = mesh->transform().localScale();
    }

    // The ammunition display: the one the inventory spawned, else the one on the player's HUD.
    engine::GameObject* display = nullptr;
    // The inventory's instance is preferred; the search under the player runs only when there is
    // none.
    if (PlayerWeapons* inventory = PlayerWeaponsComponent.get()) display = inventory->ammoGuiObjInstance.get();
    if (display == nullptr && playerObj) {
        if (AmmoText* hud = playerObj->GetComponentInChildren<AmmoText>(true)) display = &hud->gameObject();
    }
    // With no display found, AmmoText1 is empty and the list stays empty, and UpdateAmmoDisplay
    // then skips both texts.
    ammoGuiObj = display;
    AmmoText1 = display != nullptr ? display->GetComponent<AmmoText>() : nullptr;
    AmmoText2.clear();
    if (display != nullptr) {
        // The order of this list counts: entry 1 is the second text that UpdateAmmoDisplay writes
        // and that is switched off just below.
        for (AmmoText* text : display->GetComponentsInChildren<AmmoText>(true)) AmmoText2.emplace_back(text);
    }
    // Only the components are disabled. UpdateAmmoDisplay goes on writing the counts into them, so
    // they are current if shown again.
    if (progress::FPSPlayer* player = FPSPlayerComponent.get(); player != nullptr && !player->showAmmo) {
        if (AmmoText* own = AmmoText1.get()) own->SetEnabled(false);
        if (AmmoText2.size() > 1 && AmmoText2[1]) AmmoText2[1]->SetEnabled(false);
    }

    // Needs the weaponObj found by CachePlayerSide; without one the sources stay empty and the
    // sound code has to skip them.
    TakeSoundSources();
    if (engine::AudioSource* source = firefx.get()) source->clip = fireSnd;

    // The weapon's materials take the inventory's shade colour in shadow.
    if (PlayerWeapons* inventory = PlayerWeaponsComponent.get()) {
        shadeColor = inventory->shadeColor;
        sunLightObj = inventory->sunLightObj;
    }
    // Emptied first, so that filling them again cannot leave a renderer or material listed twice.
    meshRenderers.clear();
    materialList.clear();
    if (engine::GameObject* mesh = weaponMesh.get()) {
        for (engine::Renderer* renderer : mesh->GetComponentsInChildren<engine::Renderer>(true)) {
            // The excluded renderer is kept out of both lists, so its materials get no slots
            // either.
            if (renderer == ignoreMeshShading.get()) continue;
            meshRenderers.emplace_back(renderer);
            // One slot per material: a renderer with two materials adds slots 0 and 1, both
            // pointing to the same renderer.
            for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
                materialList.push_back(MaterialSlot{engine::Ref<engine::Renderer>(renderer), static_cast<int>(i)});
            }
        }
    }

    // Where the shots are credited from; the flash's own roll is reset (the flash spins it).
    if (engine::Transform* flash = muzzleFlash.get()) {
        // Looked up even when shotOrigin is set, because the flash has to be switched off further
        // down in either case.
        muzzleRendererComponent = flash->gameObject().GetComponent<engine::Renderer>();
        if (!shotOrigin) {
            // Without a shotOrigin the point lies shotOriginDist in front of the flash: a flash at
            // (0, 1, 0) facing (0, 0, 1) with a distance of 0.5 gives (0, 1, 0.5). It is worked
            // out before the angles are reset, since the reset can turn the forward direction.
            origin = flash->position() + flash->forward() * shotOriginDist;
            flash->SetLocalEulerAngles(engine::Vec3(0.0f));
        }
    }
    // An assigned shotOrigin decides the point alone. With neither it nor a flash, origin keeps
    // the value it had.
    if (engine::Transform* from = shotOrigin.get()) origin = from->position();
    if (engine::GameObject* light = muzzleLightObj.get()) muzzleLightComponent = light->GetComponent<engine::Light>();

    // Bare hands have no clip, flash or recoil to prepare, so the clamps and working copies below
    // are not applied to them.
    if (unarmed) return;

    // A melee weapon starts with its clip count full, so that a clip size of 1 or more does not
    // look like an empty gun to the automatic reload.
    if (meleeSwingDelay != 0.0f) {
        bulletsLeft = bulletsPerClip;
    } else {
        if (engine::Renderer* flash = muzzleRendererComponent.get()) {
            // The flash and its light start dark, so neither shows before the first shot.
            flash->SetEnabled(false);
            // The colour is read from the first material, which is why an empty list has to be
            // ruled out.
            if (!flash->materials.empty()) muzzleFlashColor = flash->materials[0].GetColor("_TintColor");
        }
        if (engine::Light* light = muzzleLightComponent.get()) light->SetEnabled(false);
        // A scene value of 40 in a clip of 30 becomes 30. The inner max keeps the upper bound at 0
        // or more, because std::clamp is undefined when its upper bound is below the lower one.
        bulletsLeft = std::clamp(bulletsLeft, 0, std::max(bulletsPerClip, 0));
    }

    // The number of projectiles is tested first, so a semi-automatic weapon firing several gets 2,
    // not 3.5. Single-projectile weapons get 3.5 when semi-automatic and 6.5 otherwise.
    muzzleFlashReduction = projectileCount > 1 ? 2.0f : (semiAuto ? 3.5f : 6.5f);
    // The bullet mask with the water bit cleared and the other bits kept: if water were bit 4, a
    // mask of 10110 in binary would become 00110.
    liquidMask = engine::LayerMask{bulletMask.value & ~layers::MaskOf(layers::kWater).value};
    // A time before zero keeps the first fire-rate test from counting a shot that never happened:
    // at time 0 one second seems to have passed, more than a fireRate of 0.1.
    shootStartTime = -1.0f;
    // A working copy, so that changes during play leave the tuned shotSpread as it was set.
    shotSpreadAmt = shotSpread;
    // Starting on the target means there is no turn left to make on the first frame.
    gunAngles = gunAnglesTarget;
    // The mesh's own roll is kept as the base angle. It is read from the mesh, not from this
    // object, whose angles are set on the next line.
    if (engine::GameObject* mesh = weaponMesh.get()) initialRollAngle = mesh->transform().localEulerAngles().z;
    transform().SetLocalEulerAngles(gunAngles);

    // Clip speeds: the sprint poses play backwards into place; the mesh's clips at their speeds.
    if (engine::Animation* own = AnimationComponent.get()) {
        if (engine::AnimationState* sprint = own->GetState("RifleSprinting")) sprint->speed = -1.5f;
        // The pistol pose is set up only for weapons that use it; the rifle pose is set for either
        // kind if its clip exists.
        if (PistolSprintAnim) {
            if (engine::AnimationState* sprint = own->GetState("PistolSprinting")) sprint->speed = -1.5f;
        }
    }
    // These are starting speeds only. PlayMeshClip and the reload code write the same states
    // later, so the speeds here hold until a clip is first played through them.
    if (engine::Animation* mesh = WeaponAnimationComponent.get()) {
        if (engine::AnimationState* fire = mesh->GetState("Fire")) fire->speed = fireAnimSpeed;
        if (engine::AnimationState* ready = mesh->GetState("Ready")) ready->speed = readyAnimSpeed;
        if (engine::AnimationState* reload = mesh->GetState("Reload")) reload->speed = reloadAnimSpeed;
        if (bulletsToReload != bulletsPerClip) {
            // The same speed that UpdateAmmoDisplay uses when it returns a shell-by-shell weapon
            // to this clip after a broken-off reload.
            if (engine::AnimationState* neutral = mesh->GetState("Neutral")) neutral->speed = 1.5f;
        }
    }

    // Keeps the starting number of silent shots, as silentShots itself may change during play.
    initialSilentShots = silentShots;
    // The reserve never holds more than it can: level-start upgrades came before this clamp.
    ammo = std::clamp(ammo, 0, std::max(maxAmmo, 0));
    // A shell-by-shell weapon loads at least one shell a step, so every later step waits.
    bulletsToReload = bulletsPerClip >= 1 ? std::clamp(bulletsToReload, 1, bulletsPerClip)
                                          : std::max(bulletsToReload, 0);
    // Weapons with the pistol sprint pose get half the recovery time of the others.
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
}

// Finds the player's parts, the inventory, the camera and the animations for this weapon. Awake
// calls it once and InitializeWeapon calls it at each raise, so the references follow the weapon
// if it has come under another player. Most of them are overwritten even when the part is missing,
// so code using them has to test for empty references.
void WeaponBehavior::CachePlayerSide() {
    // The search starts from this weapon's own object, so the parts are those belonging to it and
    // not just those of some player in the scene.
    const player::PlayerParts parts = player::PlayerParts::Of(gameObject());
    playerObj = parts.playerObj;
    FPSPlayerComponent = parts.health;
    FPSWalkerComponent = parts.walker;
    IronsightsComponent = parts.sights;
    InputComponent = parts.input;
    MouseLookComponent = parts.mouseLook;
    WeaponEffectsComponent = parts.weaponEffects;
    WeaponPivotComponent = parts.weaponPivot;
    CameraControlComponent = parts.cameraControl;
    VisibleBodyComponent = parts.visibleBody;
    capsule = parts.capsule;
    // The inventory sits on the holder; a weapon outside a player's holder may still have one.
    PlayerWeaponsComponent = parts.inventory;
    weaponObj = parts.weaponObj;
    // A weapon with no holder among the player's parts takes its parent object as the holder.
    // Without a parent weaponObj stays empty, and TakeSoundSources then finds no sources.
    if (!weaponObj) {
        if (engine::Transform* holder = transform().parent()) weaponObj = holder->gameObject();
    }
    // Has to follow the holder fallback above, because it searches the object found there. An
    // inventory already given by the parts is kept.
    if (!PlayerWeaponsComponent && weaponObj) PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
    // The player's own camera comes first and the main camera is the substitute. The transform and
    // the animation are always taken from the same camera; with neither camera present both keep
    // their earlier values.
    if (engine::GameObject* camera = parts.cameraObj.get()) {
        mainCamTransform = camera->transform();
        CameraAnimationComponent = camera->GetComponent<engine::Animation>();
    } else if (engine::Camera* main = engine::Camera::main()) {
        mainCamTransform = main->transform();
        CameraAnimationComponent = main->gameObject().GetComponent<engine::Animation>();
    }
    // Two animations are kept apart: this one on the weapon object holds the sprint poses, the one
    // on the mesh holds the fire, ready and reload clips.
    AnimationComponent = gameObject().GetComponent<engine::Animation>();
    if (engine::GameObject* mesh = weaponMesh.get()) WeaponAnimationComponent = mesh->GetComponent<engine::Animation>();
}

// Hands out the holder's audio sources by position: the first for firing, the second for other
// sounds such as reloading, the third as the second automatic-fire source. The order of the
// components on the holder is therefore part of the set-up, and rearranging them swaps the sounds.
void WeaponBehavior::TakeSoundSources() {
    std::vector<engine::AudioSource*> sources;
    if (engine::GameObject* holder = weaponObj.get()) sources = holder->GetComponents<engine::AudioSource>();
    // A position past the end yields an empty reference instead of reading outside the list. With
    // two sources on the holder, firefx and otherfx are set and autoFireAsource2 is empty.
    auto at = [&sources](std::size_t i) {
        return i < sources.size() ? engine::Ref<engine::AudioSource>(sources[i]) : engine::Ref<engine::AudioSource>();
    };
    firefx = at(0);
    otherfx = at(1);
    // The same source as firefx, so a clip or volume set through one also applies to the other.
    autoFireAsource1 = at(0);
    autoFireAsource2 = at(2);
}

// The order of the steps is deliberate to keep. The aim ray is refreshed before the input is
// handled, and UpdateAmmoDisplay runs before the pose and fire steps, so those see whether a
// reload was started or broken off, or the weapon hidden, in this same frame. Moving it down would
// leave them one frame behind.
void WeaponBehavior::Update() {
    UpdateAimRay();
    UpdateShading();
    UpdateAmmoDisplay();
    SelectPose();
    HandleFireModeAndEmpty();
    UpdateSprintClip();
    HandleFireInput();
    HoldOrientation();
    UpdateWeaponLight();
}

// The roll is updated first, so HoldPlayerFlashlight runs with this frame's roll already applied.
void WeaponBehavior::LateUpdate() {
    UpdateRoll();
    HoldPlayerFlashlight();
}

}  // namespace weapons

// Instantiates the type information for the weapon in this file, and the static object below
// registers it at program start. Describe supplies the table for it.
template const engine::TypeInfo& engine::TypeOf<weapons::WeaponBehavior>();
namespace { const engine::Registration<weapons::WeaponBehavior> registration; }
