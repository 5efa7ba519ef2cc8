#include "game/npc/MineExplosion.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void MineExplosion::Describe(engine::TypeBuilder<MineExplosion>& t) {
    t.Name("MineExplosion")
        .Unbuilt("OnTriggerEnter")
        .Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("radius", &MineExplosion::radius)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .State("triggered", &MineExplosion::triggered)
        .State("detonated", &MineExplosion::detonated)
        .State("inPosition", &MineExplosion::inPosition)
        .State("explodePos", &MineExplosion::explodePos)
        .Op("ApplyDamage", &MineExplosion::ApplyDamage).Unbuilt()
        .Op("Detonate", &MineExplosion::Detonate).Unbuilt();
}

void MineExplosion::OnTriggerEnter(engine::Collider& /*other*/) {
    // A solid player or NPC body collider stepping in triggers the mine.
}

void MineExplosion::ApplyDamage(float /*damage*/) {
    // Any damage sets the mine off at once, if it has not gone off yet.
}

engine::Routine MineExplosion::Detonate() {
    // After damageDelay: falling-off damage and pushes to everything in the radius.
    co_return;
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::MineExplosion>();
namespace { const engine::Registration<npc::MineExplosion> registration; }
