// game/weapons/WeaponBehavior.h: one weapon the player can hold. Every weapon object under the
// weapon holder carries one; the inventory (PlayerWeapons) activates the held one. It fires
// (guns, melee swings, drawn and launched weapons), counts and reloads its ammunition, moves and
// rolls itself, kicks the view, and drives its muzzle flash, shells, shading and light.
// Times are game seconds unless a field says "audio clock"; angles are degrees; distances metres.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;
}  // namespace engine

namespace combat { struct Hit; }
namespace progress { class FPSPlayer; }
namespace player {
class CameraControl;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class SmoothMouseLook;
class VisibleBody;
class WeaponPivot;
}  // namespace player

namespace weapons {

class AmmoText;
class PlayerWeapons;
class WeaponEffects;

class WeaponBehavior : public engine::Behaviour {
public:
    /// A ray: a start point and a direction (not necessarily unit length).
    struct WeaponRay {
        engine::Vec3 origin{0.0f};     ///< world point
        engine::Vec3 direction{0.0f};  ///< world direction
        static void Describe(engine::StructBuilder<WeaponRay>& s);
    };
    /// One material of one renderer, addressed by its index in the renderer's material list.
    struct MaterialSlot {
        engine::Ref<engine::Renderer> renderer;  ///< the renderer holding the material
        int index = 0;                           ///< 0 .. material count − 1
        /// The material's own "_Color", taken the first time the shading writes it; the shading
        /// colour tints it (white leaves it as the scene made it).
        engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
        bool baseTaken = false;  ///< baseColor has been taken
        static void Describe(engine::StructBuilder<MaterialSlot>& s);
    };
    /// What a shot or a melee cast hit: the physics module's hit.
    using ShotHit = engine::RaycastHit;

    // --- Ownership and place in the inventory -------------------------------------------------
    /// The player owns this weapon.
    bool haveWeapon = false;
    /// Takes part in previous/next cycling and can be selected.
    bool cycleSelect = true;
    /// The drop input may drop it.
    bool droppable = true;
    /// Counted in the inventory's number of carried weapons.
    bool addsToTotalWeaps = true;
    /// Index in the inventory's weapon order (written when the inventory comes alive).
    int weaponNumber = 0;
    /// Dropping is refused because it would duplicate a pickup (taken from a rack).
    bool dropWillDupe = false;
    /// Pickup template thrown into the world when the weapon is dropped.
    engine::Ref<engine::GameObject> weaponDropObj;
    /// Uses the "PistolSprinting" pose clip (speed 4) instead of "RifleSprinting" (speed 2).
    bool PistolSprintAnim = false;
    /// Raised from lower down when selected.
    bool verticalWeapon = false;

