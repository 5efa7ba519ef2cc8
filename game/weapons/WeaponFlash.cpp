// game/weapons/WeaponFlash.cpp: the held weapon's own effects: its shading, the muzzle flash and
// light of each shot, the shells it ejects and the weapon light.
#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/render/LightSwitch.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/player/WeaponPivot.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/EffectRecord.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponBehavior.h"

namespace weapons {

namespace {

/// Intensity of the muzzle light at a shot.
constexpr float kMuzzleLightIntensity = 8.0f;
/// Gain of the shading colour's approach per second of smoothed frame time.
constexpr float kShadeSpeed = 5.0f;
/// The material property the shading and the flash write.
constexpr const char* kColor = "_Color";
constexpr const char* kTintColor = "_TintColor";

// A weapon without a camera control counts as first person.
bool ThirdPerson(const player::CameraControl* control) { return control != nullptr && control->thirdPersonActive; }

}  // namespace

// Tests at intervals whether something blocks the line to the sun, then eases a tint towards the
// shade colour or white and multiplies it into the weapon's materials. The shaded flag keeps its
// value between tests, so the easing runs on every frame.
void WeaponBehavior::UpdateShading() {
    const engine::Time& time = engine::time();
    const float now = time.time();
    if (!sunLightObj && PlayerWeaponsComponent) sunLightObj = PlayerWeaponsComponent->sunLightObj;
    const engine::Transform* sun = sunLightObj.get();
    const engine::Transform* camera = mainCamTransform.get();
    if (shadeWeapon && sun != nullptr && camera != nullptr && now - lastUpdate > updateInterval) {
        litPos = camera->position() - camera->up() * 0.25f;
        // In manual mode the ray is skipped and shaded keeps whatever value it was given.
        if (!manualShadingMode) shaded = engine::Physics::Linecast(litPos, sun->position(), bulletMask).has_value();
        lastUpdate = now;
    }
    // With shading switched off the target becomes white, so a weapon that was dark at that moment
    // still brightens smoothly.
    if (!shadeWeapon) shaded = false;

    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color target = shaded ? shadeColor : white;
    // Darkens only while above the shade, lightens only while below white: idle frames write nothing.
    const bool moving = shaded ? smoothedColor.r > shadeColor.r : smoothedColor.r < white.r;
    // Only the red channel decides whether the tint is still moving. A shade colour with red at 1
    // would therefore never darken the weapon, whatever its green and blue are.
    if (!moving) return;
    // Each frame closes part of the remaining gap: at a smoothed frame time of 0.02 s that is 0.02
    // * 5 = 0.1 of it. Such steps shrink without quite arriving, so the next line jumps to white
    // once the gap is below 0.002.
    smoothedColor = engine::math::Lerp(smoothedColor, target, time.smoothDeltaTime * kShadeSpeed);
    if (!shaded && white.r - smoothedColor.r < 0.002f) smoothedColor = white;
    for (MaterialSlot& slot : materialList) {
        engine::Renderer* renderer = slot.renderer.get();
        if (renderer == nullptr || slot.index < 0 || slot.index >= static_cast<int>(renderer->materials.size())) continue;
        engine::Material& material = renderer->materials[static_cast<std::size_t>(slot.index)];
        // The material's own colour is saved before the first write. Reading it again later would
        // return an already darkened colour, and the tint would multiply into itself frame after
        // frame.
        if (!slot.baseTaken) {
            slot.baseColor = material.GetColor(kColor);
            slot.baseTaken = true;
        }
        material.SetColor(kColor, engine::Color{slot.baseColor.r * smoothedColor.r, slot.baseColor.g * smoothedColor.g,
                                                slot.baseColor.b * smoothedColor.b, slot.baseColor.a});
    }
}

// HandleFireInput calls this before it tries a shot. The flash loses alpha from the first frame
// on, while the light first holds its strength for muzzleLightDelay and then falls at a steady
// rate.
void WeaponBehavior::FadeMuzzleFlash() {
    const engine::Time& time = engine::time();
    if (time.timeScale <= 0.0f || unarmed) return;
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.0f) return;
    const bool thirdPerson = ThirdPerson(CameraControlComponent.get());
    const float dt = time.deltaTime;

    if (engine::Transform* flash = muzzleFlash.get()) {
        if (!muzzleRendererComponent) muzzleRendererComponent = flash->gameObject().GetComponent<engine::Renderer>();
        engine::Renderer* renderer = muzzleRendererComponent.get();
        if (renderer != nullptr && renderer->enabled()) {
            if (thirdPerson) {
                renderer->SetEnabled(false);
            } else if (muzzleFlashColor.a > 0.0f) {
                // The alpha stops at zero, and the frame after that switches the renderer off.
                muzzleFlashColor.a = std::max(muzzleFlashColor.a - muzzleFlashReduction * dt, 0.0f);
                for (engine::Material& material : renderer->materials) material.SetColor(kTintColor, muzzleFlashColor);
            } else {
                renderer->SetEnabled(false);
            }
        }
    }

