// game/npc/Blast.cpp
#include "game/npc/Blast.h"

#include <algorithm>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/common/HitRouting.h"

namespace npc {
namespace {
/// The blast's push comes from this far below its centre, so bodies fly up as well as out.
constexpr float kUpwardsModifier = 3.0f;
/// Below this a blast's damage is not dealt (the push still is).
constexpr float kLeastDamage = 1.0f;

bool Shielded(const BlastSpec& blast, const engine::Collider& collider, const engine::GameObject* self) {
    if (blast.obstruction.value == 0) return false;
    const auto hit = engine::Physics::Linecast(collider.transform().position(), blast.centre, blast.obstruction,
                                               engine::TriggerHits::Ignore);
    if (!hit || !hit->collider) return false;
    // The blast's own object and the collider itself stand in no line of their own.
    const engine::GameObject& found = hit->collider->gameObject();
    return &found != self && hit->collider.get() != &collider;
}
}  // namespace

float BlastDamageAt(float damage, float radius, float distance) {
    if (!(radius > 0.0f)) return 0.0f;
    return damage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
}

int SetOffBlast(const BlastSpec& blast, const engine::GameObject* self, engine::Transform* attacker) {
    int damaged = 0;
    const std::vector<engine::Ref<engine::Collider>> found =
        engine::Physics::OverlapSphere(blast.centre, blast.radius, blast.mask);
    for (const engine::Ref<engine::Collider>& ref : found) {
        // A receiver earlier in the list may have removed this one (a chain, a death).
        engine::Collider* collider = ref.get();
        if (collider == nullptr || &collider->gameObject() == self) continue;
        if (Shielded(blast, *collider, self)) continue;
        const float distance = engine::math::Distance(collider->transform().position(), blast.centre);
        const float amount = BlastDamageAt(blast.damage, blast.radius, distance);
        if (amount >= kLeastDamage) {
            combat::Hit hit;
            hit.source = combat::HitSource::Explosion;
            hit.collider = ref;
            hit.point = collider->transform().position();
            hit.damage = amount;
            hit.attackerPos = blast.centre;
            hit.attacker = attacker;
            if (combat::DeliverHit(hit).damaged) ++damaged;
        }
        if (!ref) continue;
        if (engine::Rigidbody* body = ref->attachedRigidbody()) {
            body->AddExplosionForce(blast.force * body->mass, blast.centre, blast.radius, kUpwardsModifier,
                                    engine::ForceMode::Impulse);
        }
    }
    return damaged;
}

}  // namespace npc
