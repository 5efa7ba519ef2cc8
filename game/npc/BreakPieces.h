// game/npc/BreakPieces.h: what a broken piece of furniture falls apart into. Its pieces wait,
// switched off, under the whole object; "Explode" leaves them in the world, scattered, where
// they lie for a few seconds (a RemoveBody on the pieces takes them away).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class BreakPieces : public engine::Behaviour {
public:
    /// The object holding the pieces (each with a body), switched off while the object is whole.
    engine::Ref<engine::GameObject> pieces;
    /// Speed (m/s) at which the pieces fly apart from the object's centre.
    float scatter = 2.0f;

    /// Lets the pieces go: detached, switched on, each flung away from the centre.
    void Explode();

    static void Describe(engine::TypeBuilder<BreakPieces>& t);
};

}  // namespace npc
