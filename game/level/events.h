// game/level/events.h: a scripted set piece on a trigger volume: the car explosion, the leaving
// helicopter or the second explosion, chosen by the exact name of its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class events : public engine::Behaviour {
public:
    /// Starts the set piece when a body tagged "Player" enters; other bodies are ignored.
    void OnTriggerEnter(engine::Collider& other) override;

    /// Starts the set piece matching the object's name ("explosion1", "eventhelicopter",
    /// "explosion2").
    void Eventsnumber();
    /// Car explosion: plays "carexplosion" on the parent, removes the parent 5 s later.
    engine::Routine retard();
    /// Helicopter leaves: plays "Helicoptermovement" on the parent, removes it 10 s later.
    engine::Routine retard2();
    /// Second explosion: plays "explosion2", shakes the camera after 1 s, removes the trigger 8 s
    /// later.
    engine::Routine retard3();
    /// Destroys this component's own object (reached from animation events).
    void Destroy();

    static void Describe(engine::TypeBuilder<events>& t);
};

}  // namespace level
