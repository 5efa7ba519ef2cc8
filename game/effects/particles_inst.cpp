// game/effects/particles_inst.cpp
#include "game/effects/particles_inst.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Scatters copies of three templates around the emitter, each kind on a timer of its own. Update
// advances the timers together and spawns at most one copy of a kind per frame. The copies get no
// parent and no reference to them is kept.
void particles_inst::Describe(engine::TypeBuilder<particles_inst>& t) {
    t.Name("particles_inst")
        .Field("particle1", &particles_inst::particle1)
        .Field("particle2", &particles_inst::particle2)
        .Field("particle3", &particles_inst::particle3)
        .State("t1", &particles_inst::t1)
        .State("t2", &particles_inst::t2)
        .State("t3", &particles_inst::t3);
}

void particles_inst::Update() {
    const float dt = world().time().deltaTime;
    engine::Random& random = world().random();
    engine::Transform& self = transform();
    // A spark of a template somewhere around the emitter: x and z within 5 m (z only in front
    // when `ahead`), y within 1 m.
    auto spawn = [&](const engine::Ref<engine::GameObject>& original, bool ahead) {
        const engine::GameObject* source = original.get();
        // The three draws are separate statements, which fixes their order, and they come before
        // the null check, so an empty template uses up as many random numbers as a set one.
        const float x = random.Range(-5.0f, 5.0f);
        const float y = random.Range(-1.0f, 1.0f);
        const float z = ahead ? random.Range(0.0f, 5.0f) : random.Range(-5.0f, 5.0f);
        // The offset is added unrotated, so "ahead" means towards positive z however the emitter
        // is turned.
        if (source != nullptr) world().Instantiate(*source, self.position() + engine::Vec3(x, y, z), self.rotation());
    };
    t1 += dt;
    t2 += dt;
    t3 += dt;
    if (t1 > 0.4f) {
        // Back to zero, not down by the interval, so any overshoot is dropped: with frames of 0.25
        // s this kind appears every 0.5 s.
        t1 = 0.0f;
        spawn(particle1, false);
    }
    if (t2 > 0.45f) {
        t2 = 0.0f;
        spawn(particle2, true);
    }
    if (t3 > 0.35f) {
        t3 = 0.0f;
        spawn(particle3, true);
    }
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::particles_inst>();

namespace {
const engine::Registration<effects::particles_inst> registration;
}  // namespace
