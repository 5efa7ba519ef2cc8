// game/level/pageposition.h: places the collectible page at one of three fixed spots.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class pageposition : public engine::Behaviour {
public:
    /// Places the page.
    void Start() override;

    static void Describe(engine::TypeBuilder<pageposition>& t);
};

}  // namespace level
