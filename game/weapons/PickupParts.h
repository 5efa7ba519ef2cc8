// game/weapons/PickupParts.h: what every pickup does alike: its sound, played where it lies, and
// handing back what got stuck on it (bullet marks to the pool, arrows dropped to the floor)
// before it goes.
#pragma once

#include "engine/core/Assets.h"
#include "engine/math/Types.h"

namespace engine { class GameObject; }

namespace weapons {

/// Plays a pickup's sound at a world position (volume 0.75, 3D, pitch 1, heard 1 to 500 m); no
/// sound without a clip.
void PlayPickupSound(const engine::AudioClip* clip, engine::Vec3 position);

/// Keeps the pickup's first collider from colliding with the player's body capsule (the player
/// walks through it and takes it by its trigger or the use action); nothing without an active
/// player or a physics module.
void IgnorePlayerBody(engine::GameObject& pickup);

/// Hands every bullet mark among the children of pickup (inactive ones too) back to the pool,
/// and lets every arrow stuck in it fall: detached, its body moved by physics again, its box
/// solid, tagged "Usable" so the player can pick it up, falling.
void FreeStuckObjects(engine::GameObject& pickup);

}  // namespace weapons
