// game/npc/Blast.h: the blast of an explosive or a mine: the damage it deals, falling off with
// distance, to every unshielded collider in its radius, and the push it gives their bodies.
#pragma once

#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace npc {

/// Damage at the centre of a blast, in hit points, and its reach.
struct BlastSpec {
    engine::Vec3 centre{0.0f};  ///< world position of the blast
    float damage = 0.0f;        ///< damage at the centre; linearly less out to the radius
    float radius = 0.0f;        ///< metres
    float force = 0.0f;         ///< push per kilogram of a body at the centre
    engine::LayerMask mask{0};         ///< layers the blast reaches
    engine::LayerMask obstruction{0};  ///< layers that shield a collider from it (none: nothing shields)
};

/// Sets a blast off: every collider within the radius on the mask (in the order the colliders
/// came into the level), except those of `self` and those a line to the centre finds shielded,
/// takes damage × clamp(1 − distance / radius, 0, 1) through the hit routing (source Explosion,
/// `attacker` as the attacker) when that is 1 or more; every body among them is pushed, however
/// far, with force × its mass, an upward modifier of 3, as an impulse. Returns the number of
/// colliders that took damage.
int SetOffBlast(const BlastSpec& blast, const engine::GameObject* self, engine::Transform* attacker);

/// The damage a collider `distance` metres from the centre takes (0 at or beyond the radius).
float BlastDamageAt(float damage, float radius, float distance);

}  // namespace npc
