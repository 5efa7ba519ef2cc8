// game/weapons/WeaponMelee.cpp: melee swings and the offhand strike, weapons that fire on release
// (the bow's draw), launched projectiles (arrows, grenades, rockets), the launcher and the minigun.
#include <algorithm>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/common/HitRouting.h"
#include "game/common/Layers.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/GrenadeObject.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace weapons {
namespace {

/// Looking further down than this (degrees) stops strikes unless the weapon allows them.
constexpr float kDownwardMeleeAngle = -70.0f;
/// An offhand strike while sprinting waits this long before its swing, seconds.
constexpr float kSprintStrikeDelay = 0.15f;
/// The draw clip runs this much faster during an offhand grenade throw.
constexpr float kOffhandPullSpeed = 1.25f;
/// Seconds the launcher's rocket stays hidden after a launch.
constexpr float kRocketHiddenTime = 1.0f;
/// Height of the player's chest point above its origin, metres: projectiles and aim start there.
constexpr float kChestHeight = 0.8f;
/// Distance of the aim point when the aim ray finds nothing, metres.
constexpr float kFarAim = 20.0f;

float Now() { return engine::time().time(); }

/// Rewinds a clip, sets its speed and blends to it; nothing when the player lacks that clip.
void BlendTo(engine::Animation* anim, std::string_view clip, float speed, float fade,
             engine::PlayMode mode = engine::PlayMode::StopSameLayer) {
    if (anim == nullptr || !anim->HasClip(clip)) return;
    anim->Rewind(clip);
    if (engine::AnimationState* state = anim->GetState(clip)) state->speed = speed;
    anim->CrossFade(clip, fade, mode);
}

/// Sets a clip's normalised time (0 start, 1 end) when the player has it.
void SetClipTime(engine::Animation* anim, std::string_view clip, float normalizedTime) {
    if (anim == nullptr) return;
    if (engine::AnimationState* state = anim->GetState(clip)) state->SetNormalizedTime(normalizedTime);
}

// Puts a clip back at its start without blending to it; OffhandStrike uses this to reset the
// camera's reload clips.
void RewindClip(engine::Animation* anim, std::string_view clip) {
    if (anim != nullptr && anim->HasClip(clip)) anim->Rewind(clip);
}

}  // namespace

// --- Draw and release, offhand strike ---------------------------------------------------------

void WeaponBehavior::HandleDrawAndOffhandInput() {
    // The draw is handled before the strike on purpose: DrawAndRelease may raise fireHoldMult, and
    // OffhandStrike refuses to start unless it is zero, so fire and melee pressed together give a
    // draw.
    const float now = Now();
    const PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool holdingObject = walker != nullptr && walker->holdingObject;
    // While this gate is shut the draw flags and timers stay as they are, so a release still
    // pending here is picked up again when the gate opens.
    if (fireOnRelease && ammo >= 1 && !meleeActive && !(inventory != nullptr && inventory->displayingGrenade) &&
        !holdingObject) {
        DrawAndRelease(now);
    }
    const player::SmoothMouseLook* look = MouseLookComponent.get();
    // With no mouse look the player counts as looking up. At an inputY of -75 the strike is
    // refused unless allowDownwardMelee is set; at -60 it goes ahead.
    const bool lookingUp = look == nullptr || look->inputY > kDownwardMeleeAngle;
    // OffhandStrike also ends a running strike, so it has to keep being called after the press,
    // not just on the frame of the press.
    if (offhandMeleeAttack && !holdingObject && (lookingUp || allowDownwardMelee)) OffhandStrike(now);
}

// False when there is no inventory. DrawAndRelease relies on this: once offhandPull is true, it
// uses the inventory pointer without another check.
bool WeaponBehavior::IsOffhandGrenade() const {
    const PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    return inventory != nullptr && weaponNumber == inventory->grenadeWeapon;
}

// True while a weapon that uses reloads is in the middle of one. DrawAndRelease then lets the
// release run its course but skips its clips and its shot.
bool WeaponBehavior::ReloadHoldsRelease() const {
    const player::Ironsights* sights = IronsightsComponent.get();
    return doReload && sights != nullptr && sights->reloading;
}

