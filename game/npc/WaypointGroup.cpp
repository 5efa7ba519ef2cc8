/*
 * Registers the patrol route component with the engine's type system and describes its list of
 * points as a field.
 */
#include "game/npc/WaypointGroup.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void WaypointGroup::Describe(engine::TypeBuilder<WaypointGroup>& t) {
    t.Name("WaypointGroup").Field("wayPoints", &WaypointGroup::wayPoints);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WaypointGroup>();
namespace { const engine::Registration<npc::WaypointGroup> registration; }
