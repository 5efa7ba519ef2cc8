#include "engine/render/BuiltInEffects.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

using Kind = EffectPropertyKind;

constexpr std::array kTintProperties{
    EffectProperty{"_Color", Kind::Color, 0.0f, Color{1.0f, 1.0f, 1.0f, 1.0f},
                   "the colour laid over the picture; its alpha scales the strength"},
    EffectProperty{"_Strength", Kind::Float, 0.0f, {}, "0 (none) .. 1 (the picture is the colour)"},
};
constexpr std::array kVignetteProperties{
    EffectProperty{"_Intensity", Kind::Float, 0.0f, {}, "0 (none) .. 1 (the corners are the colour)"},
    EffectProperty{"_Color", Kind::Color, 0.0f, Color{0.0f, 0.0f, 0.0f, 1.0f}, "the colour the edges fade to"},
};
constexpr std::array kBlurProperties{
    EffectProperty{"_Radius", Kind::Float, 0.0f, {}, "how far the blur reaches, pixels (0 none)"},
};
constexpr std::array kDoubleVisionProperties{
    EffectProperty{"_Offset", Kind::Float, 0.0f, {}, "how far the second image sits to the right, fraction of the width"},
    EffectProperty{"_Strength", Kind::Float, 0.5f, {}, "0 (no second image) .. 1 (only the second image)"},
};
constexpr std::array kGreyscaleProperties{
    EffectProperty{"_Amount", Kind::Float, 0.0f, {}, "0 (full colour) .. 1 (grey)"},
};
constexpr std::array kGrainProperties{
    EffectProperty{"_Amount", Kind::Float, 0.0f, {}, "0 (none) .. 1 (heavy grain); the grain moves every frame"},
};

constexpr std::array kEffects{
    BuiltInEffect{effects::kTint, kTintProperties, "lays a colour over the picture"},
    BuiltInEffect{effects::kVignette, kVignetteProperties, "darkens the edges and corners"},
    BuiltInEffect{effects::kBlur, kBlurProperties, "blurs the picture"},
    BuiltInEffect{effects::kDoubleVision, kDoubleVisionProperties, "shows a shifted second image"},
    BuiltInEffect{effects::kGreyscale, kGreyscaleProperties, "takes the colour out"},
    BuiltInEffect{effects::kGrain, kGrainProperties, "adds film grain"},
};

}  // namespace

const EffectProperty* BuiltInEffect::Find(std::string_view property) const {
    const auto it = std::find_if(properties.begin(), properties.end(),
                                 [&](const EffectProperty& p) { return p.name == property; });
    return it == properties.end() ? nullptr : &*it;
}

std::span<const BuiltInEffect> BuiltInEffects() { return kEffects; }

const BuiltInEffect* FindBuiltInEffect(std::string_view shader) {
    const auto it = std::find_if(kEffects.begin(), kEffects.end(),
                                 [&](const BuiltInEffect& e) { return e.shader == shader; });
    return it == kEffects.end() ? nullptr : &*it;
}

std::string_view BuiltInEffectNames() {
    static const std::string names = [] {
        std::string list;
        for (const BuiltInEffect& effect : kEffects) list += (list.empty() ? "" : ", ") + std::string(effect.shader);
        return list;
    }();
    return names;
}

}  // namespace engine
