// game/player/UseAction.h: the player's use action. When the use input is pressed while the view
// ray rests on a collider tagged "Usable" within reach, the player sends "PickUpItem" upwards from
// that collider with the player's object as argument: doors, drawers, closets and pickups answer.
#pragma once

#include "engine/core/Component.h"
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

    /// Finds the player's parts.
    void Start() override;
    /// Uses what the view rests on when the use input is pressed.
    void Update() override;

    /// The usable collider the view ray rests on within reach, or null: the nearest collider
    /// along the ray that is solid or tagged "Usable" (other trigger volumes are looked through).
    engine::Collider* UsableUnderView() const;

    static void Describe(engine::TypeBuilder<UseAction>& t);

private:
    PlayerParts parts_;
};

}  // namespace player
