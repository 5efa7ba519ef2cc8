// engine/render/ShaderProperties.h: the named values a shader reads (floats, colours and texture
// names), as materials and screen effects carry them. Names are the shader's own ("_Intensity").
#pragma once

#include <map>
#include <string>

#include "engine/math/Types.h"

namespace engine {

/// Named float, colour and texture properties; a property never set reads as its kind's empty
/// value (0, transparent black, "").
class ShaderProperties {
public:
    /// A float property; 0 when never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    /// A colour property; (0, 0, 0, 0) when never set.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    /// A texture property by texture name; "" when never set.
    std::string GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::string texture);
    /// True when a property of any kind was set under this name.
    bool HasProperty(const std::string& name) const;

    /// Every float set, by name (sorted).
    const std::map<std::string, float>& floats() const { return floats_; }
    /// Every colour set, by name (sorted).
    const std::map<std::string, Color>& colors() const { return colors_; }
    /// Every texture set, by name (sorted).
    const std::map<std::string, std::string>& textures() const { return textures_; }

    friend bool operator==(const ShaderProperties&, const ShaderProperties&) = default;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
