// game/npc/WaypointGroup.h: a patrol route, the points an NPC walks back and forth.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class WaypointGroup : public engine::Behaviour {
public:
    /// The route's points in walking order.
    std::vector<engine::Ref<engine::Transform>> wayPoints;

    static void Describe(engine::TypeBuilder<WaypointGroup>& t);
};

}  // namespace npc
