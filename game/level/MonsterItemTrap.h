// game/level/MonsterItemTrap.h: an ambush fired from scene data (an item or a button): the
// held-back enemies come out at every call.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class MonsterItemTrap : public engine::Behaviour {
public:
    /// The enemies held back until the ambush; empty entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    /// Holds the enemies back.
    void Start() override;

    /// Fires the ambush: switches every held-back enemy on, in list order.
    void ActivateObject();
    /// The player used the trap's item or button (the use key on a collider tagged "Usable" on
    /// this object or below it): fires it as ActivateObject does.
    void PickUpItem();

    static void Describe(engine::TypeBuilder<MonsterItemTrap>& t);
};

}  // namespace level
