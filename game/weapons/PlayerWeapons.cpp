// game/weapons/PlayerWeapons.cpp
#include "game/weapons/PlayerWeapons.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/host/AndroidTool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {
namespace {

using engine::Prefs;

// The whole text as a decimal integer ("12", "-1"); none for anything else ("", "abc", " 1",
// "1x", a number beyond int).
std::optional<int> ParseWholeInt(std::string_view text) {
    // from_chars accepts a minus sign but no leading blank or plus, and reports overflow through
    // error. rest must reach end: for "1x" it stops at the x, so the text is refused.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// The clip player of an object, or null.
engine::Animation* AnimationOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
}

// The sprint pose clip a weapon is lowered and raised with.
const char* SprintClipOf(const WeaponBehavior& weapon) {
    return weapon.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
}

// Weapon number of each locked panel slot 0..7 (slot 7 alternates with the next number).
constexpr int kFirstSlotWeapon = 3;
// The slot whose button alternates weapons 10 and 11, and the slot of the grenade.
constexpr int kAlternatingSlot = 7;
constexpr int kGrenadeSlot = 8;

}  // namespace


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
        .Op("UnlockGun", &W::UnlockGun)
        .Op("AskUnlockAll", &W::AskUnlockAll);
}


// Null covers three cases alike: an index outside the list, an empty slot and an object without a
// WeaponBehavior. Callers need only this one test.
WeaponBehavior* PlayerWeapons::WeaponAt(int index) const {
    if (index < 0 || index >= static_cast<int>(weaponOrder.size())) return nullptr;
    engine::GameObject* object = weaponOrder[static_cast<std::size_t>(index)].get();
    return object != nullptr ? object->GetComponent<WeaponBehavior>() : nullptr;
}

// Goes by the weaponNumber stored in each weapon, which Awake sets to its list index; the first
// match wins.
engine::GameObject* PlayerWeapons::WeaponWithNumber(int number) const {
    for (const engine::Ref<engine::GameObject>& entry : weaponOrder) {
        engine::GameObject* object = entry.get();
        if (object == nullptr) continue;
        if (const auto* weapon = object->GetComponent<WeaponBehavior>(); weapon != nullptr && weapon->weaponNumber == number) {
            return object;
        }
    }
    return nullptr;
}

// The one way into SelectWeapon within this class. Neither index nor ownership is checked here:
// the routine does that, logs an index outside the list and quietly ignores other refusals.
void PlayerWeapons::StartSelect(int index, bool isOffhandThrow, bool endOffhandThrow) {
    StartRoutine("SelectWeapon", SelectWeapon(index, isOffhandThrow, endOffhandThrow));
}

// The test for cycling only. A weapon with cycleSelect off is passed over here and can be raised
// only as an offhand throw.
bool PlayerWeapons::Eligible(int index) const {
    const WeaponBehavior* weapon = WeaponAt(index);
    return weapon != nullptr && weapon->haveWeapon && weapon->cycleSelect;
}

