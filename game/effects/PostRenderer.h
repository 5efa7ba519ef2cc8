// game/effects/PostRenderer.h: the VHS camera effect: every rendered frame jitters the picture's
// noise, vertical position, colour separation and distortion through the "Custom/VHSeffect"
// material.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/ImageEffect.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class PostRenderer : public engine::ImageEffect {
public:
    /// The VHS shader the material is made from.
    static constexpr std::string_view kShader = "Custom/VHSeffect";

    /// The VHS overlay texture (texture name).
    std::string texture;

    /// Makes the VHS material with its starting values.
    void Awake() override;

    /// The render hook: steps the jitter and draws the picture through the material.
    void OnRenderImage(engine::Camera& camera) override;

    /// The material: its properties carry the effect's state from frame to frame.
    engine::Material& material() { return _material; }

    static void Describe(engine::TypeBuilder<PostRenderer>& t);

private:
    engine::Material _material;  // Made from the shader "Custom/VHSeffect" when it comes alive;
                                 // carries the effect's state.
};

}  // namespace effects
