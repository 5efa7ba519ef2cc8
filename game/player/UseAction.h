// game/player/UseAction.h: the player's use action (the "Use" input, E on the desktop). When the
// input is pressed while the view ray rests on a collider tagged "Usable" within reach, the player
// sends "PickUpItem" upwards from that collider with the player's object as argument: doors,
// drawers, closets, pickups and the prize box's prizes answer it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/Handle.h"
#include "game/player/PlayerParts.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace player {

class UseAction : public engine::Behaviour {
public:
    /// How far from the camera the player reaches, metres.
    float reach = 2.5f;
    /// Layers the view ray stops at; the player's own layers and the UI are always left out.
    engine::LayerMask useMask{0xFFFFFFFFu};

    /// Finds the player's parts.
    void Start() override;
    /// Uses what the view rests on when the use input is pressed.
    void Update() override;
    /// Uses what the view rests on now; true when it was usable.
    bool Use();

    /// The usable collider the view ray rests on within reach, or null: the nearest collider
    /// along the ray that is solid or tagged "Usable" (other trigger volumes are looked through).
    engine::Collider* UsableUnderView();

    static void Describe(engine::TypeBuilder<UseAction>& t);

private:
    /// The player's parts, found once (also before the first frame, for a use called then).
    const PlayerParts& Parts();

    PlayerParts parts_;
};

}  // namespace player