// The order matters: the player's parts are collected first, then the weapons are numbered, then
// the grenade's number is read, and only then does the first switch start. That switch already
// uses the camera, the sights and the health found above.
void PlayerWeapons::Awake() {
    ChickUnlock();

    myTransform = transform();
    engine::GameObject* camera = cameraObj.get();
    // The camera is sought in three places: the assigned cameraObj, the main camera and, further
    // down, the one among the player's parts.
    if (camera == nullptr) {
        if (engine::Camera* main = engine::Camera::main()) camera = &main->gameObject();
    }
    if (camera != nullptr) mainCamTransform = camera->transform();
    firstWeapon = 1;
    parts_ = player::PlayerParts::Of(playerObj ? *playerObj : gameObject());
    if (!playerObj) playerObj = parts_.playerObj;
    InputComponent = parts_.input;
    FPSWalkerComponent = parts_.walker;
    FPSPlayerComponent = parts_.health;
    IronsightsComponent = parts_.sights;
    CameraControlComponent = parts_.cameraControl;
    if (!mainCamTransform && parts_.cameraObj) mainCamTransform = parts_.cameraObj->transform();

    // Set ahead of the first SelectWeapon, which treats this component as the outgoing weapon.
    if (WeaponBehavior* first = WeaponAt(firstWeapon)) CurrentWeaponBehaviorComponent = *first;

    weaponBehaviors.clear();
    // The argument true is needed because weapons that are not held are inactive objects.
    for (WeaponBehavior* weapon : gameObject().GetComponentsInChildren<WeaponBehavior>(true)) {
        weaponBehaviors.emplace_back(*weapon);
    }
    aSources.clear();
    // The order of the sources counts: aSources[1] is the weapon sound that Update pauses and
    // DropWeapon stops.
    for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>()) {
        aSources.emplace_back(*source);
    }
    if (engine::GameObject* player = playerObj.get()) {
        // The switch sound gets a source of its own on the player, so stopping or pausing
        // aSources[1] does not cut it off.
        auto& source = player->AddComponent<engine::AudioSource>();
        source.spatialBlend = 0.0f;
        source.playOnAwake = false;
        aSource = source;
    }

    if (progress::FPSPlayer* health = FPSPlayerComponent.get()) {
        if (const engine::GameObject* display = health->ammoGuiObj.get()) {
            ammoGuiObjInstance = world().Instantiate(*display, engine::Vec3(0.0f), transform().rotation());
        }
    }

    // From here on weaponNumber equals the index in weaponOrder, which lets a grenade's number be
    // passed to StartSelect. It must run before the grenade block below reads that number.
    for (std::size_t i = 0; i < weaponOrder.size(); ++i) {
        if (WeaponBehavior* weapon = WeaponAt(static_cast<int>(i))) weapon->weaponNumber = static_cast<int>(i);
    }

    // Without grenades the grenade inputs find nothing to pick (grenadeWeapon stays -1).
    currentGrenade = 0;
    grenadeWeapon = -1;
    GrenadeWeaponBehaviorComponent = {};
    if (!grenadeOrder.empty() && grenadeOrder.front()) {
        if (auto* grenade = grenadeOrder.front()->GetComponent<WeaponBehavior>()) {
            GrenadeWeaponBehaviorComponent = *grenade;
            grenadeWeapon = grenade->weaponNumber;
        }
    }

    // Weapon 1 if it is owned, otherwise 0, the empty hands, which need not be owned.
    const WeaponBehavior* first = WeaponAt(firstWeapon);
    StartSelect(first != nullptr && first->haveWeapon ? firstWeapon : 0, false, false);

    // The backup can be neither dropped on request nor counted, so totalWeapons is 0 when it is
    // all the player carries. Both flags must be set before the count below.
    if (WeaponBehavior* backup = WeaponAt(backupWeapon)) {
        backup->droppable = false;
        backup->addsToTotalWeaps = false;
    }
    UpdateTotalWeapons();

    // Only when the scene assigns no sun: the first active directional light found is taken.
    if (!sunLightObj) {
        for (engine::Light* light : world().FindObjectsOfType<engine::Light>()) {
            if (light->type == engine::LightType::Directional && light->gameObject().activeInHierarchy()) {
                sunLightObj = light->transform();
                break;
            }
        }
    }
}

// Handles a finished throw first, then the inputs, then the timers. The inputs therefore see
// switching and sprintSwitching as the previous frame's timer step left them.
void PlayerWeapons::Update() {
    const engine::Time& clock = world().time();
    const float now = clock.time();

    // 1. The offhand grenade has left the hand: back to the weapon held before it. The pull is
    // over first, as the switch refuses to start while a pull is in progress.
    if (grenadeThrownState) {
        pullGrenadeState = false;
        grenadeThrownState = false;
        offhandThrowActive = false;
        StartSelect(prevWepToGrenIndex, false, true);
    }

    // 2. The switching inputs, once the level is under way and nothing holds the weapon.
    const player::InputControl* input = InputComponent.get();
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const progress::FPSPlayer* health = FPSPlayerComponent.get();
    const WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
    // A dead player passes the shooting test below; otherwise a weapon still firing would hold
    // back the death drop in HandleSwitchInputs.
    const bool dead = health != nullptr && health->hitPoints < 1.0f;
    // InputComponent must be set, as HandleSwitchInputs dereferences it unchecked. A sprinting
    // player who is off the ground has to land, or stop sprinting, before switching.
    if (input != nullptr && clock.timeSinceLevelLoad() > 2.0f && clock.timeScale > 0.0f &&
        (walker == nullptr || walker->grounded || !walker->sprintActive) && !switching &&
        (current == nullptr || !current->shooting || dead) && (walker == nullptr || !walker->holdingObject)) {
        HandleSwitchInputs();
    }

    // 3. The timers.
    switching = switchTime + kSwitchSeconds > now;
    // The flag is raised when a grenade is selected and lowered only here. While it is up, neither
    // another grenade select nor an offhand pull can begin.
    if (grenDisplayTime + kGrenadeDisplaySeconds < now) displayingGrenade = false;
    sprintSwitching = sprintSwitchTime + kSprintSwitchSeconds > now;

    // 4. The weapon sound source pauses with the game.
    if (aSources.size() > 1) {
        if (engine::AudioSource* weaponSound = aSources[1].get()) {
            // audioPaused records that the pause was made here, so only a sound that was cut off
            // is started again; a source that was silent when the game stopped stays silent.
            if (clock.timeScale > 0.0f && audioPaused) {
                weaponSound->Play();
                audioPaused = false;
            } else if (clock.timeScale <= 0.0f && weaponSound->isPlaying() && !audioPaused) {
                weaponSound->Pause();
                audioPaused = true;
            }
        }
    }
}

