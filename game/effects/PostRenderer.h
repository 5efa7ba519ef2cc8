// game/effects/PostRenderer.h: the VHS camera effect: every rendered frame jitters the picture's
// noise, vertical position, colour separation and distortion through the "Custom/VHSeffect"
// material.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class PostRenderer : public engine::Behaviour {
public:
    /// The VHS overlay texture (texture name).
    std::string texture;

    /// Makes the VHS material.
    void Awake() override;

    /// The render hook: steps the jitter and draws source to destination through the material
    /// (image names).
    void OnRenderImage(const std::string& source, const std::string& destination);

    static void Describe(engine::TypeBuilder<PostRenderer>& t);

private:
    engine::Material _material;  // Made from the shader "Custom/VHSeffect" when it comes alive;
                                 // carries the effect's state.
};

}  // namespace effects
