// game/level/EdgeClimbTriggerActivate.h: a trigger that arms an edge-climb zone when any body
// enters it.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class EdgeClimbTriggerActivate : public engine::Behaviour {
public:
    /// The edge-climb zone's trigger volume, disabled until this trigger fires.
    engine::Ref<engine::BoxCollider> triggerToActivate;

    /// Enables the edge-climb zone when any body enters.
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t);
};

}  // namespace level