// Called per frame, this walks a draw through three stages held in flags. StartDraw sets
// pullAnimState, releaseAnimState and fireOnReleaseState; letting go clears the first and the last
// and stamps releaseTimer; after releaseTime the last block raises doReleaseFire and clears
// releaseAnimState.
void WeaponBehavior::DrawAndRelease(float now) {
    PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    const player::InputControl* input = InputComponent.get();
    const bool fireHeld = input != nullptr && input->fireHold;
    const bool offhandThrow = inventory != nullptr && inventory->offhandThrowActive;
    const bool offhandPull = IsOffhandGrenade() && inventory->pullGrenadeState;
    // During an offhand throw the fire button is ignored, and the pull comes from the inventory's
    // pullGrenadeState instead.
    const bool drawing = (fireHeld && !offhandThrow) || offhandPull;

    // A new draw waits for two things: the fire rate since the last shot, and the end of the
    // previous release, which began at releaseTimer and lasts releaseTime.
    if (drawing && now - shootStartTime > fireRate && now > releaseTime + releaseTimer) {
        // Hold time is capped at maxHoldTime, which keeps fireHoldMult within 0 to 1. With
        // maxHoldTime 2, half a second of holding gives 0.5 / 2 = 0.25 power.
        if (fireHoldTimer < maxHoldTime) {
            fireHoldTimer = std::min(fireHoldTimer + engine::time().deltaTime, maxHoldTime);
        }
        // A weapon with no draw time is at full power at once.
        fireHoldMult = maxHoldTime > 0.0f ? fireHoldTimer / maxHoldTime : 1.0f;
        // Runs once per draw. pullAnimState covers the draw itself and releaseAnimState stays set
        // until the release has finished, so holding the button neither restarts the clip nor cuts
        // into a release.
        if (!pullAnimState && !releaseAnimState) StartDraw(offhandThrow);
        // Cleared after StartDraw, so even a quick tap passes through the draw branch once and
        // leaves a release pending; the next frame then falls to the release branch.
        if (offhandPull && !(input != nullptr && input->grenadeHold)) inventory->pullGrenadeState = false;
    } else if (fireOnReleaseState && now > pullTimer + pullTime && now > startTime + readyTimeAmt) {
        // The release waits for the least draw time and for the weapon to be ready; it is never
        // cancelled.
        pullAnimState = false;
        // Starts the wait for the shot below and holds off the next draw. It is stamped even when
        // a reload suppresses the clips.
        releaseTimer = now;
        if (!ReloadHoldsRelease()) {
            engine::Animation* mesh = WeaponAnimationComponent.get();
            if (mesh != nullptr && mesh->HasClip("Fire")) {
                if (engine::AnimationState* fire = mesh->GetState("Fire")) {
                    fire->layer = 1;
                    fire->time = 0.0f;
                }
                BlendTo(mesh, "Fire", fireAnimSpeed, 0.15f, engine::PlayMode::StopAll);
            }
            engine::Animation* camera = CameraAnimationComponent.get();
            if (doCamReleaseAnim1) BlendTo(camera, "CameraMeleeSwingRight", CamReleaseAnim1speed, 0.35f);
            if (doCamReleaseAnim2) BlendTo(camera, "CameraSwitch", CamReleaseAnim2speed, 0.1f);
        }
        fireOnReleaseState = false;
    }

    // A separate test rather than an else, but the strict comparison keeps the shot off the
    // release's own frame: with releaseTime 0 and releaseTimer just set to now, it passes on a
    // later frame.
    if (!fireOnReleaseState && now > releaseTimer + releaseTime && releaseAnimState) {
        if (!ReloadHoldsRelease()) {
            // The flag reports that the release is complete and stays set until the next StartDraw
            // clears it. The source is stopped because the draw sound was played on it.
            doReleaseFire = true;
            if (engine::AudioSource* fx = otherfx.get()) fx->Stop();
        }
        // Cleared even if a reload held the shot back, so that draw ends without firing instead of
        // going off once the reload is over.
        releaseAnimState = false;
        // The offhand grenade has left the hand: the inventory raises the previous weapon again.
        if (inventory != nullptr && inventory->offhandThrowActive && IsOffhandGrenade()) {
            inventory->grenadeThrownState = true;
        }
    }
}

