// engine/nav/NavSeed.h: marks a point of the level that the navigation mesh must reach.
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Its object's position is a seed of the bake: mesh parts that no seed (and no agent's start)
/// reaches are pruned. Put one where the player starts and in every room agents must enter.
class NavSeed : public Component {
public:
    static void Describe(TypeBuilder<NavSeed>& t);
};

}  // namespace engine
