// game/progress/back_to_menu4.h: the "MENU" button of the credits and intro scenes, which goes
// back to the first scene of the build.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class back_to_menu4 : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<back_to_menu4>& t);
};

}  // namespace progress