// Called by Update only, with InputComponent known to be set. Grenades come first, as they are
// allowed during a sprint transition. Dropping comes before cycling, so the dropWeapon flag raised
// by a drop can be acted on in the same frame.
void PlayerWeapons::HandleSwitchInputs() {
    const player::InputControl& input = *InputComponent;
    const engine::Time& clock = world().time();

    // 2.1 Grenade select: the next owned grenade with ammunition, held for a moment.
    if (input.selectGrenPress && !displayingGrenade && !grenadeOrder.empty()) {
        const auto grenadeAt = [this](int k) -> WeaponBehavior* {
            if (k < 0 || k >= static_cast<int>(grenadeOrder.size()) || !grenadeOrder[static_cast<std::size_t>(k)]) {
                return nullptr;
            }
            return grenadeOrder[static_cast<std::size_t>(k)]->GetComponent<WeaponBehavior>();
        };
        const auto ready = [](const WeaponBehavior* g) { return g != nullptr && g->haveWeapon && g->ammo >= 1; };
        // Looks one step ahead. With three grenades and currentGrenade 0, an empty grenade 1
        // leaves the choice at 0; from the last one, 2, the step leads back to 0 if that is ready.
        if (currentGrenade + 1 < static_cast<int>(grenadeOrder.size())) {
            if (ready(grenadeAt(currentGrenade + 1))) ++currentGrenade;
        } else if (ready(grenadeAt(0))) {
            currentGrenade = 0;
        }
        WeaponBehavior* grenade = grenadeAt(currentGrenade);
        // Follows currentGrenade even when that grenade is not ready, whereas grenadeWeapon
        // changes only for a ready one. The offhand throw below therefore tests the ammunition
        // itself.
        GrenadeWeaponBehaviorComponent = grenade != nullptr ? engine::Ref<WeaponBehavior>(*grenade) : engine::Ref<WeaponBehavior>();
        if (ready(grenade)) {
            grenadeWeapon = grenade->weaponNumber;
            // Saved before the switch starts, because SelectWeapon overwrites currentWeapon.
            // DisplayGrenadeSwitch needs the old number to go back.
            prevWepToGrenIndex = currentWeapon;
            // Raised before StartSelect, which leaves out the switch sound while a grenade is
            // displayed.
            displayingGrenade = true;
            grenDisplayTime = clock.time();
            StartSelect(grenadeWeapon, true, false);
            StartRoutine("DisplayGrenadeSwitch", DisplayGrenadeSwitch());
        }
    }

    // 2.2 The offhand grenade: raised for the throw; the grenade weapon throws on release.
    const WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get();
    if (grenadeWeapon >= 0 && grenadeWeapon != currentWeapon && grenade != nullptr && grenade->ammo >= 1 &&
        !displayingGrenade && input.grenadeHold && !pullGrenadeState) {
        // Raised before the switch, so that SelectWeapon plays no switch sound for the throw.
        offhandThrowActive = true;
        prevWepToGrenIndex = currentWeapon;
        StartSelect(grenadeWeapon, true, false);
        // Raised only after the switch has been started: SelectWeapon refuses while a pull is in
        // progress. Update lowers it again once grenadeThrownState is set.
        pullGrenadeState = true;
        grenadeThrownState = false;
    }

    // A weapon moving into or out of its sprint pose blocks dropping, cycling and the number keys,
    // but not the grenades above.
    if (sprintSwitching) return;

    // 2.3 Drop and the death drop.
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool sprinting = walker != nullptr && walker->sprintActive;
    // Empty hands cannot be dropped, and nothing is dropped in the middle of a grenade pull or
    // while sprinting.
    if ((input.dropPress || input.xboxDpadDownPress) && currentWeapon != 0 && !pullGrenadeState && !sprinting) {
        if (const WeaponBehavior* current = WeaponAt(currentWeapon); current != nullptr && current->droppable &&
                                                                     !current->dropWillDupe) {
            DropWeapon(currentWeapon);
        }
    }
    // Runs once per death, guarded by deadDropped, and needs no key press.
    if (const progress::FPSPlayer* health = FPSPlayerComponent.get(); health != nullptr && health->hitPoints < 1.0f &&
                                                                      !deadDropped) {
        if (WeaponBehavior* current = WeaponAt(currentWeapon)) {
            // Lifts the restriction even from the backup weapon, which Awake made undroppable.
            current->droppable = true;
            if (engine::Transform* flash = current->muzzleFlash.get()) {
                if (auto* renderer = flash->gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
            }
        }
        // Must be set before the call: DropWeapon reads it to choose the shorter throw and to end
        // with empty hands.
        deadDropped = true;
        DropWeapon(currentWeapon);
    }

    const player::CameraControl* control = CameraControlComponent.get();
    // Third person blocks cycling only; the number keys below still work.
    if ((control == nullptr || !control->thirdPersonActive) && clock.timeScale > 0.0f) CycleWeapons();
    HandleNumberKeys();
}

void PlayerWeapons::CycleWeapons() {
    const player::InputControl& input = *InputComponent;
    const int last = static_cast<int>(weaponOrder.size()) - 1;
    if (last < 0) return;

    // With indexes 0 to 4, weapon 1 held and only 1, 3 and 4 eligible, the first loop rejects 1
    // and 0, and the second starts at 4 and takes it.
    if (input.mouseWheel < 0.0f || input.selectPrevPress || input.xboxDpadLeftPress) {
        // Downward from the held weapon, then once more from the top.
        const auto accept = [this](int i) { return Eligible(i) && i != currentWeapon; };
        int found = -1;
        // min keeps the start inside the list should currentWeapon lie beyond its end.
        for (int i = std::min(currentWeapon, last); i >= 0 && found < 0; --i) {
            if (accept(i)) found = i;
        }
        for (int i = last; i >= 0 && found < 0; --i) {
            if (accept(i)) found = i;
        }
        if (found >= 0) StartSelect(found, false, false);
    }

    // A pending drop acts like a press of the next key, as long as a counted weapon is left.
    // SelectWeapon lowers dropWeapon, which ends the request.
    if (input.mouseWheel > 0.0f || input.selectNextPress || input.xboxDpadRightPress ||
        (dropWeapon && totalWeapons != 0)) {
        // Upward from the held weapon, then from the bottom; after a drop never the backup.
        const auto accept = [this](int i) {
            // The dropped weapon needs no test of its own: DropWeapon has cleared its haveWeapon,
            // so Eligible turns it down.
            return Eligible(i) && i != currentWeapon && (!dropWeapon || i != backupWeapon);
        };
        int found = -1;
        if (currentWeapon < last) {
            for (int i = std::max(currentWeapon, 0); i <= last && found < 0; ++i) {
                if (accept(i)) found = i;
            }
        }
        // Stopping short of last loses nothing: either the loop above has just tried that index or
        // it is the held weapon. With last 4, weapon 3 held and only 1 and 3 eligible, the scan
        // tries 3, 4, 0 and takes 1.
        for (int i = 0; i < last && found < 0; ++i) {
            if (accept(i)) found = i;
        }
        if (found >= 0) StartSelect(found, false, false);
    }
}

void PlayerWeapons::HandleNumberKeys() {
    const player::InputControl& input = *InputComponent;
    // The position in this array is the weapon number: holster gives 0, the first weapon key 1,
    // and so on up to 9.
    const bool keys[] = {input.holsterPress,     input.selectWeap1Press, input.selectWeap2Press,
                         input.selectWeap3Press, input.selectWeap4Press, input.selectWeap5Press,
                         input.selectWeap6Press, input.selectWeap7Press, input.selectWeap8Press,
                         input.selectWeap9Press};
    const int last = static_cast<int>(weaponOrder.size()) - 1;
    for (int n = 0; n < 10; ++n) {
        if (!keys[n]) continue;
        if (n > last) continue;  // a key beyond the list is not a press
        // With several keys down the lowest number wins. The key of the held weapon starts no
        // switch, yet still ends the scan.
        if (n != currentWeapon) StartSelect(n, false, false);
        return;
    }
}

void PlayerWeapons::LateUpdate() {
    // Done in LateUpdate to pick up the position the camera was given during the frame's updates.
    // Only the position is followed here, not the rotation.
    if (engine::Transform* camera = mainCamTransform.get()) transform().SetPosition(camera->position());
}

// Carries out one switch. Steps 1 to 8 check the request and lower the held weapon at once; step 9
// may wait; step 10 swaps the weapons. Until then currentWeapon and CurrentWeaponBehaviorComponent
// still name the outgoing weapon. isOffhandThrow admits weapons that are not selectable by
// cycling, and endOffhandThrow marks the return from a throw or a grenade display.
engine::Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    const int count = static_cast<int>(weaponOrder.size());
    if (index < 0 || index >= count) {
        engine::Log::Warningf("PlayerWeapons: weapon number {} is outside the weapon list (0..{}); ignored", index,
                              count - 1);
        co_return;
    }
    const engine::Time& clock = world().time();

    // 1. The clip players of the held weapon.
    CameraAnimationComponent = {};
    if (engine::Transform* camera = mainCamTransform.get()) {
        if (auto* animation = AnimationOf(&camera->gameObject())) CameraAnimationComponent = *animation;
    }
    WeaponBehavior* outgoing = CurrentWeaponBehaviorComponent.get();
    // Each reference is emptied before it is looked up, so a weapon without a clip player does not
    // inherit the previous weapon's. The mesh and the weapon object have separate players.
    WeaponMeshAnimationComponent = {};
    if (outgoing != nullptr) {
        if (auto* animation = AnimationOf(outgoing->weaponMesh.get())) WeaponMeshAnimationComponent = *animation;
    }
    WeaponObjAnimationComponent = {};
    if (currentWeapon >= 0 && currentWeapon < count) {
        if (auto* animation = AnimationOf(weaponOrder[static_cast<std::size_t>(currentWeapon)].get())) {
            WeaponObjAnimationComponent = *animation;
        }
    }
    // Lowered ahead of the refusals below, so a refused switch also uses up the request left by a
    // drop.
    dropWeapon = false;

    // 2. Refused: a weapon not owned (empty hands excepted), one that is not selectable outside
    // an offhand throw, while the walker hides the weapon or an offhand grenade is being pulled.
    WeaponBehavior* incoming = WeaponAt(index);
    player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // A refusal leaves the held weapon as it was. Empty hands are excused from ownership only:
    // they still need cycleSelect outside an offhand throw.
    if (incoming == nullptr || (!incoming->haveWeapon && index != 0) || (!incoming->cycleSelect && !isOffhandThrow) ||
        (walker != nullptr && walker->hideWeapon) || pullGrenadeState) {
        co_return;
    }

    // 3. Any weapon but empty hands takes the hands' slot out of the inventory.
    if (index != 0) {
        // Eligible then turns the hands down, so cycling passes over them, while choosing index 0
        // directly still works through the exception in step 2.
        if (WeaponBehavior* hands = WeaponAt(0)) hands->haveWeapon = false;
    }

    // 4. The sights come down; the outgoing weapon's light goes off.
    if (progress::FPSPlayer* health = FPSPlayerComponent.get()) health->zoomed = false;
    if (outgoing != nullptr && outgoing->useLight) {
        if (engine::Renderer* cone = outgoing->lightConeMesh.get()) cone->SetEnabled(false);
        if (engine::Light* spot = outgoing->spot.get()) spot->SetEnabled(false);
        if (engine::Light* point = outgoing->point.get()) point->SetEnabled(false);
    }

    // 5. A shell-by-shell reload cut short returns the model to its rest pose.
    player::Ironsights* sights = IronsightsComponent.get();
    engine::Animation* meshClips = WeaponMeshAnimationComponent.get();
    // A weapon that loads its whole clip at once has the two counts equal and skips this.
    // sights->reloading must still be standing, so the step comes before step 6 clears it.
    if (outgoing != nullptr && outgoing->bulletsPerClip != outgoing->bulletsToReload && meshClips != nullptr &&
        meshClips->HasClip("Neutral") && sights != nullptr && sights->reloading) {
        if (engine::AnimationState* neutral = meshClips->GetState("Neutral")) neutral->speed = 1.5f;
        meshClips->Play("Neutral", engine::PlayMode::StopSameLayer);
        outgoing->bulletsReloaded = 0;
    }

    // 6. The reload ends with the switch.
    if (sights != nullptr) sights->reloading = false;
    // Keeps the reload from running on for a weapon that is being put away.
    if (outgoing != nullptr) outgoing->StopRoutine("Reload");
    // Update derives switching from this stamp, so the inputs are held off for kSwitchSeconds.
    switchTime = clock.time();

    // 7. The switch sound and the camera's dip, once the level has been running for a second.
    if (clock.timeSinceLevelLoad() > 1.0f) {
        // Grenade switches stay silent; the camera dip below is played for them all the same.
        if (!offhandThrowActive && !displayingGrenade) {
            if (engine::AudioSource* source = aSource.get()) source->PlayOneShot(changesnd, 1.0f);
        }
        if (engine::Animation* cameraClips = CameraAnimationComponent.get()) {
            if (engine::AnimationState* dip = cameraClips->GetState("CameraSwitch")) dip->speed = 1.0f;
            // Rewound first, so that a second switch in quick succession shows the whole dip
            // again.
            cameraClips->Rewind("CameraSwitch");
            cameraClips->CrossFade("CameraSwitch", 0.1f);
        }
    }

    // 8. Lower the outgoing weapon with its sprint pose (already lowered while running).
    const bool running = walker != nullptr && (walker->canRun || walker->proneMove);
    if (outgoing != nullptr) {
        if (engine::Animation* objectClips = WeaponObjAnimationComponent.get()) {
            if (engine::AnimationState* pose = objectClips->GetState(SprintClipOf(*outgoing))) {
                // Normalized time 1 is the end of the clip, the lowered pose. A runner's weapon is
                // already there, so the clip is set to its end; otherwise it plays from 0 at 1.5
                // times its speed.
                if (running) {
                    pose->SetNormalizedTime(1.0f);
                } else {
                    pose->SetNormalizedTime(0.0f);
                    pose->speed = 1.5f;
                    objectClips->CrossFade(pose->name, 0.00025f);
                }
            }
        }
    }

    // 9. Once the level is under way the weapon drops out of view before the next comes up.
    if (clock.timeSinceLevelLoad() > 2.0f) {
        // A vertical weapon is moved by -1.2 instead of -0.4. An offhand throw uses the smaller
        // value for any weapon.
        const bool vertical = outgoing != nullptr && outgoing->verticalWeapon && !isOffhandThrow;
        if (sights != nullptr) sights->switchMove = vertical ? -1.2f : -0.4f;
        // During the first two seconds of a level there is no wait, so the starting weapon comes
        // up at once. Neither outgoing nor incoming is used after this point; the loop below looks
        // up each weapon afresh.
        co_await engine::WaitSeconds(0.2f);
        // The wait spans frames: read the player's parts again.
        sights = IronsightsComponent.get();
        walker = FPSWalkerComponent.get();
    }
    // Asked again because the player may have started or stopped running during the wait.
    const bool runningNow = walker != nullptr && (walker->canRun || walker->proneMove);

    // 10. The chosen weapon comes up; every other one is put away lowered.
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i) {
        // Walking the whole list puts away each weapon other than the chosen one, so the result
        // does not depend on which was held before.
        engine::GameObject* object = weaponOrder[static_cast<std::size_t>(i)].get();
        if (object == nullptr) continue;
        WeaponBehavior* weapon = object->GetComponent<WeaponBehavior>();
        engine::Animation* clips = AnimationOf(object);
        CurWeaponObjAnimationComponent = clips != nullptr ? engine::Ref<engine::Animation>(*clips) : engine::Ref<engine::Animation>();
        engine::AnimationState* pose =
            clips != nullptr && weapon != nullptr ? clips->GetState(SprintClipOf(*weapon)) : nullptr;
        if (i == index && weapon != nullptr) {
            // The sights, the health component and the camera control are pointed at the new
            // weapon before it is activated and initialised.
            if (sights != nullptr) {
                sights->gun = object->transform();
                sights->gunObj = *object;
                sights->WeaponBehaviorComponent = *weapon;
            }
            if (progress::FPSPlayer* health = FPSPlayerComponent.get()) health->WeaponBehaviorComponent = *weapon;
            if (player::CameraControl* control = CameraControlComponent.get()) control->gun = *object;
            CurrentWeaponBehaviorComponent = *weapon;
            object->SetActive(true);
            // Set before InitializeWeapon runs. Putting switchTime back by 0.5 s ends the
            // switching state half a second sooner than a stamp of the current time would.
            if (endOffhandThrow) {
                weapon->isOffhandThrow = true;
                switchTime = clock.time() - 0.5f;
            }
            weapon->InitializeWeapon();
            // The only place in this class that writes currentWeapon. A switch that was refused or
            // is still waiting therefore leaves the old number standing.
            currentWeapon = index;
            const engine::Vec3 local = object->transform().localPosition();
            // Centred sideways and in depth, and 0.3 below its present local height.
            object->transform().SetLocalPosition(engine::Vec3(0.0f, local.y - 0.3f, 0.0f));
            // Takes back the offset that step 9 gave the sights.
            if (clock.timeSinceLevelLoad() > 2.0f && sights != nullptr) sights->switchMove = 0.0f;
            if (pose != nullptr) {
                // Starts from the lowered end of the sprint clip. At speed -1.5 the clip runs
                // backwards and raises the weapon; for a running player +1.5 holds it at the end,
                // lowered.
                pose->SetNormalizedTime(1.0f);
                pose->speed = runningNow ? 1.5f : -1.5f;
                clips->CrossFade(pose->name, 0.00025f);
            }
        } else {
            // Parked at this object's own position with the clip at its end, so the weapon is
            // already lowered when it is next chosen.
            object->transform().SetPosition(transform().position());
            if (pose != nullptr) pose->SetNormalizedTime(1.0f);
            if (weapon != nullptr) weapon->sprintState = true;
            object->SetActive(false);
        }
    }
}