    if (!muzzleLightComponent && muzzleLightObj) muzzleLightComponent = muzzleLightObj->GetComponent<engine::Light>();
    engine::Light* light = muzzleLightComponent.get();
    if (light == nullptr || thirdPerson || !light->enabled()) return;
    // The delay counts from shootStartTime, which Fire sets. Example: from 8 with a
    // muzzleLightReduction of 100, the light is out 0.08 s after the delay has passed.
    if (light->intensity > 0.0f && time.time() - shootStartTime > muzzleLightDelay) {
        light->intensity -= muzzleLightReduction * dt;
    }
    // Tested apart from the dimming, so the light goes off in the same frame in which it reaches
    // zero, and a light that is on without any intensity is switched off too.
    if (light->intensity <= 0.0f) {
        light->SetEnabled(false);
        EffectRecord::Note("muzzle_light_off", light->gameObject());
    }
}

// Without a flash transform the shot gets no muzzle light either. Under water, which is read from
// holdingBreath, the light is left alone and the flash takes the water colour.
void WeaponBehavior::MuzzFlash() {
    engine::Transform* flash = muzzleFlash.get();
    if (flash == nullptr) return;
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool underWater = walker != nullptr && walker->holdingBreath;
    if (!muzzleLightComponent && muzzleLightObj) muzzleLightComponent = muzzleLightObj->GetComponent<engine::Light>();
    if (engine::Light* light = muzzleLightComponent.get(); light != nullptr && !underWater) {
        // The previous state is kept so that rapid fire, which relights a lamp that is still on,
        // is noted as switched on only once.
        const bool wasOn = light->enabled();
        light->SetEnabled(true);
        light->intensity = kMuzzleLightIntensity;
        if (!wasOn) EffectRecord::Note("muzzle_light_on", light->gameObject());
    }

    engine::Random& random = world().random();
    engine::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
    if (underWater && PlayerWeaponsComponent) {
        const engine::Color water = PlayerWeaponsComponent->waterMuzzleFlashColor;
        colour = engine::Color{water.r, water.g, water.b, 1.0f};
    }
    // The starting alpha varies a little from shot to shot; FadeMuzzleFlash counts it down from
    // here.
    colour.a = random.Range(0.4f, 0.5f);
    muzzleFlashColor = colour;
    if (!muzzleRendererComponent) muzzleRendererComponent = flash->gameObject().GetComponent<engine::Renderer>();
    engine::Renderer* renderer = muzzleRendererComponent.get();
    if (renderer != nullptr) {
        // The colour is written before the renderer is switched on below, otherwise the flash
        // could show the faded alpha left by the last shot.
        for (engine::Material& material : renderer->materials) material.SetColor(kTintColor, muzzleFlashColor);
    }
    // A random roll about the flash's own z axis keeps shots in a row from looking the same.
    flash->SetLocalRotation(engine::math::AngleAxis(360.0f * random.value(), engine::Vec3(0.0f, 0.0f, 1.0f)));
    if (renderer != nullptr) renderer->SetEnabled(true);
    EffectRecord::Note("muzzle_flash", flash->gameObject());
}