// Plays the draw clips and sound, then arms the flags that DrawAndRelease works through. An
// offhand throw speeds up the mesh clip alone, for example from 1.0 to 1.25; pullTime and the
// camera clips keep their values.
void WeaponBehavior::StartDraw(bool offhandThrow) {
    engine::Animation* mesh = WeaponAnimationComponent.get();
    if (mesh != nullptr && mesh->HasClip("Pull")) {
        if (engine::AnimationState* pull = mesh->GetState("Pull")) pull->layer = 1;
        BlendTo(mesh, "Pull", PullAnimSpeed * (offhandThrow ? kOffhandPullSpeed : 1.0f), 0.35f);
    }
    engine::Animation* camera = CameraAnimationComponent.get();
    if (doCamPullAnim1) BlendTo(camera, "CameraMeleeSwingRight", CamPullAnim1speed, 0.35f);
    if (doCamPullAnim2) BlendTo(camera, "CameraSwitch", CamPullAnim2speed, 0.1f);
    if (pullSnd != nullptr) {
        if (engine::AudioSource* fx = otherfx.get()) fx->PlayOneShot(pullSnd, 1.0f);
    }
    pullAnimState = true;
    releaseAnimState = true;
    // Starts the least draw time. With pullTime 0.4 and a draw begun at 10.0, a tap released at
    // 10.1 still waits until after 10.4.
    pullTimer = Now();
    fireOnReleaseState = true;
    // Drops a finished release left from the previous draw, so it can't count for this one.
    doReleaseFire = false;
}

