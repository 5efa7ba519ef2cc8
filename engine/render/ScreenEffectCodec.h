// engine/render/ScreenEffectCodec.h: a screen effect in scene files and reports:
//   {"shader": "Vignette", "enabled": true, "floats": {"_Intensity": 0.6},
//    "colors": {"_Color": [0, 0, 0, 1]}, "textures": {"_Overlay": "scratches"}}
// "shader" is required and not empty; the other keys may be left out (enabled, no properties).
// Writing gives every key, the property maps sorted by name.
#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/render/ScreenEffect.h"

namespace engine {

template <>
struct FieldCodec<ScreenEffect> {
    static Json Write(const ScreenEffect& effect, const FieldWriter& writer);
    /// Throws FieldError naming the key and what was expected.
    static void Read(ScreenEffect& effect, const Json& j, FieldReader& reader);
};

}  // namespace engine
