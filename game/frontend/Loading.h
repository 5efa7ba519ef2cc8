// game/frontend/Loading.h: the loading scene's component: waits one second, then opens the main
// menu or the play scene of the selected map.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class Loading : public engine::Behaviour {
public:
    /// Gives the clock back its time scale of 1 and its normal physics step.
    void Awake() override;
    /// Starts the one-second wait.
    void Start() override;
    /// Opens the menu when "ExitMenu" is 1 (and clears it), else the play scene of the selected map.
    void Begin();

    static void Describe(engine::TypeBuilder<Loading>& t);

private:
    /// Waits 1 s of game time, then calls Begin.
    engine::Routine Wait();
};

}  // namespace frontend
