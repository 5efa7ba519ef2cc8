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
bool BehaviourEnabled(const npc::AI* ai) { return ai != nullptr && ai->enabled(); }

// The NPC of an NPC root: the one its damage component names, else the one on the object.
// Without either, the NPC counts as not enabled and takes nothing.
npc::AI* NpcOf(npc::CharacterDamage& character, engine::GameObject& object) {
    if (npc::AI* ai = character.AIComponent.get()) return ai;
    return object.GetComponent<npc::AI>();
}

// A blast is an explosion hit for the NPC receivers (no direction, no player credit).
constexpr float kBlastPartDamage = 10000.0f;

// Tovin is woken by a blast or an arrow and reacts to it instead of taking damage.
void WakeTovin(engine::GameObject& object, npc::LocationDamage& part) {
    if (engine::Transform* parent = object.transform().parent()) {
        if (auto* ai = parent->gameObject().GetComponent<npc::AI>()) ai->SetEnabled(true);
    }
    part.hittovin();
}

int HitNpcBody(const Hit& hit, engine::GameObject& object) {
    auto* character = object.GetComponent<npc::CharacterDamage>();
    auto* part = object.GetComponent<npc::LocationDamage>();
    engine::Transform* attacker = hit.attacker.get();
    int reached = 0;
    switch (hit.source) {
    case HitSource::PlayerWeapon:
    case HitSource::Arrow: {
        const bool gun = hit.source == HitSource::PlayerWeapon;
        const bool tovinPart = part != nullptr && part->tovin;
        if (character != nullptr && !(gun && tovinPart)) {
            npc::AI* ai = NpcOf(*character, object);
            if (BehaviourEnabled(ai) && !(gun && ai->brolda)) {
                character->ApplyDamage(hit.damage, hit.direction, hit.attackerPos, attacker, true,
                                       false, nullptr, 0.0f);
                ++reached;
            }
        }
        if (part != nullptr && !part->tovin && (!gun || BehaviourEnabled(part->AIComponent.get()))) {
            part->ApplyDamage(hit.damage, hit.direction, hit.attackerPos, attacker, true, false);
            ++reached;
        }
        // Tovin only reacts to an arrow: it is no damage, so the player's hit marker stays.
        if (part != nullptr && part->tovin && !gun) WakeTovin(object, *part);
        break;
    }
    case HitSource::NpcAttack:
        if (part != nullptr && !part->tovin) {
            part->ApplyDamage(hit.damage, engine::Vec3(0.0f), hit.attackerPos, attacker, false,
                              false);
            ++reached;
        }
        break;
    case HitSource::Explosion:
        if (character != nullptr) {
            character->ApplyDamage(hit.damage, engine::Vec3(0.0f), hit.attackerPos, attacker,
                                   false, true, nullptr, 0.0f);
            ++reached;
        }
        if (part != nullptr) {
            if (!part->tovin) {
                part->ApplyDamage(kBlastPartDamage, engine::Vec3(0.0f), hit.attackerPos, attacker,
                                  false, true);
            } else {
                WakeTovin(object, *part);
            }
            ++reached;
        }
        break;
    }
    return reached;
}

int HitPlayer(const Hit& hit, engine::GameObject& object) {
    if (hit.source == HitSource::PlayerWeapon || hit.source == HitSource::Arrow) return 0;
    if (hit.source == HitSource::Explosion && object.layer() != layers::kPlayer) return 0;
    int reached = 0;
    if (auto* fps = object.GetComponent<progress::FPSPlayer>()) {
        engine::GameObject* attacker = nullptr;
        if (hit.source == HitSource::NpcAttack && hit.attacker) attacker = &hit.attacker->gameObject();
        fps->ApplyDamage(hit.damage, attacker, hit.source == HitSource::NpcAttack && hit.isMeleeAttack);
        ++reached;
    }
    if (hit.source == HitSource::NpcAttack) {
        if (auto* lean = object.GetComponent<player::LeanColliderDamage>()) {
            lean->ApplyDamage(hit.damage);
            ++reached;
        }
    }
    return reached;
}

int HitWorld(const Hit& hit, engine::GameObject& object, bool breakablesOnly) {
    auto* apple = breakablesOnly ? nullptr : object.GetComponent<npc::AppleFall>();
    // An arrow stops in the apple; a gun or an NPC knocks it down and hits what else is there.
    if (apple != nullptr && hit.source == HitSource::Arrow) {
        apple->ApplyDamage(hit.damage);
        return 1;
    }
    int reached = 0;
    if (apple != nullptr && hit.source != HitSource::Explosion) {
        apple->ApplyDamage(hit.damage);
        ++reached;
    }
    if (auto* breakable = object.GetComponent<npc::BreakableObject>()) {
        breakable->ApplyDamage(hit.damage, hit.source == HitSource::NpcAttack);
        return reached + 1;
    }
    if (breakablesOnly) return reached;
    if (auto* explosive = object.GetComponent<npc::ExplosiveObject>()) {
        explosive->ApplyDamage(hit.damage);
        return reached + 1;
    }
    if (auto* mine = object.GetComponent<npc::MineExplosion>()) {
        mine->ApplyDamage(hit.damage);
        return reached + 1;
    }
    // A blast knocks an apple down only when nothing else on the object takes it.
    if (apple != nullptr && hit.source == HitSource::Explosion) {
        apple->ApplyDamage(hit.damage);
        return 1;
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
        result.receivers = HitNpcBody(hit, object);
        result.npc = result.receivers > 0;
        break;
    case layers::kPlayer:
    case layers::kPlayerBody:
        result.receivers = HitPlayer(hit, object);
        result.player = result.receivers > 0;
        break;
    case layers::kWorld:
        result.receivers = HitWorld(hit, object, false);
        result.world = result.receivers > 0;
        break;
    case layers::kBreakable:
        // Only the player's guns and arrows break what stands on the breakables' own layer.
        if (hit.source == HitSource::PlayerWeapon || hit.source == HitSource::Arrow) {
            result.receivers = HitWorld(hit, object, true);
            result.world = result.receivers > 0;
        }
        break;
    default:
        break;
    }
    result.damaged = result.receivers > 0;
    return result;
}

void PushBody(engine::Rigidbody& body, engine::Vec3 direction, float force, engine::Vec3 point) {
    if (!body.useGravity) return;
    const float step = engine::time().fixedDeltaTime;
    if (!(step > 0.0f)) return;
    body.AddForceAtPosition(direction * (force / (step * 100.0f)), point);
}

}  // namespace combat
