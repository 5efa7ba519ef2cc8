// game/player/VisibleBody.cpp
#include "game/player/VisibleBody.h"

#include "engine/core/TypeBuilder.h"

namespace player {

void VisibleBody::Describe(engine::TypeBuilder<VisibleBody>& t) {
    // The class overrides no frame method; it only carries this reference, registered under its
    // member name.
    t.Name("VisibleBody").Field("weaponMesh", &VisibleBody::weaponMesh);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::VisibleBody>();
namespace { const engine::Registration<player::VisibleBody> registration; }
