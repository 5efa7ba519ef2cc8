/*
 * Notes the time at start and, on the first physics step after bodyStayTime has passed, detaches
 * what should outlast the body and destroys the rest.
 */
#include "game/npc/RemoveBody.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "game/npc/RewardPopup.h"

namespace npc {

void RemoveBody::Describe(engine::TypeBuilder<RemoveBody>& t) {
    t.Name("RemoveBody")
        .State("startTime", &RemoveBody::startTime)
        .Field("bodyStayTime", &RemoveBody::bodyStayTime)
        .State("GunPickup", &RemoveBody::GunPickup);
}

void RemoveBody::Start() { startTime = world().time().time(); }

void RemoveBody::FixedUpdate() {
    if (!(startTime + bodyStayTime < world().time().time())) return;
    // The pickup and the arrows must be detached first, because destroying the body takes its
    // children with it.
    if (GunPickup) GunPickup->transform().SetParent(nullptr);
    ReleaseArrows(gameObject());
    world().Destroy(gameObject());
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::RemoveBody>();
namespace { const engine::Registration<npc::RemoveBody> registration; }
