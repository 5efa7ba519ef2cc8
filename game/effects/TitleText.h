// game/effects/TitleText.h: what the title and credit scenes do to their 3D texts and sparks:
// read and set a text's alpha and colour, split a title into its characters, and the small
// per-frame approach they all use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace effects::titles {

/// The alpha (0..1) of the text on the object (a 3D text, else a UI text); 1 when it has none.
float AlphaOf(const engine::GameObject& object);
/// Sets the text on the object to white with this alpha.
void SetWhite(engine::GameObject& object, float alpha);
/// The characters of a UTF-8 text, one entry each (a broken byte counts as a character).
std::vector<std::string> Characters(const std::string& text);
/// x moved towards v by a k-th of the distance (once a frame: the speed follows the frame rate).
inline float Approach(float x, float v, float k) { return x + (v - x) / k; }

}  // namespace effects::titles
