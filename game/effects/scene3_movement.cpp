// game/effects/scene3_movement.cpp
#include "game/effects/scene3_movement.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace effects {

// Sends an object off in a random direction with a jittering spin, starting at a time chosen by
// its name. Start picks the angles and copies them into the wiggle fields; Update keeps adding to
// these and writes them back as the rotation. time_c runs from the first frame and decides when to
// move, whereas t, the phase of the jitter, advances only while moving.
void scene3_movement::Describe(engine::TypeBuilder<scene3_movement>& t) {
    t.Name("scene3_movement")
        .State("t", &scene3_movement::t)
        .State("start_rot", &scene3_movement::start_rot)
        .State("extra_force", &scene3_movement::extra_force)
        .State("wiggle_x", &scene3_movement::wiggle_x)
        .State("wiggle_y", &scene3_movement::wiggle_y)
        .State("wiggle_z", &scene3_movement::wiggle_z)
        .State("time_c", &scene3_movement::time_c);
}

void scene3_movement::Start() {
    engine::Random& random = world().random();
    engine::Vec3 angles = transform().eulerAngles();
    angles.x += random.Range(-90.0f, 90.0f);
    angles.y += random.Range(-90.0f, 90.0f);
    angles.z += random.Range(-90.0f, 90.0f);
    transform().SetEulerAngles(angles);
    start_rot = angles;
    wiggle_x = angles.x;
    wiggle_y = angles.y;
    wiggle_z = angles.z;
    // A random delay of up to five seconds keeps copies spawned together from emitting in step.
    if (auto* sparks = gameObject().GetComponent<engine::ParticleSystem>()) sparks->startDelay = random.Range(0.0f, 5.0f);
}

void scene3_movement::Update() {
    const float dt = world().time().deltaTime;
    time_c += dt;
    // The blurred lines go first, the second blur a second later, the sharp lines after two.
    const std::string& name = gameObject().name();
    // Names are compared exactly; an object with any other name leaves at the return below and
    // stays unmoved by this code.
    const bool moves = name == "unfocused_lines" || (name == "unfocused_lines_2" && time_c >= 1.0f) ||
                       (name == "lines" && time_c >= 2.0f);
    if (!moves) return;
    t += 6.0f * dt;
    engine::Random& random = world().random();
    // Adds between -19 and 21 degrees per frame: the sine term reaches 20 either way and the
    // constant 1 gives a steady drift. Each axis draws its own random factor, so the three do not
    // move alike.
    wiggle_x += 10.0f * std::sin(t) * random.Range(0.0f, 2.0f) + 1.0f;
    wiggle_y += 10.0f * std::sin(t) * random.Range(0.0f, 2.0f) + 1.0f;
    wiggle_z += 10.0f * std::sin(t) * random.Range(0.0f, 2.0f) + 1.0f;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->AddRelativeForce(engine::Vec3(0.0f, 0.0f, 1.0f) * dt * 120.0f * extra_force);
    }
    // Raises the factor to the power 33/32 each frame: 2 becomes about 2.044, and growth quickens
    // from there. Exactly 1 stays 1, and a value between 0 and 1 would shrink.
    extra_force = extra_force * std::pow(extra_force, 1.0f / 32.0f);
    transform().SetEulerAngles({wiggle_x, wiggle_y, wiggle_z});
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::scene3_movement>();

namespace {
const engine::Registration<effects::scene3_movement> registration;
}  // namespace
