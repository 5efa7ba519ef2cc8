// game/npc/RewardPopup.h: the gold pop-ups of kills and breaks, and the small steps that NPC
// deaths and breaking furniture share with the player (bullet time, the level's object pool).
#pragma once

#include <string>

namespace engine { class GameObject; }

namespace npc {

/// Switches a pop-up off and on again (which restarts it and pays its own points), then writes
/// `text` into the text two levels down (the first child of its first child), or into the
/// pop-up's own text when it has no such child. A missing pop-up changes nothing.
void ShowRewardPopup(engine::GameObject* popup, const std::string& text);

/// Adds `amount` to the score of the running level ("GoldLevel").
void AddLevelGold(int amount);

/// Starts the scene player's bullet time for `seconds`; nothing without a player.
void StartPlayerBulletTime(float seconds);

/// Lets every arrow stuck anywhere under `object` (inactive ones too) fall free: detached,
/// dynamic, solid and usable again.
void ReleaseArrows(engine::GameObject& object);

/// Returns every pooled copy parented under `object` (bullet marks and the like) to its pool
/// entry, and lets stuck arrows fall free, so that destroying `object` destroys neither.
void ReleaseStuckObjects(engine::GameObject& object);

}  // namespace npc