    // --- Firing -------------------------------------------------------------------------------
    /// Damage of one pellet (raised by shop upgrades).
    int damage = 10;
    /// Damage of the current hit (damage, or offhandMeleeDamage during an offhand strike).
    float damageAmt = 0.0f;
    /// Push given to rigid bodies that are hit.
    int force = 200;
    /// Length of the shot rays, metres.
    float range = 100.0f;
    /// Seconds between shots.
    float fireRate = 0.097f;
    /// Pellets (rays, swings' casts or projectiles) per shot, 1 or more.
    int projectileCount = 1;
    /// Hits on "Flesh" colliders during the current shot.
    int hitCount = 0;
    /// Layers the shot rays hit.
    engine::LayerMask bulletMask;
    /// bulletMask without the water layer 18; used for the second cast through a "Water" surface.
    engine::LayerMask liquidMask;
    /// Base spread of the pellets.
    float shotSpread = 0.0f;
    /// Spread of the current pellet.
    float shotSpreadAmt = 0.0f;
    /// Spread and view climb grow during long bursts.
    bool useRecoilIncrease = false;
    /// Shots of a burst before the growth starts.
    int shotsBeforeRecoil = 4;
    /// Divisor of the spread growth exponent.
    float aimDirRecoilIncrease = 2.0f;
    /// Shots of the current burst of fire; back to 0 once no shot left for fireRate + 0.2 s.
    int bulletsJustFired = 0;
    /// One shot per press.
    bool semiAuto = false;
    /// The semi-automatic shot of the current press has been fired.
    bool semiState = false;
    /// Fires bursts of burstShots.
    bool burstFire = false;
    /// Shots per burst.
    int burstShots = 3;
    /// A burst is in progress.
    bool burstState = false;
    /// Shots fired in the current burst.
    int burstShotsFired = 0;
    /// The current press already started a burst.
    bool burstHold = false;
    /// The fire-mode input switches modes.
    bool fireModeSelectable = false;
    /// The mode cycle includes burst (burst → automatic → semi-automatic).
    bool burstAndAuto = false;
    /// The fire-mode input was released since the last switch.
    bool fireModeState = false;
    /// The shot is silent (enemies do not hear it).
    bool silentShots = false;
    /// silentShots as the scene set it, kept when the weapon comes alive.
    bool initialSilentShots = false;
    /// May fire while the player's head is under water.
    bool fireableUnderwater = true;
    /// Firing is refused under water until the fire input is released.
    bool waterFireState = false;
    /// The fire input was released since the last empty click.
    bool cantFireState = false;
    /// The weapon is up and usable; false while lowered for sprinting or climbing.
    bool canShoot = true;
    /// A shot left less than 0.2 s ago.
    bool shooting = false;
    /// Game time of the last shot (−1 before the first).
    float shootStartTime = -1.0f;
    /// Game time the weapon left its sprint or climb pose.
    float recoveryTime = 0.0f;
    /// Delay after leaving the sprint pose before firing: 0.2 s for pistols, else 0.4 s.
    float recoveryTimeAmt = 0.4f;
    /// Audio-clock time of the next scheduled shot, seconds.
    double nextFireTime = 0.0;
    /// Audio-clock time of the last shot, seconds.
    double lastFireTime = 0.0;
    /// How far ahead of nextFireTime a shot may be scheduled, seconds.
    double schedulingTime = 0.1;
    /// A pause longer than this restarts the shot schedule; set to fireRate when raised.
    double firingPauseMinimumTime = 0.05;
    /// Random pitch of the current shot, 0.96 .. 1.
    float firePitch = 0.0f;
    /// Shot sound (also a melee weapon's swing).
    const engine::AudioClip* fireSnd = nullptr;
    /// Sound of an offhand strike.
    const engine::AudioClip* meleeSnd = nullptr;
    /// Empty click, fire-mode click and light switch.
    const engine::AudioClip* noammoSnd = nullptr;
    /// Shot volume, 0..1.
    float fireVol = 0.9f;
    /// The holder's firing source (its source 0).
    engine::Ref<engine::AudioSource> firefx;
    /// The holder's source of reload, ready and other weapon sounds (its source 1).
    engine::Ref<engine::AudioSource> otherfx;
    /// First of the two alternating scheduled-shot sources (the holder's source 0).
    engine::Ref<engine::AudioSource> autoFireAsource1;
    /// Second of the two alternating scheduled-shot sources (the holder's source 2).
    engine::Ref<engine::AudioSource> autoFireAsource2;
    /// Which of the two firing sources plays the next scheduled shot.
    bool curAutofireAsource = false;
    /// Sprayed world direction of the current pellet (not unit length).
    engine::Vec3 direction{0.0f};
    /// Unit direction from the camera to the point 20 m along the holder's forward; each frame.
    engine::Vec3 weaponLookDirection{0.0f};
    /// Unit direction from the player's chest point to the aim point of the current pellet.
    engine::Vec3 lookDirection{0.0f};
    /// Plays "Fire" and kicks the view on each gun shot.
    bool useWeaponKick = true;
    /// Speed of the "Fire" and swing clips.
    float fireAnimSpeed = 1.0f;
    /// Cross-fade time into "Fire", seconds.
    float fireAnimFadeSpeed = 0.35f;
    /// The second gun of a pair: its shots take no ammunition, each reload start adds a clip.
    bool secondpistol = false;
    /// A bat: plays blockSound on hits.
    bool baseball = false;
    /// Hit sound of the bat.
    const engine::AudioClip* blockSound = nullptr;
    /// Rotating barrel of the minigun; plays "MG_Weapon_Shooting" on each shot.
    engine::Ref<engine::GameObject> minigun;
    /// Rocket shown on the launcher; each shot hides it for a second.
    engine::Ref<engine::GameObject> rpg;
    /// The empty-hands slot; it never fires.
    bool unarmed = false;