// Two halves run on a call: the first starts a strike when its conditions hold, the second ends it
// once meleeAttackTime has passed. A strike doesn't finish without further calls.
void WeaponBehavior::OffhandStrike(float now) {
    const player::InputControl* input = InputComponent.get();
    const PlayerWeapons* inventory = PlayerWeaponsComponent.get();
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool meleePressed = input != nullptr && input->meleePress;
    // An empty weapon that allows it strikes on the fire press instead.
    const bool emptyFirePressed = meleeIfNoAmmo && meleeSwingDelay == 0.0f && ammo == 0 && bulletsLeft == 0 &&
                                  input != nullptr && input->firePress;
    const bool proneMoving = walker != nullptr && walker->prone && walker->moving;
    // Besides its own cooldown, a strike needs the fire rate to have elapsed, the weapon to be
    // ready and no burst running. The zero test on fireHoldMult keeps it from interrupting a draw
    // that has gained power.
    if ((meleePressed || emptyFirePressed) && !meleeActive && now - shootStartTime > fireRate &&
        now > lastMeleeTime + meleeAttackTime && !(inventory != nullptr && inventory->offhandThrowActive) &&
        fireHoldMult == 0.0f && now > startTime + readyTimeAmt && !proneMoving && !burstState) {
        // Set before Fire() because MeleeShot reads meleeActive to tell an offhand strike from an
        // ordinary swing.
        meleeActive = true;
        nextFireTime = 0.0;
        lastFireTime = 0.0;
        lastMeleeTime = now;
        meleeBlendState = true;
        // The strike cuts a reload short.
        StopRoutine("Reload");
        if (player::Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
        if (engine::AudioSource* fx = otherfx.get()) fx->clip = nullptr;
        engine::Animation* camera = CameraAnimationComponent.get();
        engine::Animation* mesh = WeaponAnimationComponent.get();
        RewindClip(camera, "Reload");
        // The mesh's Reload and Fire clips jump to their ends, so the strike blends from a
        // finished pose rather than from a half-done reload or shot. The camera's clips go back to
        // their starts instead.
        SetClipTime(mesh, "Reload", 1.0f);
        SetClipTime(mesh, "Fire", 1.0f);
        RewindClip(camera, "CameraReloadAK47");
        RewindClip(camera, "CameraReloadPistol");
        RewindClip(camera, "CameraReloadMP5");
        Fire();
    }
    // False on the frame a strike starts, since lastMeleeTime equals now. A strike at 12.0 with
    // meleeAttackTime 0.5 ends on the first call after 12.5; later idle calls just clear the flag
    // again.
    if (now > lastMeleeTime + meleeAttackTime) {
        meleeActive = false;
        // A weapon loaded shell by shell goes back to its ready pose after the strike.
        if (meleeBlendState && bulletsPerClip != bulletsToReload) {
            if (engine::Animation* mesh = WeaponAnimationComponent.get(); mesh != nullptr && mesh->HasClip("Ready")) {
                mesh->CrossFade("Ready", 0.35f);
                // Ready is moved to its end, so the weapon settles into the finished pose without
                // playing the motion that leads there. Clearing meleeBlendState next makes this
                // happen once per strike.
                SetClipTime(mesh, "Ready", 1.0f);
            }
            meleeBlendState = false;
        }
    }
}

// Answers true once per throw, as reading the flag clears it. It also rescales the ready time that
// draws and strikes wait for: readyTime 0.6 with offhandThrowReadyMod 0.5 gives 0.3.
bool WeaponBehavior::ReturnFromOffhandThrow() {
    if (!isOffhandThrow) return false;
    isOffhandThrow = false;
    readyTimeAmt = readyTime * offhandThrowReadyMod;
    return true;
}

// --- Swings -----------------------------------------------------------------------------------

engine::Routine WeaponBehavior::MeleeShot() {
    // The coroutine starts the swing clips, waits for the moment of impact and then casts for
    // targets. strike is read once here because OffhandStrike can clear meleeActive during the
    // waits, which would turn a strike into a swing halfway through.
    const bool strike = meleeActive;
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // This comes on top of the impact delay: with offhandMeleeDelay 0.2, a sprinting strike casts
    // about 0.35 seconds after it began.
    if (strike && walker != nullptr && walker->sprintActive) co_await engine::WaitSeconds(kSprintStrikeDelay);
    hitCount = 0;
    Swing(strike);
    co_await engine::WaitSeconds(strike ? offhandMeleeDelay : meleeSwingDelay);

    // Pointers are fetched after the waits rather than carried across them, since frames have
    // passed; that is why walker is read a second time.
    engine::Transform* camera = mainCamTransform.get();
    if (camera == nullptr) co_return;
    const player::CameraControl* control = CameraControlComponent.get();
    const bool thirdPerson = control != nullptr && control->thirdPersonActive;
    const float zoomDistance = control != nullptr ? control->zoomDistance : 0.0f;
    walker = FPSWalkerComponent.get();
    const float heightMod = walker != nullptr ? walker->playerHeightMod : 0.0f;
    const engine::CapsuleCollider* body = capsule.get();
    // The sweep is 0.3 of the player's capsule radius: 0.15 for a radius of 0.5, which is also the
    // fallback without a capsule.
    const float radius = (body != nullptr ? body->radius : 0.5f) * 0.3f;
    // Taken from the strike as it started: a strike that waited for a sprint may have run out
    // its time by the cast.
    damageAmt = strike ? offhandMeleeDamage : static_cast<float>(damage);
    for (int k = 0; k < projectileCount; ++k) {
        // The order matters: UpdateLookDirection builds its aim from the direction set here.
        direction = SprayDirection();
        UpdateLookDirection();
        rangeAmt = strike ? offhandMeleeRange : range;
        const engine::Vec3 from = camera->position();
        const engine::Vec3 forward = camera->forward();
        const engine::Vec3 along = thirdPerson ? forward : weaponLookDirection + direction;
        // In third person the cast starts at the camera, so its distance from the player is added.
        // A range of 2 with zoomDistance 3 reaches 5.
        const float reach = thirdPerson ? rangeAmt + zoomDistance : rangeAmt;
        // The height modifier lengthens the sweep alone: range 2 and playerHeightMod 0.5 add 2 *
        // 0.5 * 0.5 = 0.5. The fallback ray keeps the plain reach.
        const float sweep = reach + rangeAmt * heightMod * 0.5f;
        // The thick sweep goes first so that a near miss still connects; the thin ray is tried
        // when the sweep finds nothing.
        auto found = engine::Physics::SphereCast(from, radius, along, sweep, bulletMask);
        if (!found) found = engine::Physics::Raycast(from, along, reach, bulletMask);
        if (found) MeleeHit(*found, thirdPerson ? forward : direction);
        // An offhand strike casts once.
        if (strike) break;
    }
}

// swingSide false means the next ordinary swing comes from the left, true from the right. A strike
// borrows the left camera swing but leaves swingSide alone, so left, strike, right is the order
// seen. A backstab resets it, and the next ordinary swing is from the left.
void WeaponBehavior::Swing(bool strike) {
    const progress::FPSPlayer* player = FPSPlayerComponent.get();
    const bool canBackstab = player != nullptr && player->canBackstab;
    engine::Animation* camera = CameraAnimationComponent.get();
    engine::Animation* mesh = WeaponAnimationComponent.get();
    // Swings alternate; a backstab always comes from the right.
    if ((!swingSide && !canBackstab) || strike) {
        BlendTo(camera, "CameraMeleeSwingLeft", 1.6f, 0.35f);
        if (strike) {
            BlendTo(mesh, "Melee", meleeAnimSpeed, 0.1f);
        } else {
            BlendTo(mesh, "MeleeSwingLeft", fireAnimSpeed, 0.1f);
            swingSide = true;
        }
    } else {
        BlendTo(camera, "CameraMeleeSwingRight", 1.7f, 0.35f);
        BlendTo(mesh, "MeleeSwingRight", fireAnimSpeed, 0.1f);
        swingSide = false;
    }
}

// Handles one cast that found something: push the body, deliver the damage, then show the effects.
// A collider that is gone by now ends it with nothing done.
void WeaponBehavior::MeleeHit(const ShotHit& hit, engine::Vec3 directionArg) {
    engine::Collider* collider = hit.collider.get();
    if (collider == nullptr) return;
    if (engine::Rigidbody* body = hit.rigidbody.get()) {
        combat::PushBody(*body, directionArg, static_cast<float>(force), hit.point);
    }
    engine::GameObject& target = collider->gameObject();
    const bool world = target.layer() == layers::kWorld;
    if (baseball && world) PlayBatSound();

    const combat::HitResult result = combat::DeliverHit(WeaponHit(hit, collider, directionArg));
    if (result.damaged) {
        // The hit time is updated when damage was really dealt, so striking a wall doesn't count
        // as a hit.
        if (progress::FPSPlayer* player = FPSPlayerComponent.get()) player->UpdateHitTime();
    }
    // Checked after delivery because the result is what tells whether a character was struck;
    // world surfaces are known from their layer and sound earlier.
    if (baseball && result.npc) PlayBatSound();

    // Swings use the melee impacts; one blood effect per swing however many casts hit flesh.
    WeaponEffects* effects = WeaponEffectsComponent.get();
    if (target.tag() != "Flesh") {
        if (effects != nullptr) {
            effects->ImpactEffects(collider, hit.point, false, true, hit.normal);
            // Triggers get no mark, as they are volumes without a solid surface to carry one.
            if (!collider->isTrigger) effects->BulletMarks(hit, true);
        }
    } else {
        ++hitCount;
        if (hitCount == 1 && effects != nullptr) effects->ImpactEffects(collider, hit.point, false, true, hit.normal);
    }
}

void WeaponBehavior::PlayBatSound() {
    if (blockSound == nullptr) return;
    if (engine::AudioSource* fx = otherfx.get()) fx->PlayOneShot(blockSound, 1.0f);
}

// Finds the direction from the player's chest to what the camera is aimed at, so that a launch
// from the body still heads for the aim point. It needs direction to be set first, and leaves
// lookDirection unchanged without a camera or player.
void WeaponBehavior::UpdateLookDirection() {
    engine::Transform* camera = mainCamTransform.get();
    engine::GameObject* playerObject = playerObj.get();
    if (camera == nullptr || playerObject == nullptr) return;
    const engine::Transform& body = playerObject->transform();
    const engine::Vec3 chest = body.position() + body.up() * kChestHeight;
    const engine::Vec3 forward = camera->forward();
    // The ray starts as far ahead of the camera as the chest is away. With the camera 3 metres
    // behind the player, it starts 3 metres forward and skips things standing between the two.
    const float depth = engine::math::Distance(camera->position(), chest);
    const engine::Vec3 start = camera->position() + forward * depth;
    // This far point stands when the ray hits nothing within range.
    engine::Vec3 aim = camera->position() + (forward + direction) * kFarAim;
    if (auto found = engine::Physics::Raycast(start, forward + direction, range, bulletMask)) aim = found->point;
    lookDirection = engine::math::Normalized(aim - chest);
}

// --- Launches ---------------------------------------------------------------------------------

engine::Routine WeaponBehavior::LaunchShot() {
    // The shot's prologue, as for a gun: the clip, the kick, the count.
    hitCount = 0;
    // One switch covers both the clip and the kick; WeaponKick itself does nothing in third
    // person.
    if (useWeaponKick) {
        BlendTo(WeaponAnimationComponent.get(), "Fire", fireAnimSpeed, fireAnimFadeSpeed);
        WeaponKick();
    }
    if (doReload && !secondpistol) {
        bulletsLeft -= 1;
        ammo += 1;
    }
    // Counts the shot once, however many projectiles it launches.
    if (burstFire) burstShotsFired += 1;
    for (int k = 0; k < projectileCount; ++k) LaunchOne();
    // There is nothing to wait for; the statement makes this a coroutine, giving it the same
    // Routine form as MeleeShot.
    co_return;
}

// Takes a projectile from the pool, clears what its last flight left behind, passes it the draw
// power and pushes it off. The power is used up at the end, so everything that reads fireHoldMult
// must come before that.
void WeaponBehavior::LaunchOne() {
    direction = SprayDirection();
    UpdateLookDirection();
    const player::SmoothMouseLook* look = MouseLookComponent.get();
    const bool deadZone = look != nullptr && look->dzAiming;
    const player::CameraControl* control = CameraControlComponent.get();
    const bool thirdPerson = control != nullptr && control->thirdPersonActive;
    // Dead-zone aiming spawns the projectile 0.5 ahead, whatever projSpawnForward says.
    const float ahead = deadZone ? 0.5f : projSpawnForward;

    engine::Vec3 position{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Third person launches from the player's chest with the body's rotation, first person from
    // the camera. The push further down makes the matching choice of direction.
    if (thirdPerson) {
        engine::GameObject* playerObject = playerObj.get();
        if (playerObject == nullptr) return;
        const engine::Transform& body = playerObject->transform();
        position = body.position() + body.forward() * ahead + body.up() * kChestHeight;
        rotation = body.rotation();
    } else {
        engine::Transform* camera = mainCamTransform.get();
        if (camera == nullptr) return;
        position = camera->position() + camera->forward() * ahead;
        rotation = camera->rotation();
    }
    OrvObjectPool* pool = OrvObjectPool::instance.get();
    engine::GameObject* launched = pool != nullptr ? pool->SpawnPooledObj(projectilePoolIndex, position, rotation)
                                                   : nullptr;
    // Stored before the null test, so a failed spawn doesn't leave the previous projectile in the
    // member.
    projectile = launched;
    // A spent pool entry launches nothing; the shot still counts.
    if (launched == nullptr) return;

    // Done before the push, so the projectile can't collide with the player who launched it.
    if (engine::CapsuleCollider* body = capsule.get()) {
        if (auto* collider = launched->GetComponent<engine::Collider>()) {
            engine::Physics::IgnoreCollision(*collider, *body);
        }
    }
    // Looked up ahead of the charge because the charge's return to the pool depends on whether
    // this is an arrow.
    auto* arrow = launched->GetComponent<ArrowObject>();
    if (auto* charge = launched->GetComponent<npc::ExplosiveObject>()) {
        // A pooled charge goes off once per launch: ready again. A grenade's charge sends it back
        // to its pool after the blast; an arrow goes back by itself.
        charge->hitPoints = charge->initialHitPoints;
        charge->detonated = false;
        charge->audioPlayed = false;
        if (arrow == nullptr) charge->objectPoolIndex = projectilePoolIndex;
    }
    if (arrow != nullptr) {
        arrow->InitializeProjectile();
        // The bonus damage grows with the draw: power 0.25 and damageAdd 40 add 10.
        arrow->damageAddAmt = fireHoldMult * arrow->damageAdd;
        // The draw power itself (not force × power / force, which is 0/0 for a bow without force).
        arrow->velFactor = fireHoldMult;
        arrow->objectPoolIndex = projectilePoolIndex;
        const engine::Camera* mainCamera = engine::Camera::main();
        const bool nearView = mainCamera != nullptr && mainCamera->nearClipPlane < 0.1f;
        arrow->visibleDelay = (nearView || thirdPerson) ? (deadZone ? 0.0f : 0.2f) : 0.0f;
    }
    projBody = launched->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = projBody.get()) {
        // A pooled body can still carry the motion of its last flight, and an impulse adds to
        // existing velocity, so both speeds are zeroed first.
        body->SetVelocity(engine::Vec3(0.0f));
        body->SetAngularVelocity(engine::Vec3(0.0f));
        // For a drawn weapon the minimum is added to the scaled force: projectileForce 30, power
        // 0.5 and minimumProjForce 5 give 20. Without pullProjectileForce the force is constant.
        projectileForceAmt = pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
        body->AddForce((thirdPerson ? lookDirection : direction) * projectileForceAmt, engine::ForceMode::Impulse);
        if (projRotUp > 0.0f || projRotSide > 0.0f) {
            engine::Random& random = engine::world().random();
            body->maxAngularVelocity = 10.0f;
            // The torques are random between the set value and one and a half times it, so
            // projRotSide 10 gives 10 to 15 and launches don't all tumble alike.
            body->AddRelativeTorque(engine::Vec3(0.0f, random.Range(projRotSide, 1.5f * projRotSide), 0.0f));
            body->AddRelativeTorque(engine::Vec3(random.Range(projRotUp, 1.5f * projRotUp), 0.0f, 0.0f));
        }
    }
    // A longer draw leaves a shorter fuse.
    if (auto* grenade = launched->GetComponent<GrenadeObject>()) {
        // With fuseTime 4, power 0.75 leaves 4 * 0.25 + 0.2 = 1.2 seconds. The added 0.2 keeps a
        // fully drawn throw from having no fuse at all.
        grenade->fuseTimeAmt = fuseTime * (1.0f - fireHoldMult) + 0.2f;
    }
    // The power is spent: the next draw builds from zero, and OffhandStrike, which requires zero
    // power, is allowed again.
    fireHoldTimer = 0.0f;
    fireHoldMult = 0.0f;
}

// --- Launcher and minigun ---------------------------------------------------------------------

void WeaponBehavior::RunLauncherSteps() {
    // Minigun and rocket are handled independently, and either may be absent. Without a rocket the
    // camera swing and the hiding are skipped too.
    if (engine::GameObject* barrel = minigun.get()) {
        if (auto* anim = barrel->GetComponent<engine::Animation>()) anim->Play("MG_Weapon_Shooting");
    }
    engine::GameObject* rocket = rpg.get();
    if (rocket == nullptr) return;
    if (engine::Transform* holder = rocket->transform().parent()) {
        if (auto* anim = holder->gameObject().GetComponent<engine::Animation>()) anim->Play("rpgIddle");
    }
    BlendTo(CameraAnimationComponent.get(), "CameraMeleeSwingRight", 1.7f, 0.35f);
    StartRoutine("delayrocket", delayrocket());
}

engine::Routine WeaponBehavior::delayrocket() {
    // Hides the loaded rocket while the launched one flies, then shows it again. It is looked up
    // anew after the wait in case it has gone. Stopping the routine during the wait would leave it
    // hidden.
    if (engine::GameObject* rocket = rpg.get()) rocket->SetActive(false);
    co_await engine::WaitSeconds(kRocketHiddenTime);
    if (engine::GameObject* rocket = rpg.get()) rocket->SetActive(true);
}

}  // namespace weapons
