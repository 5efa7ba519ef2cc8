#include "game/npc/BreakableObject.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"

namespace npc {

void BreakableObject::Describe(engine::TypeBuilder<BreakableObject>& t) {
    t.Name("BreakableObject")
        .Unbuilt("Awake")
        .State("hitPoints", &BreakableObject::hitPoints)
        .State("breakParticles", &BreakableObject::breakParticles)
        .State("broken", &BreakableObject::broken)
        .State("myTransform", &BreakableObject::myTransform)
        .Field("sloMoKillChance", &BreakableObject::sloMoKillChance)
        .Field("robot", &BreakableObject::robot)
        .Op("ApplyDamage", &BreakableObject::ApplyDamage).Unbuilt()
        .Op("StartExplosion", &BreakableObject::StartExplosion).Unbuilt()
        .Op("StartExplosionBrolda", &BreakableObject::StartExplosionBrolda).Unbuilt();
}

void BreakableObject::Awake() {
    // Every breakable starts with 50 hit points; finds its break particles.
}

void BreakableObject::ApplyDamage(float /*damage*/, bool /*isbrolda*/) {
    // Takes the hit points; the breaking hit plays the particles and sound and shatters it.
}

void BreakableObject::StartExplosion() {
    // Shatters the object with the break sound, pays gold in timed levels, maybe bullet time.
}

void BreakableObject::StartExplosionBrolda() {
    // Shatters the object and pays gold on the NPC pop-up in timed levels.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::BreakableObject>();
namespace { const engine::Registration<npc::BreakableObject> registration; }
