#include "engine/render/MaterialShaders.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Sorted, for the binary search. The see-through variants sit under "Transparent/".
constexpr std::array<std::string_view, 10> kShaders = {
    "Diffuse",
    "Mobile/Diffuse",
    "Particles/Additive",
    "Standard",
    "Transparent/Diffuse",
    "Transparent/Specular",
    "Transparent/VertexLit",
    "Unlit/Color",
    "Unlit/Texture",
    "VertexLit",
};

}  // namespace

std::span<const std::string_view> MaterialShaders() { return kShaders; }

bool HasMaterialShader(std::string_view name) { return std::binary_search(kShaders.begin(), kShaders.end(), name); }

}  // namespace engine
