/*
 * Forwards a hit on one body part to the character's shared CharacterDamage, reached through the
 * AI component, scaling it when the player dealt it. The part keeps no health of its own. OnEnable
 * caches the rigid body that goes along with each hit, so it has to run before hits arrive. Apart
 * from that, parts of active characters stop colliding with parts of inactive ones, and hittovin
 * plays a scripted reaction.
 */
#include "game/npc/LocationDamage.h"

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"

namespace npc {

void LocationDamage::Describe(engine::TypeBuilder<LocationDamage>& t) {
    t.Name("LocationDamage")
        .Field("AIComponent", &LocationDamage::AIComponent)
        .Field("damageMultiplier", &LocationDamage::damageMultiplier)
        .Field("damageForce", &LocationDamage::damageForce)
        .Field("scream", &LocationDamage::scream)
        .State("screamState", &LocationDamage::screamState)
        .Field("tovin", &LocationDamage::tovin)
        .State("myTransform", &LocationDamage::myTransform)
        .State("thisRigidBody", &LocationDamage::thisRigidBody)
        .Op("hittovin", &LocationDamage::hittovin)
        .Op("enablecollider", &LocationDamage::enablecollider);
}

void LocationDamage::OnEnable() {
    myTransform = &transform();
    thisRigidBody = gameObject().GetComponent<engine::Rigidbody>();
    screamState = false;
}

void LocationDamage::OnCollisionEnter(const engine::Collision& collision) {
    AI* ai = AIComponent.get();
    // An enabled AI component stands for a living character here, so a dead character's part does
    // nothing on contact.
    if (ai == nullptr || !ai->enabled()) return;
    engine::Collider* other = collision.collider.get();
    if (other == nullptr) return;
    const auto* otherPart = other->gameObject().GetComponent<LocationDamage>();
    // Two living characters keep colliding, as does a part with no AI set. The ignore below covers
    // one pair of colliders, so each pair of parts is handled at its own contact.
    if (otherPart == nullptr || !otherPart->AIComponent || otherPart->AIComponent->enabled()) return;
    // A live NPC walks through the bodies of the dead instead of stumbling over them.
    if (auto* own = gameObject().GetComponent<engine::Collider>()) engine::Physics::IgnoreCollision(*other, *own);
}

void LocationDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                 engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    // Either link may be missing, the AI or its damage component; in both cases the hit is logged
    // and dropped.
    CharacterDamage* character = AIComponent ? AIComponent->CharacterDamageComponent.get() : nullptr;
    if (character == nullptr) {
        engine::Log::Info(
            "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script "
            "component, please set reference in inspector.");
        return;
    }
    // With a multiplier of 3, a hit of 20 passes on 60 from the player but 20 from anyone else.
    const float passed = isPlayer ? damage * damageMultiplier : damage;
    character->ApplyDamage(passed, attackDir, attackerPos, attacker, isPlayer, isExplosion, thisRigidBody.get(),
                           damageForce);
}

void LocationDamage::hittovin() {
    if (tovin) {
        if (world().random().Range(0, 2) == 1) {
            AI* ai = AIComponent.get();
            weapons::PlayerWeapons* inventory = ai != nullptr ? ai->PlayerWeaponsComponent.get() : nullptr;
            progress::FPSPlayer* fps = inventory != nullptr ? inventory->FPSPlayerComponent.get() : nullptr;
            // A missing link in the chain above skips just the bullet time; the collider and
            // animation steps still run.
            if (fps != nullptr) fps->StartRoutine(fps->ActivateBulletTime(1.0f));
        }
        // The part's collider is off for the next 3 s, so contacts and ray casts pass it by during
        // the reaction.
        StartRoutine("enablecollider", enablecollider());
        if (AI* ai = AIComponent.get()) {
            if (engine::Animation* animation = ai->AnimationComponent.get()) {
                // The wrap mode is set before Play so that the clip runs through once instead of
                // looping. Play is called even if the state is not found.
                if (engine::AnimationState* state = animation->GetState("gshot")) {
                    state->wrapMode = engine::WrapMode::Once;
                }
                animation->Play("gshot");
            }
        }
    }
    // This sits outside the tovin check, so a part of another character with a scream object set
    // also switches it on, once until the next OnEnable.
    if (scream && !screamState) {
        scream->SetActive(true);
        screamState = true;
    }
}

engine::Routine LocationDamage::enablecollider() {
    auto* collider = gameObject().GetComponent<engine::Collider>();
    if (collider != nullptr) collider->SetEnabled(false);
    co_await engine::WaitSeconds(3.0f);
    if (collider != nullptr) collider->SetEnabled(true);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::LocationDamage>();
namespace { const engine::Registration<npc::LocationDamage> registration; }
