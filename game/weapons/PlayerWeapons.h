// game/weapons/PlayerWeapons.h: the player's weapon inventory, on the weapon holder that follows
// the main camera. Every weapon is a child of the holder with its own WeaponBehavior; exactly one
// is active. The inventory picks it (start weapon, previous/next, number keys, holster, grenade),
// drops weapons, runs the timed switch that lowers the old weapon and raises the new one, hands
// the grenade out as an offhand throw, and answers the in-level weapon unlock panel and its
// rewarded videos. Times are game seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "game/player/PlayerParts.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace progress { class FPSPlayer; }
namespace player {
class CameraControl;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
}  // namespace player

namespace weapons {

class WeaponBehavior;

class PlayerWeapons : public engine::Behaviour {
public:
    // --- Scene references ---------------------------------------------------------------------
    /// The player body object.
    engine::Ref<engine::GameObject> playerObj;
    /// The main camera object.
    engine::Ref<engine::GameObject> cameraObj;
    /// Every weapon object; the index is the weapon number (at least 17 for the panel buttons).
    std::vector<engine::Ref<engine::GameObject>> weaponOrder;
    /// The grenade weapon objects, each also in weaponOrder.
    std::vector<engine::Ref<engine::GameObject>> grenadeOrder;
    /// Switch sound.
    const engine::AudioClip* changesnd = nullptr;
    /// Muzzle-flash colour while the player is under water.
    engine::Color waterMuzzleFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The sun; found at start when left empty.
    engine::Ref<engine::Transform> sunLightObj;
    /// Colour the weapons take in shadow.
    engine::Color shadeColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Lock overlays of the unlock panel's nine video slots.
    std::vector<engine::Ref<engine::GameObject>> VideoButton;
    /// The panel's unlock-all button.
    engine::Ref<engine::GameObject> button;

    // --- Numbers ------------------------------------------------------------------------------
    /// Weapon selected at level start when owned (forced to 1 when the inventory comes alive).
    int firstWeapon = 0;
    /// The most weapons the player may carry (enforced by pickups).
    int maxWeapons = 10;
    /// The backup weapon: never dropped, never counted.
    int backupWeapon = 1;
    /// Weapon number of the current grenade (−1 when there is no grenade).
    int grenadeWeapon = 0;
    /// Owned weapons counted toward maxWeapons (index 0 and the backup weapon never count).
    int totalWeapons = 0;
    /// Weapon number of the held weapon.
    int currentWeapon = 0;
    /// Index of the current grenade in grenadeOrder.
    int currentGrenade = 0;
    /// Weapon to return to after a grenade.
    int prevWepToGrenIndex = 0;

    // --- Values the weapons read --------------------------------------------------------------
    /// Seconds a shell stays attached to the weapon before it is released.
    float shellParentTime = 0.5f;
    /// The same while aiming in dead-zone mode, seconds.
    float shellDzParentTime = 0.1f;
    /// The same in bullet time, seconds.
    float shellBtParentTime = 0.2f;

    // --- Cached components --------------------------------------------------------------------
    /// The player's input flags.
    engine::Ref<player::InputControl> InputComponent;
    /// The player's walker.
    engine::Ref<player::FPSRigidBodyWalker> FPSWalkerComponent;
    /// The player's health and state.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    /// The player's sights.
    engine::Ref<player::Ironsights> IronsightsComponent;
    /// The main camera's camera control.
    engine::Ref<player::CameraControl> CameraControlComponent;
    /// The held weapon.
    engine::Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    /// The current grenade.
    engine::Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
    /// Every weapon under the holder, inactive ones included.
    std::vector<engine::Ref<WeaponBehavior>> weaponBehaviors;
    /// Clips of the held weapon's mesh.
    engine::Ref<engine::Animation> WeaponMeshAnimationComponent;
    /// Clips of the held weapon object (its sprint poses).
    engine::Ref<engine::Animation> WeaponObjAnimationComponent;
    /// Clips of the weapon object being handled during a switch.
    engine::Ref<engine::Animation> CurWeaponObjAnimationComponent;
    /// Clips of the main camera.
    engine::Ref<engine::Animation> CameraAnimationComponent;
    /// The spawned ammunition display.
    engine::Ref<engine::GameObject> ammoGuiObjInstance;
    /// The holder's transform.
    engine::Ref<engine::Transform> myTransform;
    /// The main camera's transform.
    engine::Ref<engine::Transform> mainCamTransform;
    /// The holder's sources: 0 firing, 1 reload/ready/other weapon sounds, 2 second firing.
    std::vector<engine::Ref<engine::AudioSource>> aSources;
    /// 2D source added to the player for the switch sound.
    engine::Ref<engine::AudioSource> aSource;

    // --- State --------------------------------------------------------------------------------
    /// A switch started less than 0.87 s ago.
    bool switching = false;
    /// Game time the last switch started.
    float switchTime = 0.0f;
    /// A sprint pose change happened less than 0.44 s ago.
    bool sprintSwitching = false;
    /// Game time of the last sprint pose change (written by the weapon).
    float sprintSwitchTime = 0.0f;
    /// A grenade was picked with the grenade-select input less than 2 s ago.
    bool displayingGrenade = false;
    /// Game time of that pick.
    float grenDisplayTime = 0.0f;
    /// A drop asked the next-weapon scan to move on.
    bool dropWeapon = false;
    /// The weapon was dropped on death.
    bool deadDropped = false;
    /// The weapon sound source was paused with the game.
    bool audioPaused = false;
    /// An offhand grenade pull is in progress.
    bool pullGrenadeState = false;
    /// The offhand grenade has been released (set by the grenade weapon).
    bool grenadeThrownState = false;
    /// An offhand throw is running.
    bool offhandThrowActive = false;
    /// The slot-7 panel button selects 11 next (else 10).
    bool katana = false;