// Takes the weapon out of the inventory, throws its pickup and settles what is held next. Whether
// the weapon may be dropped is for the caller to test: droppable is not read here. The weapon
// object itself is hidden later, by the switch that follows.
void PlayerWeapons::DropWeapon(int weapon) {
    WeaponBehavior* dropped = WeaponAt(weapon);
    if (dropped == nullptr) {
        engine::Log::Warningf("PlayerWeapons: no weapon number {} to drop; ignored", weapon);
        return;
    }

    // 1. Out of the inventory; its sounds stop.
    dropped->haveWeapon = false;
    if (aSources.size() > 1) {
        if (engine::AudioSource* weaponSound = aSources[1].get()) weaponSound->Stop();
    }

    // 2. How hard it is thrown: further when walking forward, a short toss after death.
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const float forwardInput = walker != nullptr ? walker->inputY : 0.0f;
    float impulse = 4.0f;
    // Alive, the impulse is 8 walking forward, 4 without forward or backward input and 2 walking
    // backward. After death it is 4 with forward input and 2 otherwise.
    if (deadDropped) {
        impulse = forwardInput > 0.0f ? 4.0f : 2.0f;
    } else if (forwardInput > 0.0f) {
        impulse = 8.0f;
    } else if (forwardInput < 0.0f) {
        impulse = 2.0f;
    }

    // 3. The next-weapon scan moves on from a dropped weapon (not from the backup or the hands).
    if ((currentWeapon != backupWeapon || deadDropped) && currentWeapon != 0) dropWeapon = true;
    // Counted after haveWeapon was cleared, so the dropped weapon no longer counts. Step 5 and
    // CycleWeapons both depend on the new total.
    UpdateTotalWeapons();

    // 4. The pickup it leaves, thrown ahead of the player with a tumble.
    if (const engine::GameObject* pickup = dropped->weaponDropObj.get()) {
        const engine::Transform* camera = mainCamTransform.get();
        const engine::GameObject* player = playerObj.get();
        const engine::Vec3 forward = player != nullptr ? player->transform().forward() : transform().forward();
        const engine::Vec3 from = camera != nullptr ? camera->position() : transform().position();
        const engine::Quat facing = camera != nullptr ? camera->rotation() : transform().rotation();
        // Starts 0.25 ahead of the camera and 0.25 below it: with the camera at height 1.8 the
        // pickup appears at 1.55.
        engine::GameObject& copy =
            world().Instantiate(*pickup, from + forward * 0.25f + engine::Vec3(0.0f, 1.0f, 0.0f) * -0.25f, facing);
        if (auto* body = copy.GetComponent<engine::Rigidbody>()) {
            engine::Random& random = world().random();
            // The push follows the player's forward direction in world space, while the torques
            // turn about the pickup's own axes. Two independent coin tosses give the sign of each
            // 7, so there are four different tumbles.
            body->AddForce(forward * impulse, engine::ForceMode::Impulse);
            body->AddRelativeTorque(engine::Vec3(0.0f, random.value() > 0.5f ? 7.0f : -7.0f, 0.0f),
                                    engine::ForceMode::Impulse);
            body->AddRelativeTorque(engine::Vec3(random.value() > 0.5f ? 7.0f : -7.0f, 0.0f, 0.0f),
                                    engine::ForceMode::Impulse);
        }
    }

    // 5. After death: empty hands. Otherwise, with nothing else carried, the backup weapon while
    // the player is not about to die, else empty hands.
    if (deadDropped) {
        StartSelect(0, false, false);
    } else if (totalWeapons == 0 && currentWeapon != 0 && currentWeapon != backupWeapon) {
        // Reached only when nothing counted is left. If other weapons remain, no switch is started
        // here: dropWeapon makes CycleWeapons pick the next one.
        const WeaponBehavior* backup = WeaponAt(backupWeapon);
        const progress::FPSPlayer* health = FPSPlayerComponent.get();
        // Exactly 1 hit point is not enough to fall back on the backup.
        const bool keepBackup = backup != nullptr && backup->haveWeapon && health != nullptr && health->hitPoints > 1.0f;
        StartSelect(keepBackup ? backupWeapon : 0, false, false);
    }
}