    // --- Ammunition and reloading -------------------------------------------------------------
    /// Bullets in reserve, 0 .. maxAmmo.
    int ammo = 150;
    /// Reserve capacity.
    int maxAmmo = 999;
    /// Bullets in the clip, 0 .. bulletsPerClip.
    int bulletsLeft = 0;
    /// Clip size.
    int bulletsPerClip = 30;
    /// Bullets loaded per reload step: bulletsPerClip = whole clip, fewer = shell by shell.
    int bulletsToReload = 50;
    /// Bullets missing from the clip at the current reload step.
    int bulletsNeeded = 0;
    /// Bullets loaded so far in the current shell-by-shell reload.
    int bulletsReloaded = 0;
    /// The weapon uses a clip and reloads.
    bool doReload = true;
    /// Has no clip and stays usable with no ammunition.
    bool nonReloadWeapon = false;
    /// Seconds of a whole-clip reload, or of one shell step after the first.
    float reloadTime = 1.75f;
    /// Game time the current reload step began (−16 when reset).
    float reloadStartTime = 0.0f;
    /// Game time the last shell step ended (−16 when reset).
    float reloadEndTime = 0.0f;
    /// Seconds of the final shell step's phase.
    float reloadLastTime = 1.2f;
    /// Game time the final shell step began (−16 when reset).
    float reloadLastStartTime = 0.0f;
    /// The final shell step's phase is running (read by the crosshair).
    bool lastReload = false;
    /// Speed of the mesh clip "Reload" for a whole clip.
    float reloadAnimSpeed = 1.15f;
    /// Speed of "Reload" for a shell step.
    float shellRldAnimSpeed = 0.7f;
    /// Reload sound (also each shell).
    const engine::AudioClip* reloadSnd = nullptr;
    /// Sound of the final shell.
    const engine::AudioClip* reloadLastSnd = nullptr;
    /// The reload was started by input; cleared while the weapon is held ready.
    bool sprintReloadState = false;
    /// The second gun of a pair, which plays its reload clip along with this one.
    engine::Ref<engine::GameObject> secondweapon;

    // --- Set-up when raised -------------------------------------------------------------------
    /// Seconds after raising before the weapon may fire.
    float readyTime = 0.6f;
    /// The ready delay in force, seconds.
    float readyTimeAmt = 0.0f;
    /// Factor on readyTime when the weapon returns after an offhand throw.
    float offhandThrowReadyMod = 0.4f;
    /// Speed of the mesh clip "Ready".
    float readyAnimSpeed = 1.0f;
    /// Game time the weapon was last raised.
    float startTime = 0.0f;
    /// Sound when raised.
    const engine::AudioClip* readySnd = nullptr;
    /// Raised for or back from an offhand grenade throw (shorter ready time).
    bool isOffhandThrow = false;
    /// The visible model; its clips: "Fire", "Ready", "Reload", "Neutral", "Pull", "Melee", swings.
    engine::Ref<engine::GameObject> weaponMesh;
    /// The weapon object's own clips (the sprint poses).
    engine::Ref<engine::Animation> AnimationComponent;
    /// The mesh's clips.
    engine::Ref<engine::Animation> WeaponAnimationComponent;
    /// The main camera's clips.
    engine::Ref<engine::Animation> CameraAnimationComponent;
    /// The ammunition display spawned by the inventory.
    engine::Ref<engine::GameObject> ammoGuiObj;
    /// The display's own text.
    engine::Ref<AmmoText> AmmoText1;
    /// Every text of the display, its own first.
    std::vector<engine::Ref<AmmoText>> AmmoText2;
    /// The mesh's local position at start.
    engine::Vec3 weaponMeshInitalPos{0.0f};
    /// The mesh's local scale at start.
    engine::Vec3 initialWeaponMeshScale{0.0f};
    /// Point the shots are credited from, when set.
    engine::Ref<engine::Transform> shotOrigin;
    /// Distance ahead of the muzzle flash of the credited point when shotOrigin is empty, metres.
    float shotOriginDist = 0.5f;
    /// The credited shot point, world.
    engine::Vec3 origin{0.0f};

    // --- Pose and orientation -----------------------------------------------------------------
    /// True in the firing pose; false in the sprint and climb poses.
    bool sprintState = false;
    /// The sprint clip has been blended in.
    bool sprintAnimState = false;
    /// The walker hid the weapon; the mesh is restored when it comes back.
    bool hideAnimState = false;
    /// The first-person mesh is shrunk because the camera is in third person.
    bool thirdpersonState = false;
    /// Local Euler angles the weapon object holds; never changed at run time.
    engine::Vec3 gunAnglesTarget{0.0f};
    /// Current smoothed local Euler angles.
    engine::Vec3 gunAngles{0.0f};
    /// Smoothing velocities of gunAngles, degrees per second.
    engine::Vec3 gunAngleVel{0.0f};
    /// The walker's sideways input this frame, −1..1.
    float horizontal = 0.0f;
    /// The walker's forward input this frame, −1..1.
    float vertical = 0.0f;
    /// From the camera along the weapon holder's forward.
    WeaponRay weaponRay;

