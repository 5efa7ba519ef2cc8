// game/weapons/PlayerWeapons.cpp
#include "game/weapons/PlayerWeapons.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

void PlayerWeapons::Describe(engine::TypeBuilder<PlayerWeapons>& t) {
    using W = PlayerWeapons;
    t.Name("PlayerWeapons")
        .Field("playerObj", &W::playerObj)
        .Field("cameraObj", &W::cameraObj)
        .Field("weaponOrder", &W::weaponOrder)
        .Field("grenadeOrder", &W::grenadeOrder)
        .Field("changesnd", &W::changesnd)
        .Field("waterMuzzleFlashColor", &W::waterMuzzleFlashColor)
        .Field("sunLightObj", &W::sunLightObj)
        .Field("shadeColor", &W::shadeColor)
        .Field("VideoButton", &W::VideoButton)
        .Field("button", &W::button)
        .Field("firstWeapon", &W::firstWeapon)
        .Field("maxWeapons", &W::maxWeapons)
        .Field("backupWeapon", &W::backupWeapon)
        .Field("grenadeWeapon", &W::grenadeWeapon)
        .Field("totalWeapons", &W::totalWeapons)
        .Field("currentWeapon", &W::currentWeapon)
        .Field("currentGrenade", &W::currentGrenade)
        .Field("prevWepToGrenIndex", &W::prevWepToGrenIndex)
        .Field("shellParentTime", &W::shellParentTime)
        .Field("shellDzParentTime", &W::shellDzParentTime)
        .Field("shellBtParentTime", &W::shellBtParentTime)
        .Field("InputComponent", &W::InputComponent)
        .Field("FPSWalkerComponent", &W::FPSWalkerComponent)
        .Field("FPSPlayerComponent", &W::FPSPlayerComponent)
        .Field("IronsightsComponent", &W::IronsightsComponent)
        .Field("CameraControlComponent", &W::CameraControlComponent)
        .Field("CurrentWeaponBehaviorComponent", &W::CurrentWeaponBehaviorComponent)
        .Field("GrenadeWeaponBehaviorComponent", &W::GrenadeWeaponBehaviorComponent)
        .Field("weaponBehaviors", &W::weaponBehaviors)
        .Field("WeaponMeshAnimationComponent", &W::WeaponMeshAnimationComponent)
        .Field("WeaponObjAnimationComponent", &W::WeaponObjAnimationComponent)
        .Field("CurWeaponObjAnimationComponent", &W::CurWeaponObjAnimationComponent)
        .Field("CameraAnimationComponent", &W::CameraAnimationComponent)
        .Field("ammoGuiObjInstance", &W::ammoGuiObjInstance)
        .Field("myTransform", &W::myTransform)
        .Field("mainCamTransform", &W::mainCamTransform)
        .Field("aSources", &W::aSources)
        .Field("aSource", &W::aSource)
        .Field("switching", &W::switching)
        .Field("switchTime", &W::switchTime)
        .Field("sprintSwitching", &W::sprintSwitching)
        .Field("sprintSwitchTime", &W::sprintSwitchTime)
        .Field("displayingGrenade", &W::displayingGrenade)
        .Field("grenDisplayTime", &W::grenDisplayTime)
        .Field("dropWeapon", &W::dropWeapon)
        .Field("deadDropped", &W::deadDropped)
        .Field("audioPaused", &W::audioPaused)
        .Field("pullGrenadeState", &W::pullGrenadeState)
        .Field("grenadeThrownState", &W::grenadeThrownState)
        .Field("offhandThrowActive", &W::offhandThrowActive)
        .Field("katana", &W::katana)
        .Op("SelectWeapon", &W::SelectWeapon)
        .Op("DropWeapon", &W::DropWeapon)
        .Op("UpdateTotalWeapons", &W::UpdateTotalWeapons)
        .Op("GiveAllWeaponsAndAmmo", &W::GiveAllWeaponsAndAmmo)
        .Op("DisplayGrenadeSwitch", &W::DisplayGrenadeSwitch)
        .Op("ChickUnlock", &W::ChickUnlock)
        .Op("weapon1", &W::weapon1)
        .Op("weapon2", &W::weapon2)
        .Op("weapon3", &W::weapon3)
        .Op("weapon4", &W::weapon4)
        .Op("weapon5", &W::weapon5)
        .Op("weapon6", &W::weapon6)
        .Op("weapon7", &W::weapon7)
        .Op("weapon8", &W::weapon8)
        .Op("weapon9", &W::weapon9)
        .Op("weapon10", &W::weapon10)
        .Op("weapon11", &W::weapon11)
        .Op("weapon12", &W::weapon12)
        .Op("weapon13", &W::weapon13)
        .Op("weapon14", &W::weapon14)
        .Op("btn", &W::btn)
        .Op("ShowVideo_CallBack", &W::ShowVideo_CallBack)
        .Op("ShowVideoBegin_CallBack", &W::ShowVideoBegin_CallBack)
        .Op("UnlockAllBack", &W::UnlockAllBack)
        .Op("UnlockGun", &W::UnlockGun);
}

