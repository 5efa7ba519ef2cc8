// game/effects/movement.cpp
#include "game/effects/movement.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/effects/CometLitText.h"
#include "game/effects/PanWM.h"
#include "game/effects/TitleText.h"

namespace effects {

// Flies an object with a swinging roll and passes its contact with a trigger on to other effects
// through statics of PanWM and Text_control. Update pushes and rolls the body each frame, while
// the trigger callbacks change the push, the flare and those statics. Entering sets the shake,
// staying builds up light and force, and leaving sets coll, which lets Update calm the shake.
void movement::Describe(engine::TypeBuilder<movement>& t) {
    t.Name("movement")
        .State("t", &movement::t)
        .State("start_rot", &movement::start_rot)
        .State("extra_force", &movement::extra_force)
        .State("coll", &movement::coll)
        .Field("lf", &movement::lf);
}

void movement::Start() {
    start_rot = transform().eulerAngles();
}

void movement::Update() {
    const float dt = world().time().deltaTime;
    engine::LensFlare* flare = lf.get();
    if (flare != nullptr) flare->brightness = titles::Approach(flare->brightness, 1.0f, 20.0f);
    t += 3.0f * dt;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        // At 60 frames a second and extra_force 1 this comes to a force of 2 along the object's
        // own x axis.
        body->AddRelativeForce(engine::Vec3(1.0f, 0.0f, 0.0f) * dt * 120.0f * extra_force);
    }
    // The comet swings about its flight and tips a little more the harder it is pushed.
    engine::Vec3 angles = transform().eulerAngles();
    // Computed from the starting roll, so nothing accumulates from frame to frame. With t = 1.57
    // and extra_force 1.5 the roll is 30 + 4.7 + 5 = 39.7 degrees below the start.
    angles.z = start_rot.z - 30.0f * std::sin(t) - 3.0f * t - 10.0f * (extra_force - 1.0f);
    transform().SetEulerAngles(angles);
    // The rate swings with the roll, between 200 and 1000.
    if (auto* tail = gameObject().GetComponent<engine::ParticleSystem>()) tail->emissionRate = (80.0f * std::sin(t) + 120.0f) * 5.0f;
    if (coll) {
        PanWM::shake_value = titles::Approach(PanWM::shake_value, 0.0f, 20.0f);
        PanWM::shake_speed = titles::Approach(PanWM::shake_speed, 1.0f, 20.0f);
    }
}

void movement::OnTriggerEnter(engine::Collider& /*other*/) {
    PanWM::shake_value = 1.0f;
    if (engine::LensFlare* flare = lf.get()) flare->color = {1.0f, 0.7921569f, 0.5294118f, 0.0f};
}

void movement::OnTriggerStay(engine::Collider& /*other*/) {
    Text_control::visible += 0.1f;
    if (engine::LensFlare* flare = lf.get()) flare->brightness = titles::Approach(flare->brightness, 2.0f, 5.0f);
    // Grows with each call and is not lowered on exit, so the stronger push and the extra tilt
    // last.
    extra_force += 0.1f;
}

void movement::OnTriggerExit(engine::Collider& /*other*/) {
    // Stays set: on a second pass the shake would start to die down at once, not after the exit.
    coll = true;
    Text_control::collided = true;
    if (engine::LensFlare* flare = lf.get()) flare->color = {0.4627451f, 0.41960785f, 1.0f, 0.0f};
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::movement>();

namespace {
const engine::Registration<effects::movement> registration;
}  // namespace
