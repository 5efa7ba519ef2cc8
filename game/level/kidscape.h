// game/level/kidscape.h: the escape zone of the rescue: the child reaching it is rescued and
// parked.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class kidscape : public engine::Behaviour {
public:
    /// Rescues the child when its body, tagged "kid1", enters.
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<kidscape>& t);
};

}  // namespace level
