/*
 * Reads how the level stands from the world and the stored preferences, and words it as one line.
 */
#include "app/bot/BotStatus.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "game/npc/WaveManager.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"

namespace bot {

std::string LevelStatus::Text() const {
    std::string text = fmt::format("score {} of {}, kills {}, health {}", score, target, kills, health);
    if (outcome == Outcome::Won) text += ": the level is won";
    if (outcome == Outcome::Lost) text += ": the level is lost";
    return text;
}

std::optional<LevelStatus> StatusOf(const engine::World& world) {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    const progress::FPSPlayer* player = parts.health.get();
    // Without a player's health part there is no level to report, so the preferences are not read.
    if (player == nullptr) return std::nullopt;
    LevelStatus status;
    status.score = engine::Prefs::GetInt(progress::keys::GoldLevel);
    status.target = engine::Prefs::GetInt(progress::keys::Gold);
    // Sums over every wave manager found; with none, kills stays at its default 0.
    for (const npc::WaveManager* waves : world.FindObjectsOfType<npc::WaveManager>()) status.kills += waves->killedNpcs;
    // Floored, then held at zero: 99.7 gives 99, while -0.5 floors to -1 and gives 0.
    status.health = std::max(0, static_cast<int>(std::floor(player->hitPoints)));
    status.outcome = BotScreens::ShownOutcome(world);
    return status;
}

}  // namespace bot
