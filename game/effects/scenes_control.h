// game/effects/scenes_control.h: the selection screen of the title scenes: five buttons open scenes
// 1 to 5.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class scenes_control : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<scenes_control>& t);
};

}  // namespace effects