// Slot 0, the empty hands, is left out, as are weapons with addsToTotalWeaps off. Hands, the
// backup and two other owned, counted weapons give 2. It must be called after a change of
// haveWeapon for the total to be right.
void PlayerWeapons::UpdateTotalWeapons() {
    int total = 0;
    for (int i = 1; i < static_cast<int>(weaponOrder.size()); ++i) {
        const WeaponBehavior* weapon = WeaponAt(i);
        if (weapon != nullptr && weapon->haveWeapon && weapon->addsToTotalWeaps) ++total;
    }
    totalWeapons = total;
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    // Goes over the child weapons collected by Awake rather than weaponOrder, so weapons missing
    // from that list are filled as well.
    for (const engine::Ref<WeaponBehavior>& ref : weaponBehaviors) {
        if (WeaponBehavior* weapon = ref.get()) {
            weapon->haveWeapon = true;
            weapon->ammo = weapon->maxAmmo;
        }
    }
}

// Shows the chosen grenade for a second and then returns to the weapon noted in
// prevWepToGrenIndex, using the same ending as a finished throw.
engine::Routine PlayerWeapons::DisplayGrenadeSwitch() {
    co_await engine::WaitSeconds(1.0f);
    StartSelect(prevWepToGrenIndex, false, true);
}

