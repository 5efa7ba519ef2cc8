// engine/ui/TextMeasure.h: how big a text is drawn, for laying out the UI. The window measures
// with its font; without one (headless runs, tests) the engine estimates from the characters,
// close to the game's font (WenQuanYi Micro Hei): a wide character (Chinese, Japanese, Korean,
// full-width forms) is one font size wide, any other character 0.55 of it, and a line is 1.18
// font sizes high. Lines break at "\n"; the widest line gives the width.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

/// Measures a text: its width and height in pixels when drawn at a font size of pixelSize pixels.
using MeasureText = std::function<Vec2(const std::string& text, int pixelSize)>;

/// The engine's estimate of a text's size at a font size in pixels (see the header comment);
/// bytes that are not UTF-8 count as one narrow character each.
Vec2 EstimateTextSize(std::string_view text, int pixelSize);

}  // namespace engine
