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
        .Unbuilt("Awake")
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
        .State("grenadeWeapon", &W::grenadeWeapon)
        .State("totalWeapons", &W::totalWeapons)
        .State("currentWeapon", &W::currentWeapon)
        .State("currentGrenade", &W::currentGrenade)
        .State("prevWepToGrenIndex", &W::prevWepToGrenIndex)
        .Field("shellParentTime", &W::shellParentTime)
        .Field("shellDzParentTime", &W::shellDzParentTime)
        .Field("shellBtParentTime", &W::shellBtParentTime)
        .State("InputComponent", &W::InputComponent)
        .State("FPSWalkerComponent", &W::FPSWalkerComponent)
        .State("FPSPlayerComponent", &W::FPSPlayerComponent)
        .State("IronsightsComponent", &W::IronsightsComponent)
        .State("CameraControlComponent", &W::CameraControlComponent)
        .State("CurrentWeaponBehaviorComponent", &W::CurrentWeaponBehaviorComponent)
        .State("GrenadeWeaponBehaviorComponent", &W::GrenadeWeaponBehaviorComponent)
        .State("weaponBehaviors", &W::weaponBehaviors)
        .State("WeaponMeshAnimationComponent", &W::WeaponMeshAnimationComponent)
        .State("WeaponObjAnimationComponent", &W::WeaponObjAnimationComponent)
        .State("CurWeaponObjAnimationComponent", &W::CurWeaponObjAnimationComponent)
        .State("CameraAnimationComponent", &W::CameraAnimationComponent)
        .State("ammoGuiObjInstance", &W::ammoGuiObjInstance)
        .State("myTransform", &W::myTransform)
        .State("mainCamTransform", &W::mainCamTransform)
        .State("aSources", &W::aSources)
        .State("aSource", &W::aSource)
        .State("switching", &W::switching)
        .State("switchTime", &W::switchTime)
        .State("sprintSwitching", &W::sprintSwitching)
        .State("sprintSwitchTime", &W::sprintSwitchTime)
        .State("displayingGrenade", &W::displayingGrenade)
        .State("grenDisplayTime", &W::grenDisplayTime)
        .State("dropWeapon", &W::dropWeapon)
        .State("deadDropped", &W::deadDropped)
        .State("audioPaused", &W::audioPaused)
        .State("pullGrenadeState", &W::pullGrenadeState)
        .State("grenadeThrownState", &W::grenadeThrownState)
        .State("offhandThrowActive", &W::offhandThrowActive)
        .State("katana", &W::katana)
        .Op("SelectWeapon", &W::SelectWeapon).Unbuilt()
        .Op("DropWeapon", &W::DropWeapon).Unbuilt()
        .Op("UpdateTotalWeapons", &W::UpdateTotalWeapons).Unbuilt()
        .Op("GiveAllWeaponsAndAmmo", &W::GiveAllWeaponsAndAmmo).Unbuilt()
        .Op("DisplayGrenadeSwitch", &W::DisplayGrenadeSwitch).Unbuilt()
        .Op("ChickUnlock", &W::ChickUnlock).Unbuilt()
        .Op("weapon1", &W::weapon1).Unbuilt()
        .Op("weapon2", &W::weapon2).Unbuilt()
        .Op("weapon3", &W::weapon3).Unbuilt()
        .Op("weapon4", &W::weapon4).Unbuilt()
        .Op("weapon5", &W::weapon5).Unbuilt()
        .Op("weapon6", &W::weapon6).Unbuilt()
        .Op("weapon7", &W::weapon7).Unbuilt()
        .Op("weapon8", &W::weapon8).Unbuilt()
        .Op("weapon9", &W::weapon9).Unbuilt()
        .Op("weapon10", &W::weapon10).Unbuilt()
        .Op("weapon11", &W::weapon11).Unbuilt()
        .Op("weapon12", &W::weapon12).Unbuilt()
        .Op("weapon13", &W::weapon13).Unbuilt()
        .Op("weapon14", &W::weapon14).Unbuilt()
        .Op("btn", &W::btn)
        .Op("ShowVideo_CallBack", &W::ShowVideo_CallBack).Unbuilt()
        .Op("ShowVideoBegin_CallBack", &W::ShowVideoBegin_CallBack).Unbuilt()
        .Op("UnlockAllBack", &W::UnlockAllBack).Unbuilt()
        .Op("UnlockGun", &W::UnlockGun).Unbuilt();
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
