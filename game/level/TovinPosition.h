// game/level/TovinPosition.h: places Tovin at one of the candidate spots (always the second one in
// level 1).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class TovinPosition : public engine::Behaviour {
public:
    /// The candidate placements, inactive in the scene; at least two.
    std::vector<engine::Ref<engine::GameObject>> Tovin;

    /// Draws Tovin's spot and switches it on.
    void Start() override;

    static void Describe(engine::TypeBuilder<TovinPosition>& t);

private:
    int index = 0;  // The draw made at start: 0..Tovin size - 1.
};

}  // namespace level
