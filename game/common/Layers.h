// game/common/Layers.h: the layers the game's scenes put objects on, by name, and the masks the
// game's casts and searches use, built from those names. content/physics.json names the same
// layers under "layers" (tests/game/common/LayersTest.cpp keeps the two in step); a layer the
// game gives a meaning to gets its name in both places before code uses its number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/FieldTypes.h"

namespace layers {

inline constexpr int kWorld = 0;       ///< level geometry; its breakables, explosives and mines take hits
inline constexpr int kBreakable = 1;
/// An NPC's own trigger volumes (the Brolda's reach for chairs): outside every shot's layers, so
/// a shot at the NPC reaches its body parts and not the air around it.
inline constexpr int kNpcSenses = 2;   ///< more breakables that weapons damage
inline constexpr int kUI = 5;          ///< canvases and everything under them
inline constexpr int kNoMarks = 9;     ///< surfaces that take no bullet marks
inline constexpr int kPlayerRig = 10;  ///< the player's second layer, seen and shot by NPCs
inline constexpr int kPlayer = 11;     ///< the player object and its body collider
inline constexpr int kNpcBody = 13;    ///< NPC body parts: shots and blasts hit these
inline constexpr int kWater = 18;      ///< water volumes (tagged "Water")
inline constexpr int kPlayerBody = 20; ///< the player's body parts
inline constexpr int kShells = 22;     ///< ejected shells: they never touch the player's layers

/// A layer's name as content/physics.json writes it.
struct NamedLayer {
    std::string_view name;
    int number = 0;  ///< 0..31
};

/// Every named layer, by number.
inline constexpr std::array kNamed{
    NamedLayer{"World", kWorld},         NamedLayer{"Breakable", kBreakable}, NamedLayer{"NpcSenses", kNpcSenses}, NamedLayer{"UI", kUI},
    NamedLayer{"NoMarks", kNoMarks},     NamedLayer{"PlayerRig", kPlayerRig}, NamedLayer{"Player", kPlayer},
    NamedLayer{"NpcBody", kNpcBody},     NamedLayer{"Water", kWater},         NamedLayer{"PlayerBody", kPlayerBody},
    NamedLayer{"Shells", kShells},
};

/// The mask of the given layers (each 0..31).
template <class... Layer>
constexpr engine::LayerMask MaskOf(Layer... layer) {
    return engine::LayerMask{((std::uint32_t{1} << layer) | ... | 0u)};
}

/// The player's own layers: what the player's ground and head-room casts pass through.
inline constexpr engine::LayerMask kPlayerLayers = MaskOf(kPlayerRig, kPlayer, kPlayerBody);
/// What an NPC's sight and shots test: the world, the player and NPC bodies.
inline constexpr engine::LayerMask kNpcSightMask = MaskOf(kWorld, kPlayerRig, kPlayer, kNpcBody, kPlayerBody);
/// NPC bodies only.
inline constexpr engine::LayerMask kNpcBodyMask = MaskOf(kNpcBody);

}  // namespace layers
