// game/player/VisibleBody.h: the player's body as seen from the third-person camera, with the
// weapon model it holds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class VisibleBody : public engine::Behaviour {
public:
    /// The weapon model in the body's hands; shells leave from it in third person.
    engine::Ref<engine::Transform> weaponMesh;

    static void Describe(engine::TypeBuilder<VisibleBody>& t);
};

}  // namespace player
