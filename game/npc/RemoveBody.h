// game/npc/RemoveBody.h: removes a dead NPC's body (and frees its dropped weapon and stuck
// arrows) a few seconds after it is enabled at death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class RemoveBody : public engine::Behaviour {
public:
    /// Game time (s) at which the component first ran.
    float startTime = 0.0f;
    /// Seconds the body stays.
    float bodyStayTime = 5.0f;
    /// A dropped weapon pickup to detach from the body before it goes.
    engine::Ref<engine::GameObject> GunPickup;

    /// Records the time the body's stay begins.
    void Start() override;
    /// Once the stay is over: frees the dropped weapon and stuck arrows, and removes the body.
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<RemoveBody>& t);
};

}  // namespace npc
