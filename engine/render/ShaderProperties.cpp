/*
 * Keeps shader inputs in three separate maps, one per kind of value. Setters insert or overwrite;
 * getters look up without inserting, so asking for an unset name never makes it appear in the maps
 * or in comparisons.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

float ShaderProperties::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void ShaderProperties::SetFloat(const std::string& name, float value) { floats_[name] = value; }

Color ShaderProperties::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : it->second;
}

void ShaderProperties::SetColor(const std::string& name, Color value) { colors_[name] = value; }

std::string ShaderProperties::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

void ShaderProperties::SetTexture(const std::string& name, std::string texture) { textures_[name] = std::move(texture); }

// The kinds do not share names: one name may be set as a float and a colour at once.
bool ShaderProperties::HasProperty(const std::string& name) const {
    return floats_.contains(name) || colors_.contains(name) || textures_.contains(name);
}

}  // namespace engine
