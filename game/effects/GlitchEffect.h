// game/effects/GlitchEffect.h: the glitch camera effect: every rendered frame flips, displaces and
// blurs the picture at random, more often and more strongly with a higher intensity.
#pragma once

#include <string>

#include "engine/render/ImageEffect.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class GlitchEffect : public engine::ImageEffect {
public:
    /// The glitch shader (shader name) its material is made from.
    std::string shader;
    /// The displacement texture (texture name).
    std::string displacementMap;
    /// Strength and speed of the glitch; 0 leaves the picture untouched.
    float intensity = 0.0f;

    /// The render hook: advances the timers, draws new flips, blur and displacement, and draws the
    /// picture through the material.
    void OnRenderImage(engine::Camera& camera) override;

    /// The material as the last frame left it.
    const engine::Material& material() const { return material_; }

    static void Describe(engine::TypeBuilder<GlitchEffect>& t);

private:
    float glitchup = 0.0f;         // Timer of the upward flip, seconds x intensity.
    float glitchdown = 0.0f;       // Timer of the downward flip, seconds x intensity.
    float flicker = 0.0f;          // Timer of the blur flicker, seconds x intensity.
    float glitchupTime = 0.05f;    // Current threshold of the upward flip timer.
    float glitchdownTime = 0.05f;  // Current threshold of the downward flip timer.
    float flickerTime = 0.5f;      // Current threshold of the flicker timer.
    engine::Material material_;    // Made from shader on first use.
    bool made_ = false;            // material_ was made.
};

}  // namespace effects
