// game/weapons/WeaponFiring.cpp: the held weapon's fire handling, the shot gate on the audio
// clock, one shot's pellets and what each pellet's hit does.
#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/render/ShapeRenderer.h"
#include "game/common/HitRouting.h"
#include "game/common/Layers.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace weapons {
namespace {

// A fire-mode switch or an empty click waits until the sprint clip is this far back out.
constexpr float kSprintClipFireLimit = 0.35f;
// A shot keeps `shooting` (which holds off weapon switching) this long, seconds.
constexpr float kShootingHold = 0.2f;
// Without a hit the aim point lies this far along the sprayed aim, metres.
constexpr float kAimPointDistance = 20.0f;
// The chest point the third-person shots leave from, metres above the player's position.
constexpr float kChestHeight = 0.8f;

// Until the level's effects give the surfaces their impacts, each hit leaves a small spark where
// it landed, so that the player sees where the shot went; the last kShotSparks of them stay.
constexpr int kShotSparks = 16;
constexpr float kSparkSize = 0.06f;  // metres across
const engine::Color kSparkColor{1.0f, 0.85f, 0.3f, 1.0f};

// The holder lives in a function-local static, so it is built on first use and does not depend on
// the order in which static objects are initialised. An empty reference means no spark has been
// left yet or the statics were reset.
engine::Ref<engine::GameObject>& SparkHolder() {
    static engine::Ref<engine::GameObject> holder;
    return holder;
}
// The comma expression registers the reset while statics are initialised; the bool only carries
// it. The reset empties the holder, so LeaveSpark makes a new one instead of reaching for an
// object of an earlier world.
const bool sparkStaticsRegistered = (engine::Statics::OnReset([] { SparkHolder() = {}; }), true);

// One of these five effects is enough to switch the sparks off. The water and glass effects are
// not asked about, so a level with only those two still gets sparks.
bool LevelHasImpactEffects(const WeaponEffects* effects) {
    return effects != nullptr && (effects->metalImpact || effects->dirtImpact || effects->woodImpact ||
                                  effects->stoneImpact || effects->fleshImpact);
}

// The children of the holder act as a ring in order of age: child 0 is the oldest. The first 16
// hits each add a child; the 17th takes child 0 and puts it last, so the former child 1 is the
// next to move. Changing the sibling order elsewhere would break this.
void LeaveSpark(engine::Vec3 point, engine::Vec3 normal) {
    engine::World& world = engine::world();
    engine::Ref<engine::GameObject>& holder = SparkHolder();
    if (!holder) holder = world.CreateObject("ShotSparks");
    engine::Transform& sparks = holder->transform();
    engine::Transform* spark = nullptr;
    if (sparks.childCount() < kShotSparks) {
        engine::GameObject& made = world.CreateObject("Spark", &sparks);
        auto& shape = made.AddComponent<engine::ShapeRenderer>();
        engine::Material glow;
        glow.color = kSparkColor;
        shape.materials = {glow};
        engine::RenderShape dot;
        dot.shape = engine::ShapeKind::Sphere;
        dot.size = engine::Vec3(kSparkSize);
        shape.shapes = {dot};
        spark = &made.transform();
    } else {
        spark = sparks.GetChild(0);  // the oldest moves to the new hit
        spark->SetAsLastSibling();
    }
    // The sphere is lifted along the normal by its radius, 0.5 * 0.06 = 0.03 m, so that it rests
    // on the surface instead of sinking halfway in.
    spark->SetPosition(point + normal * (0.5f * kSparkSize));
}

}  // namespace

// Gives 0 when there is no animation component or no such clip. Callers take a low value as "not
// sprinting", so a weapon without a sprint clip is not held back. With rifleOnly the rifle clip is
// read even on a weapon that sprints with the pistol clip.
float WeaponBehavior::SprintClipTime(bool rifleOnly) const {
    const engine::Animation* own = AnimationComponent.get();
    if (own == nullptr) return 0.0f;
    const char* name = (PistolSprintAnim && !rifleOnly) ? "PistolSprinting" : "RifleSprinting";
    const engine::AnimationState* sprint = own->GetState(name);
    return sprint != nullptr ? sprint->normalizedTime() : 0.0f;
}

