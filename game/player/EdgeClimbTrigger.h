// game/player/EdgeClimbTrigger.h: an edge-climb zone. Its box collider is the trigger volume,
// disabled in the scene until a level script enables it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T> class TypeBuilder;
class BoxCollider;
}  // namespace engine

namespace player {

class EdgeClimbTrigger : public engine::Behaviour {
public:
    /// The zone's trigger volume on the same object; found at start.
    engine::Ref<engine::BoxCollider> triggerCollider;

    /// Finds the box collider on the same object.
    void Start() override;

    static void Describe(engine::TypeBuilder<EdgeClimbTrigger>& t);
};

}  // namespace player
