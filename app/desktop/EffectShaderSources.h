// app/desktop/EffectShaderSources.h: the GLSL of the built-in screen effects, built into the
// program from app/desktop/effects/ (the CMakeLists turns each file into a text here, so the game
// needs no shader files beside it). Each fragment shader is named after its effect
// (engine/render/BuiltInEffects.h) and reads:
//   in vec2 vUv                 where in the picture, 0..1, (0, 0) at the bottom left
//   uniform sampler2D uSource   the picture so far (the scene, or the pass before)
//   uniform vec2 uTexel         one pixel in texture coordinates
//   uniform float uFrame        the renderer's frame count
//   uniform float / vec4 _Name  the effect's float and colour properties, by property name
#pragma once

#include <span>
#include <string_view>

namespace desktop {

/// One shader file's text.
struct EffectShaderSource {
    std::string_view name;    ///< the effect name ("Vignette"), or "Pass" for the vertex shader
    std::string_view source;  ///< the GLSL text
};

/// The vertex shader every pass shares (effects/Pass.vert).
std::string_view EffectPassVertexSource();

/// The fragment shader of every built-in effect (effects/*.frag), by name.
std::span<const EffectShaderSource> EffectFragmentSources();

}  // namespace desktop
