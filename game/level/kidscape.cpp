// game/level/kidscape.cpp
#include "game/level/kidscape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/Prefs.h"
#include "game/level/TriggerBodies.h"
#include "game/npc/AI.h"
#include "game/progress/ProgressKeys.h"

namespace level {

namespace {
constexpr engine::Vec3 kParkingSpot{-27.0f, 0.0f, 143.0f};  // where the rescued child waits, world metres
}  // namespace

void kidscape::Describe(engine::TypeBuilder<kidscape>& t) { t.Name("kidscape"); }

void kidscape::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* child = TaggedBody(other, "kid1");
    if (child == nullptr) return;
    // The rescue only writes its key: the wave display shows it, and it neither wins the level
    // nor pays anything.
    engine::Prefs::SetInt(progress::keys::Kid, 1);
    npc::AI* mind = child->GetComponent<npc::AI>();
    if (mind != nullptr) mind->StopAllRoutines();
    engine::NavMeshAgent* agent = mind != nullptr ? mind->agent.get() : nullptr;
    if (agent == nullptr) agent = child->GetComponent<engine::NavMeshAgent>();
    if (agent != nullptr) agent->SetEnabled(false);
    child->transform().SetPosition(kParkingSpot);
    // The follower pieces hang under the child's root at positions 3 and 4.
    for (int index : {3, 4}) {
        if (engine::Transform* part = child->transform().GetChild(index)) part->gameObject().SetActive(false);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidscape>();

namespace {
const engine::Registration<level::kidscape> registration;
}  // namespace
