// game/effects/DestroyOnFadeCompletion.h: removes its object when the object's fade is over.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class DestroyOnFadeCompletion : public engine::Behaviour {
public:
    /// The fade is over: destroys this object.
    void FadeCompleted();

    static void Describe(engine::TypeBuilder<DestroyOnFadeCompletion>& t);
};

}  // namespace effects
