// game/frontend/Maps.h: the main menu's check marks of the enemy toggles and the lock of the
// non-stop button, which goes once enough progress is made.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class Maps : public engine::Behaviour {
public:
    /// The lock over the non-stop button.
    engine::Ref<engine::GameObject> UnlockNonstopmode;
    /// Zombie toggle shown on / off.
    engine::Ref<engine::GameObject> Easycheck;
    engine::Ref<engine::GameObject> Easycheck2;
    /// Robot toggle shown on / off.
    engine::Ref<engine::GameObject> Easyrobotcheck;
    engine::Ref<engine::GameObject> Easyrobotcheck2;
    /// Brolda toggle shown on / off.
    engine::Ref<engine::GameObject> Easybroldacheck;
    engine::Ref<engine::GameObject> Easybroldacheck2;

    /// Shows the check marks of the three toggles; removes the non-stop lock from 50 steps of
    /// progress on, and keeps "LevelUnlock" at most 51.
    void Update() override;

    static void Describe(engine::TypeBuilder<Maps>& t);
};

}  // namespace frontend
