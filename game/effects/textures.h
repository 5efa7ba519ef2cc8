// game/effects/textures.h: gives its material one of three textures at random each time it is
// enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class textures : public engine::Behaviour {
public:
    /// First texture (texture name).
    std::string texture1;
    /// Second texture (texture name).
    std::string texture2;
    /// Third texture (texture name).
    std::string texture3;

    /// Picks a texture.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<textures>& t);
};

}  // namespace effects