    // --- Roll ---------------------------------------------------------------------------------
    /// Roll the mesh each frame.
    bool doWeaponRoll = true;
    /// The mesh's local roll at start.
    float initialRollAngle = 0.0f;
    /// Roll applied this frame.
    float rollRot = 0.0f;
    /// Smoothing velocity of rollRot.
    float rollVel = 0.0f;
    /// Mesh roll minus (initialRollAngle + weapRollAmt), −180..180.
    float rollNeutralAngle = 0.0f;
    /// Extra roll held while blocking or ready to backstab; recomputed every frame.
    float weapRollAmt = 1.0f;
    /// Gain of the return to the neutral roll.
    float rollSmoothSpeed = 0.15f;
    /// Gain in use this frame.
    float rollSmoothSpeedAmt = 0.0f;
    /// Roll per unit of the sights' sideways sway.
    float rollSwayAmt = 30.0f;
    /// Bob roll gain in use this frame.
    float rollBobAmt = 0.0f;
    /// Bob roll gain when walking.
    float walkRollBob = 1.5f;
    /// Bob roll gain when running.
    float sprintRollBob = 3.5f;
    /// Bob roll gain when aiming through the sights.
    float zoomRollBob = 6.0f;
    /// Roll per unit of smoothed sideways movement input.
    float strafeRoll = 0.5f;
    /// Smoothed sideways movement input.
    float strafeSmoothed = 0.0f;
    /// Roll while blocking with a blocking weapon.
    float blockRoll = 30.0f;
    /// Roll while the player can backstab.
    float backstabRoll = 30.0f;

    // --- View kick ----------------------------------------------------------------------------
    /// Base upward kick.
    float kickUp = 7.0f;
    /// Base sideways kick.
    float kickSide = 2.0f;
    /// Upward kick of the current shot.
    float kickUpAmt = 0.0f;
    /// Sideways kick of the current shot.
    float kickSideAmt = 0.0f;
    /// Target local rotation of the camera for the current shot.
    engine::Quat kickRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Each shot adds to the view's recoil angles.
    bool useViewClimb = false;
    /// Upward climb gain.
    float viewClimbUp = 1.0f;
    /// Random sideways climb gain.
    float viewClimbSide = 1.0f;
    /// Steady rightward climb per shot.
    float viewClimbRight = 0.75f;
    /// Divisor of the climb growth exponent.
    float viewKickIncrease = 1.75f;

    // --- Motion data read by the player-side view components ----------------------------------
    float weaponUnzoomXPosition = -0.02f;    ///< hip position, sideways offset, metres
    float weaponUnzoomYPosition = 0.0127f;   ///< hip position, vertical offset, metres
    float weaponUnzoomZPosition = 0.0f;      ///< hip position, forward offset, metres
    float weaponZoomXPosition = -0.07f;      ///< sights position, sideways offset, metres
    float weaponZoomYPosition = 0.032f;      ///< sights position, vertical offset, metres
    float weaponZoomZPosition = 0.0f;        ///< sights position, forward offset, metres
    float weaponBackstabXPosition = -0.07f;  ///< backstab position, sideways offset, metres
    float weaponBackstabYPosition = 0.032f;  ///< backstab position, vertical offset, metres
    float weaponBackstabZPosition = 0.0f;    ///< backstab position, forward offset, metres
    float weaponSprintXPosition = 0.075f;    ///< sprint position, sideways offset, metres
    float weaponSprintYPosition = 0.0075f;   ///< sprint position, vertical offset, metres
    float weaponSprintZPosition = 0.0f;      ///< sprint position, forward offset, metres
    bool canZoom = true;                     ///< the sights can be raised
    bool canJumpZoom = false;                ///< the sights can be raised while jumping
    float zoomFOV = 55.0f;                   ///< field of view through the sights, degrees
    float zoomFOVDz = 53.0f;                 ///< the same in dead-zone aiming, degrees
    float zoomSensitivity = 0.3f;            ///< look sensitivity factor through the sights
    bool pivotWhenZoomed = true;             ///< the weapon pivots while zoomed
    bool showAimingCrosshair = true;         ///< crosshair shown from the hip
    bool showZoomedCrosshair = false;        ///< crosshair shown through the sights
    float verticalDZUpper = 31.0f;           ///< dead-zone aiming, upper limit, degrees
    float verticalDZLower = 12.0f;           ///< dead-zone aiming, lower limit, degrees
    float horizontalDZ = 48.0f;              ///< dead-zone aiming, sideways limit, degrees
    float swayAmountUnzoomed = 1.0f;         ///< sway gain from the hip
    float swayAmountZoomed = 1.0f;           ///< sway gain through the sights
    float idleSwayAmt = 1.0f;                ///< idle sway gain
    float swimIdleSwayAmt = 1.0f;            ///< idle sway gain while swimming
    float zoomIdleSwayAmt = 1.0f;            ///< idle sway gain through the sights
    float sprintBobAmountX = 1.0f;           ///< sideways bob gain when running
    float sprintBobAmountY = 1.0f;           ///< vertical bob gain when running
    float walkBobAmountX = 1.0f;             ///< sideways bob gain when walking
    float walkBobAmountY = 1.0f;             ///< vertical bob gain when walking
    float zBobWalk = 0.5f;                   ///< forward bob gain when walking
    float zBobSprint = 0.5f;                 ///< forward bob gain when running
    float pivotBob = 2.0f;                   ///< pivot bob gain
    float pivotBobSpeed = 1.0f;              ///< pivot bob speed factor
    float strafeSideUnzoom = 0.5f;           ///< sideways offset while strafing from the hip
    float strafeSideZoom = 0.2f;             ///< sideways offset while strafing through the sights
    float strafeSideSprint = 0.2f;           ///< sideways offset while strafing at a run
    float kickBackAmtUnzoom = -0.025f;       ///< backward kick of the model per hip shot, metres
    float kickBackAmtZoom = -0.0175f;        ///< backward kick per shot through the sights, metres
    /// Raising the sights raises a block instead.
    bool zoomIsBlock = false;
    /// A hit taken cancels the block.
    bool hitCancelsBlock = true;
    /// Fraction of damage the block takes away, 0..1.
    float blockDefenseAmt = 0.5f;
    /// How wide the block covers (dot-product threshold), 0..1.
    float blockCoverage = 0.45f;
    /// The block stops melee attacks only.
    bool onlyBlockMelee = false;
    /// The weapon may fire while blocking.
    bool shootFromBlock = false;
    /// A backstab runs in slow motion.
    bool slomoBackstab = true;

