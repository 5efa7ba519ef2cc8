// game/level/helicopterrescue.h: the helicopter rope: the player reaching it switches a scene
// object on and the rope goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class helicopterrescue : public engine::Behaviour {
public:
    /// Switched on when the player reaches the rope.
    engine::Ref<engine::GameObject> Creature;

    /// Starts the rescue when a body tagged "Player" enters; other bodies are ignored.
    void OnTriggerEnter(engine::Collider& other) override;

    /// Starts retard when this object is named "helicopterrope".
    void Eventsnumber();
    /// Switches Creature on, then removes the rope 0.1 s later.
    engine::Routine retard();

    static void Describe(engine::TypeBuilder<helicopterrescue>& t);
};

}  // namespace level
