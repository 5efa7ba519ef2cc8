// game/player/MovePlayerAndCamera.cpp
#include "game/player/MovePlayerAndCamera.h"

#include "engine/core/TypeBuilder.h"

namespace player {

// Registers a behaviour under its type name and nothing more: it exposes no fields or operations
// and overrides no frame methods.
void MovePlayerAndCamera::Describe(engine::TypeBuilder<MovePlayerAndCamera>& t) {
    t.Name("MovePlayerAndCamera");
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::MovePlayerAndCamera>();
namespace { const engine::Registration<player::MovePlayerAndCamera> registration; }