void PlayerWeapons::ChickUnlock() {
    for (int k = 0; k < kVideoSlots; ++k) {
        // Only a stored 1 counts as unlocked; with any other value the overlay stays up. A slot
        // without an overlay object is passed over, so VideoButton may be shorter than
        // kVideoSlots.
        const bool unlocked = Prefs::GetInt(progress::keys::ShowVideoKey(k)) == 1;
        if (k < static_cast<int>(VideoButton.size())) {
            if (engine::GameObject* overlay = VideoButton[static_cast<std::size_t>(k)].get()) overlay->SetActive(!unlocked);
        }
        engine::Log::Info(std::to_string(k));
    }
}

// Slots 0 to 6 give weapons 3 to 9, slot 7 gives 10 and 11 by turns, and slot 8 the current
// grenade, if there is one. The grenade goes in as an offhand throw so that cycleSelect is not
// required of it.
void PlayerWeapons::SelectSlotWeapon(int slot) {
    if (slot < kAlternatingSlot) {
        StartSelect(slot + kFirstSlotWeapon, false, false);
    } else if (slot == kAlternatingSlot) {
        StartSelect(katana ? 11 : 10, false, false);
        // Flips on each press, even if SelectWeapon then refuses the weapon.
        katana = !katana;
    } else if (slot == kGrenadeSlot && grenadeWeapon >= 0) {
        StartSelect(grenadeWeapon, true, false);
    }
}