void WeaponBehavior::PlayClick() {
    if (engine::AudioSource* source = otherfx.get()) source->PlayOneShot(noammoSnd, 1.0f);
}

// Two latches make a held button count once. fireModeState is set again on a frame without a mode
// press, and cantFireState on a frame without fire held; each is cleared when its action has been
// carried out.
void WeaponBehavior::HandleFireModeAndEmpty() {
    const player::InputControl* input = InputComponent.get();
    if (input == nullptr) return;
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;

    // Fire mode: automatic <-> semi-automatic, or burst -> automatic -> semi-automatic -> burst.
    const bool modePress = input->fireModePress || input->xboxDpadUpPress;
    if (!modePress) {
        fireModeState = true;
    } else if (fireModeState && canShoot && !reloading && SprintClipTime(false) < kSprintClipFireLimit) {
        // A burst under way is dropped before the mode changes, and so is a pending release shot;
        // otherwise the rest of the old burst would carry on in the new mode.
        burstShotsFired = 0;
        burstState = false;
        doReleaseFire = false;
        if (fireModeSelectable) {
            if (semiAuto) {
                semiAuto = false;
                fireModeState = false;
                // FadeMuzzleFlash takes this much off the flash's alpha per second. A flash
                // starting at 0.5 is gone after about 0.08 s at 6.5, 0.14 s at 3.5 and 0.25 s at
                // 2, so weapons with several pellets flash longest.
                muzzleFlashReduction = projectileCount > 1 ? 2.0f : 6.5f;
                PlayClick();
                // With burstAndAuto set, the presses run like this: from semi, semiAuto goes off
                // and burstFire on; from burst, burstFire goes off, which leaves automatic; from
                // automatic, semiAuto goes on again. Without burstAndAuto only semiAuto flips.
                if (burstAndAuto && !burstFire) burstFire = true;
            } else {
                if (burstAndAuto && burstFire) {
                    burstFire = false;
                } else {
                    semiAuto = true;
                }
                fireModeState = false;
                muzzleFlashReduction = projectileCount > 1 ? 2.0f : 3.5f;
                PlayClick();
            }
        }
    }

    // An empty weapon clicks once per press.
    if (!input->fireHold) {
        // Letting go of fire arms the clicks again, both the empty click below and the underwater
        // click in Fire. It also clears waterFireState, which blocks the trigger of a
        // fireOnRelease weapon after an underwater click.
        waterFireState = false;
        cantFireState = true;
    } else if (cantFireState && canShoot && bulletsLeft <= 0 && doReload && ammo <= 0 && !meleeIfNoAmmo &&
               SprintClipTime(false) < kSprintClipFireLimit) {
        PlayClick();
        cantFireState = false;
        shooting = false;
    }

    const float now = engine::world().time().time();
    // The count that widens the spread in SprayDirection falls back to zero after a pause. With a
    // fireRate of 0.1 s that is 0.3 s after the last shot; held fire renews shootStartTime sooner
    // than that and keeps the count growing.
    if (now >= shootStartTime + fireRate + kShootingHold) bulletsJustFired = 0;
}

