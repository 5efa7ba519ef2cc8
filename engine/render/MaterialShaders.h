// engine/render/MaterialShaders.h: the material shaders the engine knows by name. The window
// draws every material alike (its colour, alpha and pattern), but game code that swaps a
// material's shader for a variant (a see-through one before a fade) asks here whether the
// variant exists, as it would ask a renderer for a shader by name.
#pragma once

#include <span>
#include <string_view>

namespace engine {

/// Every material shader name, sorted.
std::span<const std::string_view> MaterialShaders();

/// True when a material shader of this exact name exists.
bool HasMaterialShader(std::string_view name);

}  // namespace engine
