// app/bot/BotStatus.h: how a level stands, as its HUD shows it, for the transcript of a game the
// bot plays: the score against the target, the kills, the player's health, and the outcome once
// the end screen shows.
#pragma once

#include <optional>
#include <string>

#include "app/bot/BotScreens.h"

namespace engine {
class World;
}

namespace bot {

/// How the level stands.
struct LevelStatus {
    int score = 0;    ///< score earned in the level
    int target = 0;   ///< the score that wins it
    int kills = 0;    ///< NPCs killed in the level
    int health = 0;   ///< the player's health, rounded down (0 without a player)
    Outcome outcome = Outcome::None;

    bool operator==(const LevelStatus&) const = default;
    /// One line: "score 350 of 700, kills 2, health 100" (and "won"/"lost" at the end).
    std::string Text() const;
};

/// The status of the level in the world now; none outside a level (no player).
std::optional<LevelStatus> StatusOf(const engine::World& world);

}  // namespace bot
