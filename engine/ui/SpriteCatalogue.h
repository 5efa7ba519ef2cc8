// engine/ui/SpriteCatalogue.h: the table of the sprites the UI can draw (engine/ui/Sprites.h
// describes the shapes), by name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/Sprites.h"

namespace engine {

/// Sprites by name, sorted.
using SpriteTable = std::map<std::string, Sprite, std::less<>>;

/// The catalogue, built the first time it is asked for.
const SpriteTable& SpriteCatalogue();

}  // namespace engine