// The ejection point is chosen after the delay, so a change of view or zoom during the wait
// counts, and the shell starts where the weapon is by then. A missing point or pool, or a pool
// that returns nothing, ends the routine without a shell.
engine::Routine WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0.0f) co_await engine::WaitSeconds(shellEjectDelay);
    const bool thirdPerson = ThirdPerson(CameraControlComponent.get());
    engine::Transform* ejectAt = nullptr;
    if (thirdPerson && VisibleBodyComponent) {
        ejectAt = VisibleBodyComponent->weaponMesh.get();
    } else if (shellEjectPositionZoom && PlayerZoomed() &&
               !(WeaponPivotComponent && WeaponPivotComponent->deadzoneZooming)) {
        ejectAt = shellEjectPositionZoom.get();
    } else {
        ejectAt = shellEjectPosition.get();
    }
    shellEjectPos = ejectAt;
    OrvObjectPool* pool = OrvObjectPool::instance.get();
    if (ejectAt == nullptr || pool == nullptr) co_return;
    engine::GameObject* spawned = pool->SpawnPooledObj(shellRBPoolIndex, ejectAt->position(), ejectAt->rotation());
    if (spawned == nullptr) co_return;
    shell = spawned;
    auto* ejection = spawned->GetComponent<ShellEjection>();
    auto* body = spawned->GetComponent<engine::Rigidbody>();
    // These fields are filled in before InitializeShell is called further down, so that the set-up
    // finds them. A pooled shell may still carry the values of its last use, which is why they are
    // written each time.
    if (ejection != nullptr) {
        ejection->playerObj = playerObj;
        ejection->dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;
        if (engine::GameObject* player = playerObj.get()) {
            ejection->PlayerRigidbodyComponent = player->GetComponent<engine::Rigidbody>();
        }
        ejection->WeaponBehaviorComponent = this;
        ejection->RigidbodyComponent = body;
        ejection->FPSPlayerComponent = FPSPlayerComponent;
        ejection->gunObj = gameObject();
        ejection->RBPoolIndex = shellRBPoolIndex;
    }
    // The shell rides along with the weapon until its release rule lets it go.
    if (engine::Transform* eject = shellEjectPosition.get(); eject != nullptr && eject->parent() != nullptr) {
        spawned->transform().SetParent(eject->parent());
    }
    // The scale is local, so it is set once the parent is final. In third person a shellScale.x of
    // 4 shrinks to 3, while one of 1 grows to 2; the shells that are doubled also get 1.5 times
    // the push below.
    if (thirdPerson) {
        spawned->transform().SetLocalScale(shellScale.x > 3.0f ? shellScale * 0.75f : shellScale * 2.0f);
    } else {
        spawned->transform().SetLocalScale(shellScale);
    }
    engine::Random& random = world().random();
    const float r1 = random.value();
    const float r2 = random.value();
    const float r3 = random.value();
    // Each axis varies by itself: the side part runs from 0.7 to 1.1 of shellSide, the upward part
    // from 0.6 to 1.1 of shellUp and the forward part from 0.4 to 0.6 of shellForward.
    shellEjectDirection = engine::Vec3(shellSide * (0.7f + 0.4f * r1), shellUp * (0.6f + 0.5f * r2),
                                       shellForward * (0.4f + 0.2f * r3));
    engine::Vec3 push = transform().TransformDirection(shellEjectDirection) * shellForce;
    if (thirdPerson && shellScale.x <= 3.0f) push *= 1.5f;
    // The shell's set-up stills its body before it spins it, so the push comes after it: an
    // impulse changes the velocity at once and would otherwise be wiped out.
    if (ejection != nullptr) ejection->InitializeShell();
    if (body != nullptr) body->AddForce(push, engine::ForceMode::Impulse);
    EffectRecord::Note("shell", *spawned);
}

void WeaponBehavior::UpdateWeaponLight() {
    if (!useLight) return;
    if (engine::Light* spotLight = spot.get(); spotLight != nullptr && lightBaseObj) {
        engine::Quat rotation = lightBaseObj->rotation();
        // The half turn is multiplied on the right, so it goes about the base object's own y axis
        // and holds however the weapon is tilted.
        if (flipLightFacing) rotation = rotation * engine::math::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f));
        spotLight->transform().SetRotation(rotation);
    }
    const player::InputControl* input = InputComponent.get();
    if (input == nullptr) return;
    if (!(input->flashlightPress || (useZoomSwitch && input->zoomPress))) return;
    if (engine::AudioSource* source = otherfx.get(); source != nullptr && noammoSnd != nullptr) {
        source->PlayOneShot(noammoSnd, 1.0f);
    }
    lightOn = !lightOn;
    // Cone, spot and point light are all set from lightOn instead of being flipped one by one, so
    // a part that was out of step falls in line at the next press.
    if (lightConeMesh) lightConeMesh->SetEnabled(lightOn);
    if (spot) spot->SetEnabled(lightOn);
    if (point) point->SetEnabled(lightOn);
    EffectRecord::Note(lightOn ? "weapon_light_on" : "weapon_light_off", gameObject());
}

// While a weapon with its own light is held, the light under the camera is kept off: if something
// turns it on, the next call turns it off again.
void WeaponBehavior::HoldPlayerFlashlight() {
    if (!useLight) return;
    if (!playerFlashlight_) {
        const engine::Transform* camera = mainCamTransform.get();
        if (camera == nullptr) return;
        // The light is recognised by the LightSwitch on its object, and the first such object that
        // also has a Light is kept. If none is found, the search runs again on the next call.
        for (engine::LightSwitch* light : camera->gameObject().GetComponentsInChildren<engine::LightSwitch>(true)) {
            if (auto* found = light->gameObject().GetComponent<engine::Light>()) {
                playerFlashlight_ = found;
                break;
            }
        }
    }
    if (engine::Light* flashlight = playerFlashlight_.get(); flashlight != nullptr && flashlight->enabled()) {
        flashlight->SetEnabled(false);
    }
}

}  // namespace weapons