    // --- Callbacks ----------------------------------------------------------------------------
    /// Comes alive: refreshes the panel locks, caches components, numbers the weapons, raises
    /// the first weapon.
    void Awake() override;
    /// The frame: the offhand grenade's return, the switching inputs (grenade, offhand grenade,
    /// drop, death drop, previous/next, number keys), the switch timers, the paused weapon sound.
    void Update() override;
    /// After every frame update: the holder follows the main camera.
    void LateUpdate() override;

    // --- Inventory operations -----------------------------------------------------------------
    /// The timed switch to weapon `index` (0 .. weaponOrder size − 1); every selection uses it.
    engine::Routine SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    /// Drops weapon number `weapon` into the world as its pickup.
    void DropWeapon(int weapon);
    /// Recounts totalWeapons: owned weapons 1 .. last that count toward the total.
    void UpdateTotalWeapons();
    /// Gives every weapon and fills every reserve.
    void GiveAllWeaponsAndAmmo();
    /// Holds a picked grenade for 1 s, then returns to the previous weapon.
    engine::Routine DisplayGrenadeSwitch();

    // --- Unlock panel -------------------------------------------------------------------------
    /// Shows or hides the nine lock overlays from the stored unlocks.
    void ChickUnlock();
    /// Free button: empty hands (weapon 0).
    void weapon1();
    /// Free button: weapon 1.
    void weapon2();
    /// Free button: weapon 2.
    void weapon3();
    /// Video slot 0: weapon 3 once unlocked, else asks for a video.
    void weapon4();
    /// Video slot 1: weapon 4.
    void weapon5();
    /// Video slot 2: weapon 5.
    void weapon6();
    /// Video slot 3: weapon 6.
    void weapon7();
    /// Video slot 4: weapon 7.
    void weapon8();
    /// Video slot 5: weapon 8.
    void weapon9();
    /// Video slot 6: weapon 9.
    void weapon10();
    /// Video slot 7: weapons 10 and 11 alternately.
    void weapon11();
    /// Video slot 8: the current grenade as an offhand selection.
    void weapon12();
    /// Free button: weapon 15.
    void weapon13();
    /// Free button: weapon 16.
    void weapon14();
    /// A panel button that does nothing.
    void btn();
    /// Host message: the video of slot `str` (decimal 0..8) was watched.
    void ShowVideo_CallBack(std::string str);
    /// Host message: the level-start video offer was watched (unlocks slots 0 and 1).
    void ShowVideoBegin_CallBack();
    /// Host message: the unlock-all purchase succeeded.
    void UnlockAllBack();
    /// Host message: select weapon number `i` (decimal text).
    void UnlockGun(std::string i);
    /// The panel's unlock-all button: asks the host for its unlock-all purchase ("UnlockAll"),
    /// which answers with UnlockAllBack when it succeeds.
    void AskUnlockAll();
    /// Host method of the unlock-all purchase.
    static constexpr const char* kUnlockAllCall = "UnlockAll";

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<PlayerWeapons>& t);

    /// Seconds a switch keeps the switching inputs locked out.
    static constexpr float kSwitchSeconds = 0.87f;
    /// Seconds a sprint pose change keeps the drop and cycling inputs locked out.
    static constexpr float kSprintSwitchSeconds = 0.44f;
    /// Seconds a grenade picked with the grenade-select input blocks another pick.
    static constexpr float kGrenadeDisplaySeconds = 2.0f;
    /// Number of video slots of the unlock panel ("ShowVideo0" .. "ShowVideo8").
    static constexpr int kVideoSlots = 9;

    /// The weapon component of weapon number `index`; null outside the list or without one.
    WeaponBehavior* WeaponAt(int index) const;
    /// The weapon object of the order whose `weaponNumber` is `number` (a pickup's weapon), or null.
    engine::GameObject* WeaponWithNumber(int number) const;
    /// Starts the SelectWeapon routine under its name.
    void StartSelect(int index, bool isOffhandThrow, bool endOffhandThrow);

private:
    // The player's parts, found when the inventory comes alive.
    player::PlayerParts parts_;

    // The switching inputs of the frame (step 2 of the frame), once the gate let them through.
    void HandleSwitchInputs();
    // Previous and next: the scans of the weapon numbers with their wrap.
    void CycleWeapons();
    // The number keys and the holster.
    void HandleNumberKeys();
    // True when weapon `index` can be reached by cycling: owned and cycleSelect.
    bool Eligible(int index) const;
    // A locked panel button of video slot `slot` (0..8): asks for the video, or selects.
    void VideoSlotButton(int slot);
    // Selects what video slot `slot` unlocks (slot 7 alternates, slot 8 the offhand grenade).
    void SelectSlotWeapon(int slot);
};

}  // namespace weapons