// A stored 0 starts the video request and selects nothing yet; a stored 1 selects the slot's
// weapon; any other value does nothing. The callback holds its own copy of key, since it may run
// long after this method has returned.
void PlayerWeapons::VideoSlotButton(int slot) {
    const std::string key = progress::keys::ShowVideoKey(slot);
    const int stored = Prefs::GetInt(key);
    if (stored == 0) {
        // The reward is kept even when it arrives after the level is gone; only the overlays of
        // a living panel are refreshed. The player presses the button again to take the weapon.
        const engine::Ref<PlayerWeapons> self(this);
        host::AndroidTool::single().CallAdEvent(host::AndroidToolEnum::VideoClick,
                                                host::MakeAdCallBack([self, key] {
                                                    Prefs::SetInt(key, 1);
                                                    if (PlayerWeapons* weapons = self.get()) weapons->ChickUnlock();
                                                }));
    } else if (stored == 1) {
        SelectSlotWeapon(slot);
    }
}

// The first three buttons select weapons 0 to 2 without looking at a video slot. SelectWeapon
// still checks ownership.
void PlayerWeapons::weapon1() {
    engine::Log::Info("11111111111");
    StartSelect(0, false, false);
}

void PlayerWeapons::weapon2() {
    engine::Log::Info("22222222");
    StartSelect(1, false, false);
}

