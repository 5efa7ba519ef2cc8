// game/level/kidinfo.h: the volume near the child: the player entering shows a hint for 10 s and a
// marker.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class kidinfo : public engine::Behaviour {
public:
    /// The hint panel.
    engine::Ref<engine::GameObject> info;
    /// A marker; stays on once shown.
    engine::Ref<engine::GameObject> signal;

    /// Shows the hint when a body tagged "Player1" enters.
    void OnTriggerEnter(engine::Collider& other) override;

    /// Waits 10 s and hides the hint.
    engine::Routine kidinfooff();

    static void Describe(engine::TypeBuilder<kidinfo>& t);
};

}  // namespace level