void WeaponBehavior::HandleFireInput() {
    const engine::Time& clock = engine::world().time();
    const float scale = clock.timeScale;
    // The pitches follow the time scale and are set before the return for stopped time, so they
    // drop to zero as well when the scale does.
    if (engine::AudioSource* other = otherfx.get()) other->pitch = scale;
    if (engine::AudioSource* fire = firefx.get()) {
        fire->pitch = firePitch * scale;
        if (engine::AudioSource* a = autoFireAsource1.get()) a->pitch = fire->pitch;
        if (engine::AudioSource* b = autoFireAsource2.get()) b->pitch = fire->pitch;
    }
    if (scale <= 0.0f) return;
    if (unarmed) return;
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) {
        if (engine::Animation* mesh = WeaponAnimationComponent.get()) {
            if (doReleaseFire) {
                mesh->Stop("Pull");
                if (PlayerWeaponsComponent) PlayerWeaponsComponent->offhandThrowActive = false;
            }
            mesh->Stop("Fire");
        }
        return;
    }

    // The old flash fades before this frame's shot is tried. Were it to fade after Fire, a new
    // flash would lose part of its strength in the frame it appears.
    FadeMuzzleFlash();
    HandleReloadInput();
    HandleDrawAndOffhandInput();

    const player::InputControl* input = InputComponent.get();
    const bool fireHold = input != nullptr && input->fireHold;
    // A fireOnRelease weapon goes by doReleaseFire instead of the button; other weapons need fire
    // held and no off-hand swing running. When the trigger is up, burstHold and semiState are
    // cleared, which allows the next semi-automatic shot or burst.
    const bool trigger = fireOnRelease ? (doReleaseFire && !waterFireState) : (fireHold && !meleeActive);
    if (!trigger) {
        burstHold = false;
        semiState = false;
    } else if (semiAuto) {
        if (!semiState) {
            // semiState has to be set after the call, because Fire turns a semi-automatic weapon
            // away while it is set. The press is used up even if another gate in Fire refused the
            // shot.
            Fire();
            semiState = true;
        }
    } else if (burstFire) {
        // burstHold stays set until the trigger is let go, so holding fire gives one burst.
        // burstState carries the burst on by itself, and a short tap still fires all of it.
        if (!burstState && !burstHold) {
            burstState = true;
            burstHold = burstShotsFired < burstShots;
        }
    } else {
        Fire();  // automatic: the gate paces the shots
    }

    const float now = clock.time();
    if (burstState && burstFire) {
        const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
        const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
        if (!canShoot || reloading || switching || SprintClipTime(true) > kSprintClipFireLimit ||
            startTime + readyTimeAmt > now) {
            burstShotsFired = 0;
            burstState = false;
        }
        // FireGunPellets does the counting, so a call to Fire that a gate turns down does not use
        // up a round. With burstShots at 3, Fire is tried frame after frame until the count reads
        // 3; then the burst ends and the count returns to zero.
        if (burstShotsFired >= burstShots) {
            burstShotsFired = 0;
            burstState = false;
        } else {
            Fire();
        }
    }

    if (now - shootStartTime > kShootingHold) shooting = false;
}