    // --- Effects ------------------------------------------------------------------------------
    /// The flash quad at the muzzle.
    engine::Ref<engine::Transform> muzzleFlash;
    /// Colour of the flash material's "_TintColor"; its alpha fades after each shot.
    engine::Color muzzleFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Flash alpha lost per second: 2 with several pellets, 3.5 semi-automatic, 6.5 otherwise.
    float muzzleFlashReduction = 6.5f;
    /// Object holding the muzzle light.
    engine::Ref<engine::GameObject> muzzleLightObj;
    /// Seconds after a shot before the muzzle light starts to fade.
    float muzzleLightDelay = 0.1f;
    /// Muzzle light intensity lost per second while fading.
    float muzzleLightReduction = 100.0f;
    /// Eject a shell on each gun shot.
    bool spawnShell = false;
    /// Pool entry of the shell.
    int shellRBPoolIndex = 0;
    /// The last shell spawned.
    engine::Ref<engine::GameObject> shell;
    /// Ejection point for hip fire.
    engine::Ref<engine::Transform> shellEjectPosition;
    /// Ejection point when aiming through the sights.
    engine::Ref<engine::Transform> shellEjectPositionZoom;
    /// The ejection point used for the current shell.
    engine::Ref<engine::Transform> shellEjectPos;
    /// Local direction of the current shell's push.
    engine::Vec3 shellEjectDirection{0.0f};
    /// Local scale given to shells.
    engine::Vec3 shellScale{1.0f, 1.0f, 1.0f};
    /// Seconds between the shot and the ejection.
    float shellEjectDelay = 0.0f;
    /// Push strength of a shell.
    float shellForce = 0.2f;
    float shellUp = 0.75f;        ///< upward part of a shell's push direction
    float shellSide = 1.0f;       ///< sideways part of a shell's push direction
    float shellForward = 0.1f;    ///< forward part of a shell's push direction
    float shellRotateUp = 0.25f;  ///< spin about the right axis handed to a shell
    float shellRotateSide = 0.25f;  ///< spin about the up axis handed to a shell
    /// Seconds a shell lives.
    int shellDuration = 5;
    /// Darken the weapon in shadow.
    bool shadeWeapon = false;
    /// shaded is set from outside instead of by the sun test.
    bool manualShadingMode = false;
    /// The weapon is in shadow.
    bool shaded = false;
    /// The sun (from the inventory).
    engine::Ref<engine::Transform> sunLightObj;
    /// Point tested against the sun, world.
    engine::Vec3 litPos{0.0f};
    /// Renderer left out of the shading.
    engine::Ref<engine::Renderer> ignoreMeshShading;
    /// The weapon's renderers, collected at set-up.
    std::vector<engine::Ref<engine::Renderer>> meshRenderers;
    /// Every material of those renderers that takes the shading colour.
    std::vector<MaterialSlot> materialList;
    /// Seconds between sun tests.
    float updateInterval = 0.25f;
    /// Game time of the last sun test.
    float lastUpdate = 0.0f;
    /// Colour of the weapon in shadow (from the inventory).
    engine::Color shadeColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Current material colour.
    engine::Color smoothedColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The weapon carries a light.
    bool useLight = false;
    /// The light's mount; the spot light follows its rotation.
    engine::Ref<engine::Transform> lightBaseObj;
    /// Turn the spot light 180° about the mount's up axis.
    bool flipLightFacing = false;
    /// The zoom input also toggles the light.
    bool useZoomSwitch = false;
    /// The light is on.
    bool lightOn = false;
    /// Visible light cone.
    engine::Ref<engine::Renderer> lightConeMesh;
    /// Spot light switched with lightOn.
    engine::Ref<engine::Light> spot;
    /// Point light switched with lightOn.
    engine::Ref<engine::Light> point;

