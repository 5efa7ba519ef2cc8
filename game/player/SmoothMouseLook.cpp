// game/player/SmoothMouseLook.cpp
#include "game/player/SmoothMouseLook.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Constants.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerParts.h"

namespace player {

void SmoothMouseLook::Describe(engine::TypeBuilder<SmoothMouseLook>& t) {
    t.Name("SmoothMouseLook")
        .Field("InputComponent", &SmoothMouseLook::InputComponent)
        .Field("playerObj", &SmoothMouseLook::playerObj)
        .Field("sensitivity", &SmoothMouseLook::sensitivity)
        .State("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
        .Field("minimumX", &SmoothMouseLook::minimumX)
        .Field("maximumX", &SmoothMouseLook::maximumX)
        .Field("minimumY", &SmoothMouseLook::minimumY)
        .Field("maximumY", &SmoothMouseLook::maximumY)
        .State("rotationX", &SmoothMouseLook::rotationX)
        .State("rotationY", &SmoothMouseLook::rotationY)
        .State("xQuaternion", &SmoothMouseLook::xQuaternion)
        .State("yQuaternion", &SmoothMouseLook::yQuaternion)
        .State("inputY", &SmoothMouseLook::inputY)
        .State("horizontalDelta", &SmoothMouseLook::horizontalDelta)
        .Field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
        .State("playerMovedTime", &SmoothMouseLook::playerMovedTime)
        .State("originalRotation", &SmoothMouseLook::originalRotation)
        .State("myTransform", &SmoothMouseLook::myTransform)
        .State("recoilX", &SmoothMouseLook::recoilX)
        .State("recoilY", &SmoothMouseLook::recoilY)
        .State("dzAiming", &SmoothMouseLook::dzAiming)
        .Field("invertVerticalLook", &SmoothMouseLook::invertVerticalLook)
        .State("thirdPerson", &SmoothMouseLook::thirdPerson)
        .Field("tpIdleCamRotate", &SmoothMouseLook::tpIdleCamRotate);
}

namespace {

/// Locks and hides the cursor, or frees and shows it; nothing without an input module.
void LockCursor(bool locked) {
    if (engine::Input* input = engine::Input::Current()) input->SetCursorLocked(locked);
}

/// The yaw and pitch of a rotation, its roll dropped.
engine::Quat WithoutRoll(engine::Quat rotation) {
    const engine::Vec3 e = engine::math::EulerAngles(rotation);
    return engine::math::Euler(e.x, e.y, 0.0f);
}

}  // namespace

void SmoothMouseLook::Start() {
    // The player and its input are found through the camera control on the main camera; scene
    // values stay when that camera or its control is missing.
    if (const engine::Camera* camera = engine::Camera::main()) {
        if (const auto* control = camera->gameObject().GetComponent<CameraControl>()) {
            playerObj = control->playerObj;
        }
    }
    if (engine::GameObject* player = playerObj.get()) InputComponent = PlayerParts::OfRoot(*player).input;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->freezeRotation = true;

    myTransform = transform();
    // The parent carries the player's starting orientation; a view without a parent keeps its own.
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 start = parent != nullptr ? parent->eulerAngles() : transform().eulerAngles();
    originalRotation = engine::math::Euler(start.x, start.y, 0.0f);

    sensitivityAmt = sensitivity;
    LockCursor(true);
}

void SmoothMouseLook::Update() {
    const engine::Time& clock = world().time();
    if (clock.timeScale <= 0.0f || clock.smoothDeltaTime <= 0.0f) {
        LockCursor(false);  // paused: the menus need the cursor
        return;
    }
    LockCursor(true);

    // Bullet time turns the view less per unit of input.
    const float s = sensitivityAmt * clock.timeScale;
    const float h0 = rotationX;
    const InputControl* input = InputComponent.get();
    const float lookX = input != nullptr ? input->lookX : 0.0f;
    const float lookY = input != nullptr ? input->lookY : 0.0f;

    if (!dzAiming) {
        rotationX += lookX * s;
        rotationY += invertVerticalLook ? -lookY * s : lookY * s;
    }
    // A climb that would reach past the limit is folded into the angles at once.
    if (maximumY - lookY * s < recoilY) {
        rotationY += recoilY;
        recoilY = 0.0f;
    }
    if (maximumX - lookX * s < recoilX) {
        rotationX += recoilX;
        recoilX = 0.0f;
    }

    // The pitch range is shifted by the pending climb so the view itself stays within limits.
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;

    xQuaternion = engine::math::AngleAxis(rotationX + recoilX, engine::kUp);
    yQuaternion = engine::math::AngleAxis(rotationY + recoilY, -engine::kRight);
    horizontalDelta = engine::math::DeltaAngle(h0, rotationX);

    if (thirdPerson) return;  // the third-person camera sets the rotation
    engine::Transform* view = myTransform.get();
    if (view == nullptr) return;

    const engine::Quat target = originalRotation * xQuaternion * yQuaternion;
    engine::Quat rotation = target;
    if (playerMovedTime + 0.1f < clock.time()) {
        // A fixed fraction per 1/60 s of real time (so bullet time does not slow the view down),
        // never past the target on a long frame.
        const float t = smoothSpeed * clock.smoothDeltaTime * 60.0f / clock.timeScale;
        // From the view as the look left it: the walker's lean adds a roll after the look.
        rotation = engine::math::Slerp(WithoutRoll(view->rotation()), target, t);
    }
    view->SetRotation(WithoutRoll(rotation));
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return engine::math::Clamp(engine::math::FMod(angle, 360.0f), min, max);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::SmoothMouseLook>();
namespace { const engine::Registration<player::SmoothMouseLook> registration; }