// Called on every frame the trigger holds, so most calls end at one of the gates. Until the last
// gate is passed nothing changes except the underwater click and a restart of the schedule; times,
// sounds and routines belong below it.
void WeaponBehavior::Fire() {
    const engine::Time& clock = engine::world().time();
    const float now = clock.time();
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    const bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;

    if (!meleeActive) {
        // Weapons that reload need a round in the clip, the others need one in the reserve. An
        // off-hand swing skips the test, so it works with an empty weapon too.
        if ((bulletsLeft <= 0 && doReload) || (!doReload && ammo <= 0) || (semiAuto && semiState)) return;
    }
    if (CameraControlComponent && CameraControlComponent->rotating) return;

    // Under water only weapons made for it fire; the others click once and wait for a release.
    if (const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        if (walker->holdingBreath && !meleeActive && !(fireableUnderwater && !walker->lowerGunForSwim)) {
            if (cantFireState) {
                PlayClick();
                waterFireState = true;
                cantFireState = false;
            }
            return;
        }
    }

    // A shell-by-shell reload gives way to firing once two loads are in and a step has passed.
    const bool shellByShell = bulletsToReload != bulletsPerClip;
    // Example: with bulletsPerClip 8 and bulletsToReload 1, a running reload can be broken off
    // from 2 rounds in the clip, while a weapon that is not reloading needs just 1. A weapon that
    // loads its whole clip at once has both flags false here, so its reload cannot be broken off
    // by a shot.
    if ((shellByShell || reloading) && !meleeActive && (doReload || ammo <= 0)) {
        const bool idleWithShells = !reloading && shellByShell && bulletsLeft > 0;
        const bool interruptible = reloading && shellByShell && bulletsLeft >= 2 * bulletsToReload &&
                                   now > reloadEndTime + reloadTime;
        if (!idleWithShells && !interruptible) return;
    }

    // A release shot and an off-hand swing pass this gate and the recovery gate below, but not the
    // ready time after startTime, which holds for every kind of shot.
    if (!((canShoot && !switching) || doReleaseFire || meleeActive)) return;
    if (!doReleaseFire && !meleeActive && recoveryTime + recoveryTimeAmt > now) return;
    if (!(now > startTime + readyTimeAmt)) return;

    // The schedule on the audio clock: shots leave fireRate apart while fire is held, and a
    // pause longer than firingPauseMinimumTime starts the schedule again from now.
    const double audioNow = clock.dspTime;
    // lastFireTime is a scheduled time and may lie slightly ahead of the clock. Example: last shot
    // at 10.0, fireRate 0.1, schedulingTime 0.05. The final gate would open at 10.05, but this one
    // holds until 10.08; the shot is then scheduled for 10.1, ahead of time.
    if (lastFireTime + 0.8 * static_cast<double>(fireRate) > audioNow) return;
    // Without this restart nextFireTime would lie far in the past after a pause, and each shot
    // would move it on by only one fireRate, so a rush of shots would follow until it caught up.
    if (audioNow > lastFireTime + firingPauseMinimumTime) nextFireTime = audioNow;
    // The audio clock does not slow down with the game, so below normal speed the game clock must
    // also have moved on by fireRate since the last shot.
    if (clock.timeScale < 1.0f && now < shootStartTime + fireRate) return;
    if (!(audioNow > nextFireTime - schedulingTime)) return;

    // The shot leaves.
    firePitch = engine::world().random().Range(0.96f, 1.0f);
    if (engine::AudioSource* fire = firefx.get()) {
        // The sources take the new pitch now, so that the scheduled start already has it.
        fire->pitch = firePitch * clock.timeScale;
        if (engine::AudioSource* a = autoFireAsource1.get()) a->pitch = fire->pitch;
        if (engine::AudioSource* b = autoFireAsource2.get()) b->pitch = fire->pitch;
        // At normal speed a gunshot makes no sound here, because PlayerAltAutoFireSources
        // schedules it below. A swing, or a shot at any other time scale, plays at once, since the
        // audio schedule does not fit a changed game speed.
        if (meleeActive) {
            fire->PlayOneShot(meleeSnd, fireVol);
        } else if (clock.timeScale != 1.0f) {
            fire->PlayOneShot(fireSnd, fireVol);
        }
    }
    if (meleeActive) {
        // A swing counts as silent. The next gunshot puts the weapon's own setting back from
        // initialSilentShots.
        silentShots = true;
    } else {
        if (clock.timeScale == 1.0f) PlayerAltAutoFireSources(nextFireTime);
        silentShots = initialSilentShots;
    }
    // The schedule moves on from the planned time, not from the moment this frame noticed it. Late
    // frames therefore do not add up, and the sounds stay exactly fireRate apart.
    lastFireTime = nextFireTime;
    nextFireTime += static_cast<double>(fireRate);

    if (shellByShell) {
        reloadStartTime = -16.0f;
        bulletsReloaded = 0;
        reloadEndTime = -16.0f;
        reloadLastStartTime = -16.0f;
    }

    // Stopping first leaves at most one shot routine running; a swing or launch still waiting in
    // the old one is cut off.
    StopRoutine("FireOneShot");
    StartRoutine("FireOneShot", FireOneShot());

    if (minigun || rpg) RunLauncherSteps();

    // The shot ends a reload that Fire let itself interrupt. The flag is cleared by hand because
    // the stopped routine can no longer do it.
    StopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    if (engine::AudioSource* other = otherfx.get()) other->clip = nullptr;

    // Neither a melee weapon nor an off-hand swing gets a flash, a shell or a step in the recoil
    // count. In third person only the flash is left out.
    if (meleeSwingDelay == 0.0f && !meleeActive) {
        if (!(CameraControlComponent && CameraControlComponent->thirdPersonActive)) MuzzFlash();
        if (spawnShell) StartRoutine("SpawnShell", SpawnShell());
        ++bulletsJustFired;
    }

    if (FPSWalkerComponent && FPSWalkerComponent->holdingObject) return;
    shootStartTime = now;
    shooting = true;
    doReleaseFire = false;
}

// Two sources take turns, so one shot can ring out on its source while the next is already
// scheduled on the other. The turn changes even when the chosen source is absent.
void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    if (engine::AudioSource* fire = firefx.get()) fire->clip = fireSnd;
    if (engine::AudioSource* second = autoFireAsource2.get()) second->clip = fireSnd;
    engine::AudioSource* source = curAutofireAsource ? autoFireAsource1.get() : autoFireAsource2.get();
    if (source != nullptr) {
        source->volume = fireVol;
        source->PlayScheduled(playTime);
    }
    curAutofireAsource = !curAutofireAsource;
}

