// game/level/ProgressBarFeed.h: what hits on the level's characters add to the level's bar
// (ProgressBarScript::Instance). The enemies' shots and the player's weapon impacts call these
// with the object of the collider they hit; in a level without a bar they do nothing.
#pragma once

namespace engine {
class GameObject;
}

namespace level {

/// What one hit on the child adds to its danger bar (a tenth: ten hits fill it).
inline constexpr float kChildHit = 0.1f;

/// An enemy's shot hit `hit`: a collider tagged "kid" adds kChildHit to the danger bar.
void EnemyShotHit(const engine::GameObject& hit);

/// The player's weapon hit `hit` with `damage` hit points: a collider tagged "kid" adds
/// kChildHit to the danger bar, one tagged "Zidozid" adds damage × HuntFactor to the hunt bar.
void PlayerWeaponHit(const engine::GameObject& hit, float damage);

/// The share of the hunt bar per point of damage for the progress counter "LevelUnlock":
/// 0.001 for 1..10, 0.0001 for 11..20, 0.00001 from 21; 0 below 1 (no hit counts).
float HuntFactor(int levelUnlock);

}  // namespace level