    // --- Melee --------------------------------------------------------------------------------
    /// Non-zero makes the weapon a melee weapon: seconds from the swing start to the hit cast.
    float meleeSwingDelay = 0.0f;
    /// The last swing went left (the next one goes right).
    bool swingSide = false;
    /// The melee input strikes with this weapon held.
    bool offhandMeleeAttack = false;
    /// Seconds of an offhand strike; also the least time between strikes.
    float meleeAttackTime = 0.3f;
    /// Seconds from the strike start to the hit cast.
    float offhandMeleeDelay = 0.15f;
    /// Reach of the strike, metres.
    float offhandMeleeRange = 1.5f;
    /// Damage of the strike.
    float offhandMeleeDamage = 100.0f;
    /// Striking is allowed while looking steeply down.
    bool allowDownwardMelee = true;
    /// With no ammunition at all, the fire press strikes instead.
    bool meleeIfNoAmmo = false;
    /// An offhand strike is running.
    bool meleeActive = false;
    /// The strike blends back to "Ready" when it ends.
    bool meleeBlendState = false;
    /// Game time the last strike began.
    float lastMeleeTime = 0.0f;
    /// Speed of the mesh clip "Melee".
    float meleeAnimSpeed = 1.0f;
    /// Reach of the current melee cast, metres.
    float rangeAmt = 0.0f;

    // --- Draw and release (bow, grenades) -----------------------------------------------------
    /// Drawn while the fire input is held; fires on release.
    bool fireOnRelease = false;
    /// A draw is in progress.
    bool fireOnReleaseState = false;
    /// The release is due: the fire dispatch fires once.
    bool doReleaseFire = false;
    /// Least draw time before a release takes effect, seconds.
    float pullTime = 0.5f;
    /// Game time the current draw started.
    float pullTimer = 0.5f;
    /// Seconds from the release animation to the shot, and before a new draw.
    float releaseTime = 0.5f;
    /// Game time of the last release.
    float releaseTimer = 0.5f;
    /// Draw time that gives full power, seconds.
    float maxHoldTime = 3.0f;
    /// Seconds drawn so far, 0 .. maxHoldTime.
    float fireHoldTimer = 0.0f;
    /// Draw power, 0..1 (also read by the sights to pull the weapon back).
    float fireHoldMult = 0.0f;
    /// How far the sights pull the weapon back at full draw, metres.
    float pullBackAmt = 0.0f;
    /// The draw animation of the current draw has been started.
    bool pullAnimState = false;
    /// The release animation of the current draw is still to come.
    bool releaseAnimState = false;
    /// Speed of the mesh clip "Pull".
    float PullAnimSpeed = 1.0f;
    /// Draw sound.
    const engine::AudioClip* pullSnd = nullptr;
    bool doCamPullAnim1 = false;         ///< the camera plays "CameraMeleeSwingRight" on the draw
    float CamPullAnim1speed = 1.0f;      ///< speed of that camera clip
    bool doCamPullAnim2 = false;         ///< the camera plays "CameraSwitch" on the draw
    float CamPullAnim2speed = 1.0f;      ///< speed of that camera clip
    bool doCamReleaseAnim1 = false;      ///< the camera plays "CameraMeleeSwingRight" on the release
    float CamReleaseAnim1speed = 1.0f;   ///< speed of that camera clip
    bool doCamReleaseAnim2 = false;      ///< the camera plays "CameraSwitch" on the release
    float CamReleaseAnim2speed = 1.0f;   ///< speed of that camera clip