// The swing is tested first, so a launcher whose off-hand swing is active swings and does not
// launch. Only those two paths can wait; the pellets are all cast in one go.
engine::Routine WeaponBehavior::FireOneShot() {
    // A swing or a launch has its own path; a gun casts one ray per pellet.
    if (meleeSwingDelay != 0.0f || meleeActive) {
        co_await MeleeShot();
        co_return;
    }
    if (projectilePoolIndex != 0) {
        co_await LaunchShot();
        co_return;
    }
    FireGunPellets();
}

void WeaponBehavior::FireGunPellets() {
    // HitObject counts flesh hits with this, so it must start at zero for each shot or the blood
    // effect would not show again.
    hitCount = 0;
    if (useWeaponKick) {
        PlayMeshClip("Fire", fireAnimSpeed, fireAnimFadeSpeed);
        WeaponKick();
    }
    // A shot moves the bullet from the clip back into the reserve: clip weapons never run dry.
    if (doReload && !secondpistol) {
        --bulletsLeft;
        ++ammo;
    }
    if (burstFire) ++burstShotsFired;

    const engine::Transform* camera = mainCamTransform.get();
    if (camera == nullptr) return;
    const engine::Vec3 cameraPos = camera->position();
    const engine::Vec3 cameraForward = camera->forward();
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const bool dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;

    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        direction = SprayDirection();
        // This sum is not normalised. In first person the ray follows it only with dzAiming, but
        // the push and the reported hit direction use it either way.
        const engine::Vec3 creditedDirection = weaponLookDirection + direction;
        std::optional<ShotHit> hit;
        if (thirdPerson && playerObj) {
            // Third person: the pellet leaves the player's chest towards what the camera aims at.
            const engine::Transform& body = playerObj->transform();
            const engine::Vec3 chest = body.position() + body.up() * kChestHeight;
            // The aiming ray starts as far ahead of the camera as the chest is away from it. With
            // the camera 3 m behind the player it starts 3 m ahead, so things between camera and
            // player do not catch the aim.
            const engine::Vec3 start = cameraPos + cameraForward * glm::distance(cameraPos, chest);
            const engine::Vec3 aim = cameraForward + direction;
            const auto aimHit = engine::Physics::Raycast(start, aim, range, bulletMask);
            const engine::Vec3 aimPoint = aimHit ? aimHit->point : cameraPos + aim * kAimPointDistance;
            const engine::Vec3 toAim = aimPoint - chest;
            lookDirection = glm::length(toAim) > 0.0f ? glm::normalize(toAim) : cameraForward;
            // The second ray, from the chest, decides what is hit. Cover between the player and
            // the aimed point therefore stops the pellet even when the camera sees past it.
            hit = engine::Physics::Raycast(chest, lookDirection, range, bulletMask);
            if (hit) HitObject(*hit, lookDirection, false);
        } else {
            const engine::Vec3 along = dzAiming ? creditedDirection : direction;
            hit = engine::Physics::Raycast(cameraPos, along, range, bulletMask);
            if (hit) HitObject(*hit, creditedDirection, false);
        }
        // Water: the pellet goes on below the surface and hits what lies behind it.
        if (hit && hit->collider && hit->collider->gameObject().CompareTag("Water")) {
            // This ray uses liquidMask in place of bulletMask. Passing true to HitObject still
            // pushes and damages what lies below, but leaves no second effect, spark or mark.
            if (const auto below = engine::Physics::Raycast(hit->point, direction, range, liquidMask)) {
                HitObject(*below, thirdPerson ? lookDirection : creditedDirection, true);
            }
        }
    }
}