void PlayerWeapons::weapon3() {
    engine::Log::Info("33333");
    StartSelect(2, false, false);
}

// From here to weapon12 the slot is the button's number less 4: weapon4 is slot 0 and so weapon 3,
// while weapon12 is slot 8, the grenade.
void PlayerWeapons::weapon4() { VideoSlotButton(0); }
void PlayerWeapons::weapon5() { VideoSlotButton(1); }
void PlayerWeapons::weapon6() { VideoSlotButton(2); }
void PlayerWeapons::weapon7() { VideoSlotButton(3); }
void PlayerWeapons::weapon8() { VideoSlotButton(4); }
void PlayerWeapons::weapon9() { VideoSlotButton(5); }
void PlayerWeapons::weapon10() { VideoSlotButton(6); }
void PlayerWeapons::weapon11() { VideoSlotButton(7); }
void PlayerWeapons::weapon12() { VideoSlotButton(8); }

// This button and the next bypass the video slots and name their weapon number directly. In a list
// too short for it, SelectWeapon logs a warning and ignores the request.
void PlayerWeapons::weapon13() { StartSelect(15, false, false); }

void PlayerWeapons::weapon14() { StartSelect(16, false, false); }

void PlayerWeapons::btn() {
    // A decorative panel button: does nothing.
}

// Unlocks the slot named by str and selects its weapon straight away, unlike the callback in
// VideoSlotButton, which leaves the selecting to the next press. Text that is no number, or a slot
// outside the range, changes nothing.
void PlayerWeapons::ShowVideo_CallBack(std::string str) {
    const std::optional<int> slot = ParseWholeInt(str);
    if (!slot || *slot < 0 || *slot >= kVideoSlots) {
        engine::Log::Warningf("PlayerWeapons: ShowVideo_CallBack(\"{}\") names no video slot (0..{}); ignored", str,
                              kVideoSlots - 1);
        return;
    }
    const int k = *slot;
    if (k < static_cast<int>(VideoButton.size())) {
        if (engine::GameObject* overlay = VideoButton[static_cast<std::size_t>(k)].get()) overlay->SetActive(false);
    }
    Prefs::SetInt(progress::keys::ShowVideoKey(k), 1);
    // Slot 7 gives weapon 10 here, whatever katana says, and leaves the alternation untouched.
    if (k < kGrenadeSlot) {
        StartSelect(k + kFirstSlotWeapon, false, false);
    } else if (grenadeWeapon >= 0) {
        StartSelect(grenadeWeapon, true, false);
    }
}

// Unlocks the first two slots but selects only the weapon of slot 0, number 3.
void PlayerWeapons::ShowVideoBegin_CallBack() {
    Prefs::SetInt(progress::keys::ShowVideoKey(0), 1);
    Prefs::SetInt(progress::keys::ShowVideoKey(1), 1);
    StartSelect(kFirstSlotWeapon, false, false);
}

void PlayerWeapons::UnlockAllBack() {
    Prefs::SetInt(progress::keys::LevelUnlock, 50);
    // Going through the callback hides each overlay and stores each key, and it also requests a
    // switch for each slot on the way.
    for (int k = 0; k < kVideoSlots; ++k) ShowVideo_CallBack(std::to_string(k));
    Prefs::SetInt(progress::keys::isAll, 1);
    if (engine::GameObject* unlockAll = button.get()) unlockAll->SetActive(false);
}

// The text is a weapon number, not a slot: "5" asks for weapon 5. Nothing is stored, and the range
// and ownership checks are left to SelectWeapon.
void PlayerWeapons::UnlockGun(std::string i) {
    const std::optional<int> number = ParseWholeInt(i);
    if (!number) {
        engine::Log::Warningf("PlayerWeapons: UnlockGun(\"{}\") names no weapon number; ignored", i);
        return;
    }
    StartSelect(*number, false, false);
}

// Only passes the request to the host; no key is written and no weapon is selected here.
void PlayerWeapons::AskUnlockAll() { host::AndroidTool::CallHost(kUnlockAllCall); }

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::PlayerWeapons>();
namespace { const engine::Registration<weapons::PlayerWeapons> registration; }
