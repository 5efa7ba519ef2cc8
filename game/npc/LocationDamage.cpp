#include "game/npc/LocationDamage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"

namespace npc {

void LocationDamage::Describe(engine::TypeBuilder<LocationDamage>& t) {
    t.Name("LocationDamage")
        .Unbuilt("OnEnable")
        .Unbuilt("OnCollisionEnter")
        .Unbuilt("ApplyDamage")
        .Field("AIComponent", &LocationDamage::AIComponent)
        .Field("damageMultiplier", &LocationDamage::damageMultiplier)
        .Field("damageForce", &LocationDamage::damageForce)
        .Field("scream", &LocationDamage::scream)
        .State("screamState", &LocationDamage::screamState)
        .Field("tovin", &LocationDamage::tovin)
        .State("myTransform", &LocationDamage::myTransform)
        .State("thisRigidBody", &LocationDamage::thisRigidBody)
        .Op("hittovin", &LocationDamage::hittovin).Unbuilt()
        .Op("enablecollider", &LocationDamage::enablecollider).Unbuilt();
}

void LocationDamage::OnEnable() {
    // Caches the transform and the rigid body, and clears the scream state.
}

void LocationDamage::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // A live NPC's part stops colliding with the parts of a dead one.
}

void LocationDamage::ApplyDamage(float /*damage*/, engine::Vec3 /*attackDir*/,
                                 engine::Vec3 /*attackerPos*/, engine::Transform* /*attacker*/,
                                 bool /*isPlayer*/, bool /*isExplosion*/) {
    // Passes the hit to the NPC's CharacterDamage with this part's body; logs a part that has
    // no AI reference.
}

void LocationDamage::hittovin() {
    // Tovin flinches (sometimes in bullet time) and the scream object comes on once.
}

engine::Routine LocationDamage::enablecollider() {
    // Switches this part's collider off for 3 s.
    co_return;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::LocationDamage>();
namespace { const engine::Registration<npc::LocationDamage> registration; }
