// game/level/MonsterTrigger.h: an ambush on a trigger volume: the held-back enemies come out when
// the player enters, once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class MonsterTrigger : public engine::Behaviour {
public:
    /// The enemies held back until the ambush; empty entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    /// Holds the enemies back.
    void Start() override;
    /// Fires the ambush once when a body tagged "Player" enters.
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<MonsterTrigger>& t);
};

}  // namespace level
