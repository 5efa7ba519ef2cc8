/*
 * Keeps a constant table of screen effects and the lookups over it. Each effect has its own
 * property array, and kEffects ties a shader name and a description to a span over that array, so
 * the arrays must stand above it. A caller finds an effect by shader name with FindBuiltInEffect,
 * then asks its Find for a property and reads the default there. The table is constant data with
 * static storage, so the spans and pointers into it stay valid for the whole run.
 */
#include "engine/render/BuiltInEffects.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

using Kind = EffectPropertyKind;

// An entry fills both default slots, but only the one matching its kind counts: 0.0f is filler for
// a Color, {} for a Float. The array's length is deduced, so a new entry needs no count. The white
// default shows nothing by itself, as _Strength starts at 0.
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
// _Strength starts at 0.5, yet the picture stays as it is: with _Offset 0 the second image lies
// exactly on the first, and half of each gives the same picture. Raising _Offset alone is then
// enough to show the effect.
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

// The VHS camera effect's inputs (game/effects/PostRenderer.h writes them every frame).
constexpr std::array kVhsProperties{
    EffectProperty{"_OffsetPosY", Kind::Float, 0.0f, {}, "how far the picture jumps up (+) or down (-), fraction of its height"},
    EffectProperty{"_OffsetColor", Kind::Float, 0.0f, {}, "how far red and blue part from green, fraction of the width"},
    EffectProperty{"_OffsetDistortion", Kind::Float, 0.0f, {}, "rows wobble by 6 / this of the width: 10000 calm, 500 torn (0 none)"},
    EffectProperty{"_Intensity", Kind::Float, 0.0f, {}, "0 (none) .. 1: scan lines and tape noise"},
    EffectProperty{"_OffsetNoiseX", Kind::Float, 0.0f, {}, "moves the tape noise across, -0.3 .. 0.3"},
    EffectProperty{"_OffsetNoiseY", Kind::Float, 0.0f, {}, "moves the tape noise up, -0.3 .. 0.3"},
};
// The glitch camera effect's inputs (game/effects/GlitchEffect.h).
constexpr std::array kGlitchProperties{
    EffectProperty{"_Intensity", Kind::Float, 0.0f, {}, "0 (none) .. 1: how strongly torn rows move"},
    EffectProperty{"filterRadius", Kind::Float, 0.0f, {}, "red and blue part by this many pixels, -3 .. 3"},
    EffectProperty{"flip_up", Kind::Float, 0.0f, {}, "rows below this fraction of the height are torn"},
    EffectProperty{"flip_down", Kind::Float, 1.0f, {}, "rows above this fraction of the height are torn"},
    EffectProperty{"displace", Kind::Float, 0.0f, {}, "0 (none) .. 1: the whole picture is torn and stretched"},
    EffectProperty{"scale", Kind::Float, 1.0f, {}, "upright stretch of a torn picture: 1 none, lower stretches more"},
};

// The order here is also the order of BuiltInEffects() and of the names in BuiltInEffectNames().
// Shader names must stay unique, since the lookup stops at the first match.
constexpr std::array kEffects{
    BuiltInEffect{effects::kTint, kTintProperties, "lays a colour over the picture"},
    BuiltInEffect{effects::kVignette, kVignetteProperties, "darkens the edges and corners"},
    BuiltInEffect{effects::kBlur, kBlurProperties, "blurs the picture"},
    BuiltInEffect{effects::kDoubleVision, kDoubleVisionProperties, "shows a shifted second image"},
    BuiltInEffect{effects::kGreyscale, kGreyscaleProperties, "takes the colour out"},
    BuiltInEffect{effects::kGrain, kGrainProperties, "adds film grain"},
    BuiltInEffect{effects::kVhs, kVhsProperties, "the worn video tape look: jumps, colour parting, wobble, scan lines, noise"},
    BuiltInEffect{effects::kGlitch, kGlitchProperties, "tears and stretches rows of the picture"},
};

}  // namespace

const EffectProperty* BuiltInEffect::Find(std::string_view property) const {
    const auto it = std::find_if(properties.begin(), properties.end(),
                                 [&](const EffectProperty& p) { return p.name == property; });
    return it == properties.end() ? nullptr : &*it;
}

std::span<const BuiltInEffect> BuiltInEffects() { return kEffects; }

// Compares the whole name, case included: "Custom/Glitch" is found, "Glitch" gives null.
const BuiltInEffect* FindBuiltInEffect(std::string_view shader) {
    const auto it = std::find_if(kEffects.begin(), kEffects.end(),
                                 [&](const BuiltInEffect& e) { return e.shader == shader; });
    return it == kEffects.end() ? nullptr : &*it;
}

std::string_view BuiltInEffectNames() {
    // Joined on the first call only; later calls return a view of the same string, which is why it
    // has to be static.
    static const std::string names = [] {
        std::string list;
        // The list is empty only before the first name, so the separator goes between names and
        // never at either end: "Tint, Vignette, ...".
        for (const BuiltInEffect& effect : kEffects) list += (list.empty() ? "" : ", ") + std::string(effect.shader);
        return list;
    }();
    return names;
}

}  // namespace engine