void PlayerWeapons::Awake() {
    // Refreshes the panel locks, caches the player-side components, numbers the weapons, spawns
    // the ammunition display, picks the first grenade and raises the first owned weapon.
}

engine::Routine PlayerWeapons::SelectWeapon(int /*index*/, bool /*isOffhandThrow*/,
                                            bool /*endOffhandThrow*/) {
    // Lowers the held weapon, waits 0.2 s once the level is under way, then raises the chosen one.
    co_return;
}

void PlayerWeapons::DropWeapon(int /*weapon*/) {
    // Takes the weapon away, throws its pickup forward with a spin, and falls back to the backup
    // weapon or empty hands when nothing else is carried.
}

void PlayerWeapons::UpdateTotalWeapons() {
    // Counts the owned weapons from 1 upward that count toward the carrying limit.
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    // Marks every weapon owned and fills every reserve to its capacity.
}

engine::Routine PlayerWeapons::DisplayGrenadeSwitch() {
    // Holds the picked grenade for a second, then brings back the previous weapon.
    co_return;
}

void PlayerWeapons::ChickUnlock() {
    // Hides the lock overlay of each video slot the player has unlocked, shows the others.
}

void PlayerWeapons::weapon1() {
    // Selects empty hands.
}

void PlayerWeapons::weapon2() {
    // Selects weapon 1.
}

void PlayerWeapons::weapon3() {
    // Selects weapon 2.
}

void PlayerWeapons::weapon4() {
    // Selects weapon 3 when slot 0 is unlocked, else asks the host for a rewarded video.
}

void PlayerWeapons::weapon5() {
    // Selects weapon 4 when slot 1 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon6() {
    // Selects weapon 5 when slot 2 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon7() {
    // Selects weapon 6 when slot 3 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon8() {
    // Selects weapon 7 when slot 4 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon9() {
    // Selects weapon 8 when slot 5 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon10() {
    // Selects weapon 9 when slot 6 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon11() {
    // Selects weapons 10 and 11 in turn when slot 7 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon12() {
    // Raises the current grenade as an offhand throw when slot 8 is unlocked, else asks for a video.
}

void PlayerWeapons::weapon13() {
    // Selects weapon 15 (the minigun).
}

void PlayerWeapons::weapon14() {
    // Selects weapon 16 (the rocket launcher).
}

void PlayerWeapons::btn() {
    // A decorative panel button: does nothing.
}

void PlayerWeapons::ShowVideo_CallBack(std::string /*str*/) {
    // Unlocks the watched slot for good, hides its lock and selects its weapon.
}

void PlayerWeapons::ShowVideoBegin_CallBack() {
    // Unlocks slots 0 and 1 for good and selects weapon 3.
}

void PlayerWeapons::UnlockAllBack() {
    // Stores the unlock-all purchase, unlocks every slot and hides the unlock-all button.
}

void PlayerWeapons::UnlockGun(std::string /*i*/) {
    // Selects the weapon the host names.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::PlayerWeapons>();
namespace { const engine::Registration<weapons::PlayerWeapons> registration; }
