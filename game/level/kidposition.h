// game/level/kidposition.h: places the child of a rescue level at one of four spots.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class kidposition : public engine::Behaviour {
public:
    /// First candidate child, inactive in the scene.
    engine::Ref<engine::GameObject> kid;
    /// Second candidate child, inactive in the scene.
    engine::Ref<engine::GameObject> kid2;
    /// Third candidate child, inactive in the scene.
    engine::Ref<engine::GameObject> kid3;
    /// Fourth candidate child, inactive in the scene.
    engine::Ref<engine::GameObject> kid4;

    /// Switches on one child, drawn uniformly.
    void Awake() override;

    static void Describe(engine::TypeBuilder<kidposition>& t);
};

}  // namespace level
