// game/npc/AppleFall.h: a scene prop that falls when it is hit.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class AppleFall : public engine::Behaviour {
public:
    /// A hit of `damage` hit points knocks the prop down.
    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<AppleFall>& t);
};

}  // namespace npc
