/*
 * Turns ray hits into a short list of things worth acting on. Look first drops remembered entries
 * that no longer hold, then casts one ray along the view and several scattered ones. Cast walks
 * the hits of a ray, Classify decides what a collider belongs to, and Note merges the result into
 * the memory, one entry per object. Look has to run each tick before the centre ray's result or
 * the memory is read, since both are only brought up to date there.
 */
#include "app/bot/BotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/MineExplosion.h"
#include "game/npc/LocationDamage.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/WeaponPickup.h"

namespace bot {
namespace {

// The rays pass through the player's own colliders, the UI, shells and the NPCs' senses, as the
// player's own view does.
constexpr engine::LayerMask kSightMask{~(layers::kPlayerLayers.value |
                                         layers::MaskOf(layers::kUI, layers::kShells, layers::kNpcSenses).value)};
// Half the spread of the rays across the view, degrees: about the view's width, and a little less
// up and down (the things to break and to shoot stand on the floor around the eye).
constexpr float kHalfWidth = 40.0f;
constexpr float kHalfHeight = 25.0f;
// An NPC not seen again for this long may have walked anywhere: it is forgotten.
constexpr double kEnemyMemory = 4.0;

// Radians per degree; the constant of the same name in BotControls.cpp converts the other way.
constexpr float kDegrees = 3.14159265f / 180.0f;

// The view direction turned by yaw (right positive) and pitch (up positive), degrees.
engine::Vec3 Turned(const engine::Transform& view, float yaw, float pitch) {
    const engine::Vec3 forward = view.forward();
    const engine::Vec3 right = view.right();
    // Forward cross right, in this order, points up: (0,0,1) x (1,0,0) = (0,1,0). Swapping the
    // operands would turn positive pitch downward.
    const engine::Vec3 up = engine::math::Cross(forward, right);
    const float y = yaw * kDegrees;
    const float p = pitch * kDegrees;
    return engine::math::Normalized(forward * (std::cos(y) * std::cos(p)) + right * (std::sin(y) * std::cos(p)) +
                                    up * std::sin(p));
}

// The living NPC a collider's object belongs to, when it is hostile.
engine::GameObject* EnemyOf(const engine::GameObject& hit) {
    npc::AI* ai = nullptr;
    // A hit on a body part goes through the part's own link to its AI; the search up the parents
    // is the fallback when there is no part or its link is empty.
    if (auto* part = hit.GetComponentInParent<npc::LocationDamage>()) ai = part->AIComponent.get();
    if (ai == nullptr) ai = hit.GetComponentInParent<npc::AI>();
    if (ai == nullptr || ai->factionNum == 1 || ai->tovin) return nullptr;
    const npc::CharacterDamage* body = ai->CharacterDamageComponent.get();
    if (body == nullptr) body = ai->gameObject().GetComponent<npc::CharacterDamage>();
    // Written as a negated comparison, so a NaN hit point count is also treated as not alive.
    if (body == nullptr || !(body->hitPoints > 0.0f)) return nullptr;
    // Returning the AI's object rather than the part hit makes an arm and a leg of one NPC the
    // same memory entry.
    return &ai->gameObject();
}

// Whether what the memory holds is still there to be dealt with.
bool StillThere(const Sighting& sighting, double now) {
    const engine::GameObject* object = sighting.object.get();
    if (object == nullptr || !object->activeInHierarchy()) return false;
    switch (sighting.kind) {
        case Seen::Furniture: {
            const auto* breakable = object->GetComponent<npc::BreakableObject>();
            return breakable != nullptr && !breakable->broken;
        }
        // An NPC seen at 10.0 s is kept up to and including 14.0 s unless hit again; the other
        // kinds have no time limit.
        case Seen::Enemy: return now - sighting.seenAt <= kEnemyMemory && EnemyOf(*object) != nullptr;
        case Seen::Barrel: {
            const auto* barrel = object->GetComponent<npc::ExplosiveObject>();
            return barrel != nullptr && !barrel->detonated;
        }
        case Seen::Mine: {
            const auto* mine = object->GetComponent<npc::MineExplosion>();
            return mine != nullptr && !mine->detonated;
        }
        default: return true;
    }
}

}  // namespace

// The first match wins, with a living enemy tested before everything else. A broken or detonated
// thing ends the search with no result, so the later kinds are not tried for it. Each sighting
// stores the object that owns the component, which is where StillThere looks for it again.
std::optional<Sighting> BotSight::Classify(const engine::GameObject& hit, engine::Vec3 point, double now) {
    Sighting sighting;
    sighting.point = point;
    sighting.seenAt = now;
    if (engine::GameObject* enemy = EnemyOf(hit)) {
        sighting.kind = Seen::Enemy;
        sighting.object = enemy;
        return sighting;
    }
    if (auto* breakable = hit.GetComponentInParent<npc::BreakableObject>()) {
        if (breakable->broken || breakable->robot) return std::nullopt;
        sighting.kind = Seen::Furniture;
        sighting.object = &breakable->gameObject();
        return sighting;
    }
    if (auto* barrel = hit.GetComponentInParent<npc::ExplosiveObject>()) {
        if (barrel->detonated) return std::nullopt;
        sighting.kind = Seen::Barrel;
        sighting.object = &barrel->gameObject();
        return sighting;
    }
    if (auto* mine = hit.GetComponentInParent<npc::MineExplosion>()) {
        if (mine->detonated) return std::nullopt;
        sighting.kind = Seen::Mine;
        sighting.object = &mine->gameObject();
        return sighting;
    }
    if (auto* health = hit.GetComponentInParent<weapons::HealthPickup>()) {
        sighting.kind = Seen::Health;
        sighting.object = &health->gameObject();
        return sighting;
    }
    if (auto* ammo = hit.GetComponentInParent<weapons::AmmoPickup>()) {
        sighting.kind = Seen::Ammo;
        sighting.object = &ammo->gameObject();
        return sighting;
    }
    if (auto* weapon = hit.GetComponentInParent<weapons::WeaponPickup>()) {
        sighting.kind = Seen::Weapon;
        sighting.object = &weapon->gameObject();
        return sighting;
    }
    return std::nullopt;
}

// Depends on RaycastAll giving the hits nearest first, because the first one that is known or
// solid ends the walk. A known thing ends it even when its collider is a trigger, and its distance
// is then the one reported.
std::optional<Sighting> BotSight::Cast(engine::Vec3 origin, engine::Vec3 direction, double now, float* distance) {
    if (distance != nullptr) *distance = kSightRange;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, kSightRange, kSightMask)) {
        const engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        if (auto sighting = Classify(collider->gameObject(), hit.point, now)) {
            if (distance != nullptr) *distance = hit.distance;
            return sighting;
        }
        // Trigger volumes are seen through; anything solid hides what lies behind it.
        if (!collider->isTrigger) {
            if (distance != nullptr) *distance = hit.distance;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void BotSight::Look(const engine::Transform& view, engine::Random& random, double now) {
    std::erase_if(memory_, [now](const Sighting& s) { return !StillThere(s, now); });
    const engine::Vec3 eye = view.position();
    centre_ = Cast(eye, view.forward(), now, &centreDistance_);
    if (centre_) Note(*centre_);
    for (int i = 0; i < kRaysPerTick; ++i) {
        const float yaw = random.Range(-kHalfWidth, kHalfWidth);
        // Pitch runs from 25 degrees down to 12.5 up, so more rays fall toward the floor. Yaw is
        // drawn before pitch, two draws per ray whatever is hit, which keeps the random sequence
        // repeatable.
        const float pitch = random.Range(-kHalfHeight, kHalfHeight * 0.5f);
        if (auto sighting = Cast(eye, Turned(view, yaw, pitch), now, nullptr)) Note(*sighting);
    }
}

// Replaces a known entry where it stands, so its place in the list does not change. A new entry
// may reallocate the vector, so pointers into the memory must not be kept across a Look.
void BotSight::Note(const Sighting& sighting) {
    for (Sighting& known : memory_) {
        if (known.object.get() == sighting.object.get()) {
            known = sighting;
            return;
        }
    }
    memory_.push_back(sighting);
}

// Removes the entry only; a later ray that hits the object notes it again.
void BotSight::Forget(const engine::GameObject& object) {
    std::erase_if(memory_, [&](const Sighting& s) { return s.object.get() == &object; });
}

}  // namespace bot
