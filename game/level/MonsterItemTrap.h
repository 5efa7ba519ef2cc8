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

    static void Describe(engine::TypeBuilder<MonsterItemTrap>& t);
};

}  // namespace level
