#include "game/npc/RemoveBody.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void RemoveBody::Describe(engine::TypeBuilder<RemoveBody>& t) {
    t.Name("RemoveBody")
        .Unbuilt("Start")
        .State("startTime", &RemoveBody::startTime)
        .Field("bodyStayTime", &RemoveBody::bodyStayTime)
        .State("GunPickup", &RemoveBody::GunPickup);
}

void RemoveBody::Start() {
    // Records the game time at which the body's stay begins.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::RemoveBody>();
namespace { const engine::Registration<npc::RemoveBody> registration; }