    // --- Launched projectiles -----------------------------------------------------------------
    /// Pool entry of the projectile; 0 means the weapon casts rays instead.
    int projectilePoolIndex = 0;
    /// Distance ahead of the camera at which the projectile appears, metres.
    float projSpawnForward = 0.5f;
    /// The projectile of the current shot.
    engine::Ref<engine::GameObject> projectile;
    /// Its body.
    engine::Ref<engine::Rigidbody> projBody;
    /// Launch impulse.
    float projectileForce = 0.0f;
    /// Scale the impulse with the draw power.
    bool pullProjectileForce = false;
    /// Impulse added to a scaled launch.
    float minimumProjForce = 1.5f;
    /// Impulse of the current launch.
    float projectileForceAmt = 0.0f;
    float projRotUp = 0.0f;    ///< random spin about the right axis given to the projectile
    float projRotSide = 0.0f;  ///< random spin about the up axis given to the projectile
    /// Grenade fuse at zero draw, seconds.
    float fuseTime = 2.0f;

    // --- Callbacks and operations -------------------------------------------------------------
    /// Comes alive: caches the player-side components, clamps the counts, sets clip speeds.
    void Awake() override;
    /// The held weapon's frame, in this order: aim ray and third-person mesh, shading,
    /// ammunition display and reload interruption, pose, fire-mode switch, empty click and burst
    /// counter, sprint clip, the rest of the fire handling, orientation hold, weapon light.
    void Update() override;
    /// After every frame update: the roll of the mesh.
    void LateUpdate() override;

    /// The shot gate: lets one shot leave when every condition holds.
    void Fire();
    /// One shot: all its pellets, swing casts or launches. Started by name, replacing a running one.
    engine::Routine FireOneShot();
    /// The sprayed world direction of one pellet (not unit length).
    engine::Vec3 SprayDirection();
    /// Applies one hit: pushes bodies, damages what was hit, shows the impact.
    /// directionArg is the direction credited to the hit; isSecondCast marks the cast through water.
    void HitObject(const ShotHit& hit, engine::Vec3 directionArg, bool isSecondCast);
    /// The player weapon's hit on the collider a shot or swing cast reached, for the hit routing:
    /// damageAmt, credited to directionArg, from the camera's position (the hit point without one).
    combat::Hit WeaponHit(const ShotHit& hit, engine::Collider* collider, engine::Vec3 directionArg) const;
    /// Schedules the shot sound at playTime on the audio clock (seconds), alternating sources.
    void PlayerAltAutoFireSources(double playTime);
    /// Kicks the camera for one gun shot, with the optional climb of the view.
    void WeaponKick();
    /// Shows the muzzle flash and light for one gun shot.
    void MuzzFlash();
    /// Ejects one shell from the pool after shellEjectDelay.
    engine::Routine SpawnShell();
    /// One reload step: a whole clip, or one shell (then starts the next step).
    engine::Routine Reload();
    /// Starts a reload when one is allowed; true when it did (sprinting reload input).
    bool CheckForReload();
    /// Plays this weapon's "Reload" clip (the second gun of a pair).
    void reloadddd();
    /// Set-up each time the inventory raises the weapon.
    void InitializeWeapon();
    /// Hides the launcher's rocket for a second.
    engine::Routine delayrocket();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<WeaponBehavior>& t);

    // --- The frame's steps, one file per concern ----------------------------------------------
    // WeaponMotion.cpp: where the weapon points, its pose, sprint clip, orientation and roll.
    /// Copies the walker's input, casts the aim ray, shrinks the mesh in third person.
    void UpdateAimRay();
    /// Chooses the firing, sprint, climb or hidden pose; sets canShoot and recoveryTime.
    void SelectPose();
    /// Blends the weapon object's sprint clip in and out.
    void UpdateSprintClip();
    /// Holds the weapon object's own orientation (gunAnglesTarget).
    void HoldOrientation();
    /// Rolls the mesh with strafing, sway and bobbing (late update).
    void UpdateRoll();
    /// A melee weapon (knife, katana, bat, shield): meleeSwingDelay is not 0.
    bool IsMelee() const { return meleeSwingDelay != 0.0f; }

    // WeaponFlash.cpp: the weapon's own effects.
    /// Shades the weapon's materials by the light where the player stands.
    void UpdateShading();
    /// Fades the muzzle flash and its light after a shot.
    void FadeMuzzleFlash();
    /// Switches the weapon light with its input.
    void UpdateWeaponLight();
    /// While this weapon's own light is the player's light (useLight), keeps the camera's
    /// flashlight off, so that the one light key switches one light (late update).
    void HoldPlayerFlashlight();

