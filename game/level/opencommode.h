// game/level/opencommode.h: a piece of furniture (drawer, bedside table, cabinet, closet, bookcase,
// remote control) the player can open and close; the piece is recognised by the name of its object.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class opencommode : public engine::Behaviour {
public:
    /// The piece's own transform, taken when it comes alive; sounds play there.
    engine::Ref<engine::Transform> myTransform;
    /// True while the piece stands open.
    bool open = false;
    /// Played when the piece opens.
    const engine::AudioClip* pickupSound = nullptr;
    /// Played when the piece closes.
    const engine::AudioClip* closeSound = nullptr;
    /// An extra sound on every use of the pieces that have one.
    const engine::AudioClip* fullSound = nullptr;

    /// Takes the piece's own transform.
    void Awake() override;

    /// The player uses the piece: plays its own clip and sounds by the object's name.
    void PickUpItem();
    /// Disables the piece's collider for 1 s.
    engine::Routine retard();

    static void Describe(engine::TypeBuilder<opencommode>& t);
};

}  // namespace level
