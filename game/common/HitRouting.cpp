// game/common/HitRouting.cpp
#include "game/common/HitRouting.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/AppleFall.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
#include "game/player/LeanColliderDamage.h"
#include "game/progress/FPSPlayer.h"

namespace combat {
namespace {

// The NPC behind a body part or an NPC root takes hits only while its behaviour is enabled.
bool BehaviourEnabled(const engine::Ref<npc::AI>& ai) { return ai && ai->enabled(); }

// A blast is an explosion hit for the NPC receivers (no direction, no player credit).
constexpr float kBlastPartDamage = 10000.0f;

bool HitNpcBody(const Hit& hit, engine::GameObject& object) {
    auto* character = object.GetComponent<npc::CharacterDamage>();
    auto* part = object.GetComponent<npc::LocationDamage>();
    engine::Transform* attacker = hit.attacker.get();
    bool reached = false;
    switch (hit.source) {
    case HitSource::PlayerWeapon: {
        const bool tovinPart = part != nullptr && part->tovin;
        if (character != nullptr && !tovinPart) {
            engine::Ref<npc::AI> ai{object.GetComponent<npc::AI>()};
            if (BehaviourEnabled(ai) && !ai->brolda) {
                character->ApplyDamage(hit.damage, hit.direction, hit.attackerPos, attacker, true,
                                       false, nullptr, 0.0f);
                reached = true;
            }
        }
        if (part != nullptr && !part->tovin && BehaviourEnabled(part->AIComponent)) {
            part->ApplyDamage(hit.damage, hit.direction, hit.attackerPos, attacker, true, false);
            reached = true;
        }
        break;
    }
    case HitSource::NpcAttack:
        if (part != nullptr && !part->tovin) {
            part->ApplyDamage(hit.damage, engine::Vec3(0.0f), hit.attackerPos, attacker, false,
                              false);
            reached = true;
        }
        break;
    case HitSource::Explosion:
        if (character != nullptr) {
            character->ApplyDamage(hit.damage, engine::Vec3(0.0f), hit.attackerPos, attacker,
                                   false, true, nullptr, 0.0f);
            reached = true;
        }
        if (part != nullptr) {
            if (!part->tovin) {
                part->ApplyDamage(kBlastPartDamage, engine::Vec3(0.0f), hit.attackerPos, attacker,
                                  false, true);
            } else {
                // Tovin is woken by a blast and reacts to it instead of taking damage.
                if (engine::Transform* parent = object.transform().parent()) {
                    if (auto* ai = parent->gameObject().GetComponent<npc::AI>()) ai->SetEnabled(true);
                }
                part->hittovin();
            }
            reached = true;
        }
        break;
    }
    return reached;
}

bool HitPlayer(const Hit& hit, engine::GameObject& object) {
    if (hit.source == HitSource::PlayerWeapon) return false;
    if (hit.source == HitSource::Explosion && object.layer() != layers::kPlayer) return false;
    bool reached = false;
    if (auto* fps = object.GetComponent<progress::FPSPlayer>()) {
        engine::GameObject* attacker = nullptr;
        if (hit.source == HitSource::NpcAttack && hit.attacker) attacker = &hit.attacker->gameObject();
        fps->ApplyDamage(hit.damage, attacker, hit.source == HitSource::NpcAttack && hit.isMeleeAttack);
        reached = true;
    }
    if (hit.source == HitSource::NpcAttack) {
        if (auto* lean = object.GetComponent<player::LeanColliderDamage>()) {
            lean->ApplyDamage(hit.damage);
            reached = true;
        }
    }
    return reached;
}

bool HitWorld(const Hit& hit, engine::GameObject& object, bool breakablesOnly) {
    bool reached = false;
    auto* apple = object.GetComponent<npc::AppleFall>();
    // A blast knocks an apple down only when nothing else on the object takes it.
    if (apple != nullptr && !breakablesOnly && hit.source != HitSource::Explosion) {
        apple->ApplyDamage(hit.damage);
        reached = true;
    }
    if (auto* breakable = object.GetComponent<npc::BreakableObject>()) {
        breakable->ApplyDamage(hit.damage, hit.source == HitSource::NpcAttack);
        return true;
    }
    if (breakablesOnly) return reached;
    if (auto* explosive = object.GetComponent<npc::ExplosiveObject>()) {
        explosive->ApplyDamage(hit.damage);
        return true;
    }
    if (auto* mine = object.GetComponent<npc::MineExplosion>()) {
        mine->ApplyDamage(hit.damage);
        return true;
    }
    if (apple != nullptr && hit.source == HitSource::Explosion) {
        apple->ApplyDamage(hit.damage);
        return true;
    }
    return reached;
}

}  // namespace

HitResult DeliverHit(const Hit& hit) {
    HitResult result;
    engine::Collider* collider = hit.collider.get();
    if (collider == nullptr) return result;
    engine::GameObject& object = collider->gameObject();
    switch (object.layer()) {
    case layers::kNpcBody:
        result.npc = HitNpcBody(hit, object);
        break;
    case layers::kPlayer:
    case layers::kPlayerBody:
        result.player = HitPlayer(hit, object);
        break;
    case layers::kWorld:
        result.world = HitWorld(hit, object, false);
        break;
    case layers::kBreakable:
        // Only the player's weapons break what stands on the breakables' own layer.
        if (hit.source == HitSource::PlayerWeapon) result.world = HitWorld(hit, object, true);
        break;
    default:
        break;
    }
    result.damaged = result.npc || result.player || result.world;
    return result;
}

void PushBody(engine::Rigidbody& body, engine::Vec3 direction, float force, engine::Vec3 point) {
    if (!body.useGravity) return;
    const float step = engine::time().fixedDeltaTime;
    if (!(step > 0.0f)) return;
    body.AddForceAtPosition(direction * (force / (step * 100.0f)), point);
}

}  // namespace combat