    // WeaponAmmo.cpp: the ammunition display values, reload input and interruption.
    /// Feeds the ammunition display and stops a reload that something interrupted.
    void UpdateAmmoDisplay();
    /// Starts a reload on the reload input (fire handling step 6).
    void HandleReloadInput();

    // WeaponFiring.cpp: the fire handling of the frame.
    /// Fire handling steps 1 to 3: fire-mode switch, empty click, burst counter reset.
    void HandleFireModeAndEmpty();
    /// Fire handling steps 4 to 9: pitch, dead player, fades and inputs, dispatch, burst.
    void HandleFireInput();
    /// The gun path of one shot: one cast (and a second through water) per pellet.
    void FireGunPellets();

    // WeaponMelee.cpp: swings, drawn and launched weapons.
    /// The draw and release of fire-on-release weapons and the offhand strike input.
    void HandleDrawAndOffhandInput();
    /// The melee path of one shot: the swing's delay and casts.
    engine::Routine MeleeShot();
    /// The projectile path of one shot: pooled arrows, grenades and rockets.
    engine::Routine LaunchShot();
    /// The launcher's and the minigun's steps when a shot leaves.
    void RunLauncherSteps();
    /// The raise's ready delay after an offhand grenade throw: when the weapon comes back from
    /// one (isOffhandThrow), clears the flag, sets readyTimeAmt = readyTime × offhandThrowReadyMod
    /// and answers true; false (nothing changed) otherwise. InitializeWeapon asks it first.
    bool ReturnFromOffhandThrow();

private:
    // WeaponMelee.cpp: the pieces of the steps above.
    /// The draw, release and shot release of a fire-on-release weapon, this frame.
    void DrawAndRelease(float now);
    /// The draw's clips and sound, and the draw state, at the start of a draw.
    void StartDraw(bool offhandThrow);
    /// Starts an offhand strike on its input, and ends one that has run its time.
    void OffhandStrike(float now);
    /// This weapon is the inventory's current grenade.
    bool IsOffhandGrenade() const;
    /// A reload under way holds the release's clip and shot back.
    bool ReloadHoldsRelease() const;
    /// The swing's clips on the camera and the mesh, alternating sides.
    void Swing(bool strike);
    /// One swing cast's hit: the push, the damage through the hit routing, the melee impact.
    void MeleeHit(const ShotHit& hit, engine::Vec3 directionArg);
    /// The bat's hit sound.
    void PlayBatSound();
    /// lookDirection for the current pellet: from the chest point to the aim point.
    void UpdateLookDirection();
    /// One projectile of a launch, from the pool, pushed along the aim.
    void LaunchOne();

private:
    // WeaponBehavior.cpp (Awake) and WeaponAmmo.cpp (InitializeWeapon): the set-up's shared part.
    /// Finds the player side through its parts: camera, holder, player components, capsule.
    void CachePlayerSide();
    /// Takes the holder's sound sources: firing 0, other sounds 1, the second firing source 2.
    void TakeSoundSources();
    /// Starts the "Reload" routine by name (so that the inventory and the gate can stop it).
    void StartReload();
    /// Plays a clip of the mesh, rewound, at `speed`, cross-faded over `fade` seconds.
    void PlayMeshClip(const char* name, float speed, float fade);
    /// Normalised time of the weapon object's sprint clip ("RifleSprinting", or "PistolSprinting"
    /// for a pistol unless rifleOnly); 0 without the clip.
    float SprintClipTime(bool rifleOnly) const;
    /// Plays the empty click on the other-sounds source.
    void PlayClick();

    // Cached when the weapon comes alive or is raised: its own transform, the main camera, the
    // player and weapon-holder objects, the player-side components, the player's capsule, and
    // the muzzle flash's renderer and the muzzle light's light.
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    engine::Ref<player::FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<player::Ironsights> IronsightsComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<player::InputControl> InputComponent;
    engine::Ref<player::SmoothMouseLook> MouseLookComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<player::WeaponPivot> WeaponPivotComponent;
    engine::Ref<player::VisibleBody> VisibleBodyComponent;
    engine::Ref<player::CameraControl> CameraControlComponent;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Renderer> muzzleRendererComponent;
    engine::Ref<engine::Light> muzzleLightComponent;

    // WeaponMotion.cpp: the player is zoomed (sights raised, or a block held).
    bool PlayerZoomed() const;
    // WeaponFlash.cpp: the light of the camera's flashlight switch, found the first time a weapon
    // with its own light is held.
    engine::Ref<engine::Light> playerFlashlight_;
};

}  // namespace weapons
