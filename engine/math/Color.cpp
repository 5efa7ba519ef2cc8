// engine/math/Color.cpp: colour blending.
#include "engine/math/Color.h"

#include "engine/math/Scalar.h"

namespace engine::math {

Color Lerp(Color a, Color b, float t) {
    // The weight is limited once here, so t = 1.5 blends like t = 1.
    return LerpUnclamped(a, b, Clamp01(t));
}

Color LerpUnclamped(Color a, Color b, float t) {
    // Float arguments select the scalar overload from Scalar.h.
    return Color{LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
                 LerpUnclamped(a.a, b.a, t)};
}

}  // namespace engine::math
