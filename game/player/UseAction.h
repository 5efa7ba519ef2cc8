// game/player/UseAction.h: the player's use action (the "Use" input, E on the desktop). When the
// input is pressed while the view rests on a collider tagged "Usable" within reach, the player
// sends "PickUpItem" upwards from that collider with the player's object as argument: pickups,
// the prize box's prizes and furniture answer it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class UseAction : public engine::Behaviour {
public:
    /// How far from the camera the player reaches, metres.
    float reach = 2.5f;
    /// Layers the view ray stops at; the player's own layers are always left out.
    engine::LayerMask useMask{0xFFFFFFFFu};

    /// On the use press: the view ray, and the message to what it rests on.
    void Update() override;
    /// Uses what the view rests on now; true when it was usable.
    bool Use();

    static void Describe(engine::TypeBuilder<UseAction>& t);
};

}  // namespace player