engine::Vec3 WeaponBehavior::SprayDirection() {
    const float stance = (FPSWalkerComponent && FPSWalkerComponent->crouched) ? 0.75f : 1.0f;
    const bool zoomed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const bool selectedSemi = fireModeSelectable && semiAuto;
    float base = 0.0f;
    // Example with shotSpread 0.06: automatic fire gives 0.06 from the hip and 0.02 zoomed,
    // selected semi-automatic 0.03 and 0.012. Crouching takes a quarter off, so 0.02 becomes
    // 0.015. A melee weapon gets no gain from zooming.
    if (zoomed && meleeSwingDelay == 0.0f) {
        base = selectedSemi ? shotSpread / 5.0f : shotSpread / 3.0f;
    } else {
        base = selectedSemi ? shotSpread * 0.5f : shotSpread;
    }
    shotSpreadAmt = stance * base;

    // Long bursts spread wider once shotsBeforeRecoil shots have left.
    float growth = 1.0f;
    if (useRecoilIncrease) {
        // Example with shotsBeforeRecoil 4 and aimDirRecoilIncrease 2, which makes the exponent
        // 0.6: up to 4 shots the factor is 1.2, at 5 it is 2^0.6, about 1.52, and at 8 it is
        // 5^0.6, about 2.63. A larger aimDirRecoilIncrease slows the growth.
        growth = bulletsJustFired > shotsBeforeRecoil
                     ? std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil),
                                1.2f / aimDirRecoilIncrease)
                     : 1.2f;
    }
    engine::Random& random = engine::world().random();
    const float r1 = random.value();
    const float r2 = random.value();
    const float spread = growth * shotSpreadAmt;
    // Each random value from 0 to 1 becomes an offset between +spread and -spread beside a forward
    // part of 1. A spread of 0.02 thus means up to 1 m off on each axis at 50 m. The vector is
    // slightly longer than one unit.
    const engine::Vec3 local(spread * (1.0f - 2.0f * r1), spread * (1.0f - 2.0f * r2), 1.0f);
    const engine::Transform* own = myTransform.get();
    return own != nullptr ? own->TransformDirection(local) : local;
}

// Reads damageAmt, so HitObject must set that before it calls this. Without a camera the
// attacker's position falls back to the hit point.
combat::Hit WeaponBehavior::WeaponHit(const ShotHit& hit, engine::Collider* collider, engine::Vec3 directionArg) const {
    combat::Hit delivered;
    delivered.source = combat::HitSource::PlayerWeapon;
    delivered.collider = collider;
    delivered.point = hit.point;
    delivered.normal = hit.normal;
    delivered.direction = directionArg;
    delivered.damage = damageAmt;
    delivered.attackerPos = mainCamTransform ? mainCamTransform->position() : hit.point;
    delivered.attacker = myTransform;
    return delivered;
}

void WeaponBehavior::HitObject(const ShotHit& hit, engine::Vec3 directionArg, bool isSecondCast) {
    // The push comes before the delivery, because the delivery can remove what was hit.
    if (engine::Rigidbody* body = hit.rigidbody.get()) combat::PushBody(*body, directionArg, static_cast<float>(force), hit.point);
    damageAmt = meleeActive ? offhandMeleeDamage : static_cast<float>(damage);

    engine::Collider* collider = hit.collider.get();
    if (collider == nullptr) return;
    // The layer is read now because it is needed after the delivery, when the collider may no
    // longer exist.
    const int layer = collider->gameObject().layer();
    if (baseball && layer == layers::kWorld) PlayBatSound();

    const combat::HitResult result = combat::DeliverHit(WeaponHit(hit, collider, directionArg));
    for (int i = 0; i < result.receivers; ++i) {
        if (FPSPlayerComponent) FPSPlayerComponent->UpdateHitTime();
        if (baseball && layer == layers::kNpcBody) PlayBatSound();
    }

    if (isSecondCast) return;
    // The collider may have gone with what it hit (a breakable that broke).
    collider = hit.collider.get();
    if (collider == nullptr) return;
    const bool meleeAttack = meleeSwingDelay != 0.0f || meleeActive;
    WeaponEffects* effects = WeaponEffectsComponent.get();
    if (!LevelHasImpactEffects(effects)) LeaveSpark(hit.point, hit.normal);
    if (!collider->gameObject().CompareTag("Flesh")) {
        if (effects != nullptr) effects->ImpactEffects(collider, hit.point, false, meleeAttack, hit.normal);
        // A trigger gets the impact effect but no mark, as it has no solid surface to carry one.
        if (effects != nullptr && !collider->isTrigger) effects->BulletMarks(hit, meleeAttack);
    } else {
        // One blood effect per shot, however many pellets hit flesh.
        ++hitCount;
        if (hitCount == 1 && effects != nullptr) effects->ImpactEffects(collider, hit.point, false, meleeAttack, hit.normal);
    }
}

}  // namespace weapons
