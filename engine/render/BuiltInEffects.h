// engine/render/BuiltInEffects.h: the screen effect shaders the front end ships, by name, with the
// properties each reads and their values when an effect leaves them unset. Every effect leaves the
// picture as it is at its defaults, so switching one on changes nothing until game code turns its
// amount up. A camera may name other shaders too; a front end without them skips those passes.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

/// The kinds of property a built-in effect reads.
enum class EffectPropertyKind { Float, Color };

/// One property of a built-in effect.
struct EffectProperty {
    std::string_view name;          ///< the property (and shader input) name, "_Intensity"
    EffectPropertyKind kind = EffectPropertyKind::Float;
    float defaultFloat = 0.0f;      ///< Float: the value when unset
    Color defaultColor{};           ///< Color: the value when unset
    std::string_view meaning;       ///< what it does, with its unit and range
};

/// A built-in effect shader.
struct BuiltInEffect {
    std::string_view shader;                     ///< its name, as a ScreenEffect's shader
    std::span<const EffectProperty> properties;  ///< what it reads
    std::string_view meaning;                    ///< what it does to the picture

    /// The property of that name, or null.
    const EffectProperty* Find(std::string_view property) const;
};

/// The names of the built-in effects, for game code.
namespace effects {
inline constexpr std::string_view kTint = "Tint";
inline constexpr std::string_view kVignette = "Vignette";
inline constexpr std::string_view kBlur = "Blur";
inline constexpr std::string_view kDoubleVision = "DoubleVision";
inline constexpr std::string_view kGreyscale = "Greyscale";
inline constexpr std::string_view kGrain = "Grain";
inline constexpr std::string_view kVhs = "Custom/VHSeffect";
inline constexpr std::string_view kGlitch = "Custom/Glitch";
}  // namespace effects

/// Every built-in effect, in a fixed order.
std::span<const BuiltInEffect> BuiltInEffects();

/// The built-in effect of that shader name, or null.
const BuiltInEffect* FindBuiltInEffect(std::string_view shader);

/// The built-in names separated by ", " (for messages).
std::string_view BuiltInEffectNames();

}  // namespace engine
