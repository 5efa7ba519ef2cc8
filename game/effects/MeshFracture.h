// game/effects/MeshFracture.h: shatters its object's mesh into fragments when it receives
// "Explode".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class MeshFracture : public engine::Behaviour {
public:
    /// Shatters the mesh into fragments tagged fragmentTag.
    void Explode();

    /// The tag the fragments carry; bullet marks skip objects tagged so.
    static constexpr std::string_view fragmentTag = "Fragment";

    static void Describe(engine::TypeBuilder<MeshFracture>& t);
};

}  // namespace effects
