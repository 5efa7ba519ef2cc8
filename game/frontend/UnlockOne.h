// game/frontend/UnlockOne.h: the host-driven unlock of one step of the global progress counter,
// attached to every button named "Unlock".
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class UnlockOne : public engine::Behaviour {
public:
    /// Attaches Unlock to the buttons of every active object named "Unlock".
    void Start() override;

    /// Asks the host to run its unlock flow.
    void Unlock();
    /// The host's unlock succeeded: one more step of progress.
    void UnlockBack();

    static void Describe(engine::TypeBuilder<UnlockOne>& t);
};

}  // namespace frontend
