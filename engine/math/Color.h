// engine/math/Color.h: named colours and colour blending.
#pragma once

#include "engine/math/Types.h"

namespace engine {

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};   ///< Opaque white.
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};   ///< Opaque black.
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};     ///< Opaque red.
inline constexpr Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};  ///< Opaque yellow.
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};   ///< Opaque green.
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};   ///< Fully transparent black.

namespace math {

/// Per-channel (r, g, b, a) a + (b - a) * t with t clamped to [0, 1].
Color Lerp(Color a, Color b, float t);
/// Per-channel a + (b - a) * t for any t (channels may leave [0, 1]).
Color LerpUnclamped(Color a, Color b, float t);

}  // namespace math
}  // namespace engine
