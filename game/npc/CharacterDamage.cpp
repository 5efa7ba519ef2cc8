#include "game/npc/CharacterDamage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"
#include "game/npc/RemoveBody.h"

namespace npc {

void CharacterDamage::Describe(engine::TypeBuilder<CharacterDamage>& t) {
    t.Name("CharacterDamage")
        .Unbuilt("OnEnable")
        .Unbuilt("ApplyDamage")
        .Unbuilt("RagDollDie")
        .Unbuilt("ApplyForce")
        .Unbuilt("CopyTransformsRecurse")
        .Field("AIComponent", &CharacterDamage::AIComponent)
        .State("RemoveBodyComponent", &CharacterDamage::RemoveBodyComponent)
        .State("hitPoints", &CharacterDamage::hitPoints)
        .Field("initialHitPoints", &CharacterDamage::initialHitPoints)
        .Field("attackForce", &CharacterDamage::attackForce)
        .Field("gunItem", &CharacterDamage::gunItem)
        .Field("gunObj", &CharacterDamage::gunObj)
        .State("gunInst", &CharacterDamage::gunInst)
        .Field("gunStayTime", &CharacterDamage::gunStayTime)
        .Field("robot", &CharacterDamage::robot)
        .Field("sloMoKillChance", &CharacterDamage::sloMoKillChance)
        .State("bodies", &CharacterDamage::bodies)
        .State("ragdollActive", &CharacterDamage::ragdollActive)
        .State("ragdollState", &CharacterDamage::ragdollState)
        .State("down", &CharacterDamage::down)
        .State("fall", &CharacterDamage::fall)
        .State("crawling", &CharacterDamage::crawling)
        .State("jumping1", &CharacterDamage::jumping1)
        .State("die", &CharacterDamage::die)
        .Field("deadReplacement", &CharacterDamage::deadReplacement)
        .State("dead", &CharacterDamage::dead)
        .Field("dieSound", &CharacterDamage::dieSound)
        .Field("notParent", &CharacterDamage::notParent)
        .Field("removeBody", &CharacterDamage::removeBody)
        .Field("exploder", &CharacterDamage::exploder)
        .State("attackerPos2", &CharacterDamage::attackerPos2)
        .State("attackDir2", &CharacterDamage::attackDir2)
        .State("explosionCheck", &CharacterDamage::explosionCheck)
        .State("myTransform", &CharacterDamage::myTransform)
        .Field("raymask", &CharacterDamage::raymask)
        .Op("Die", &CharacterDamage::Die).Unbuilt()
        .Op("delaysound", &CharacterDamage::delaysound).Unbuilt()
        .Op("delayrobotdead", &CharacterDamage::delayrobotdead).Unbuilt()
        .Op("up", &CharacterDamage::up).Unbuilt()
        .Op("jumping", &CharacterDamage::jumping).Unbuilt();
}

void CharacterDamage::OnEnable() {
    // Clears the posture flags, holds back body removal, finds the AI, restores full hit points
    // and collects the ragdoll's bodies.
}

void CharacterDamage::ApplyDamage(float /*damage*/, engine::Vec3 /*attackDir*/,
                                  engine::Vec3 /*attackerPos*/, engine::Transform* /*attacker*/,
                                  bool /*isPlayer*/, bool /*isExplosion*/,
                                  engine::Rigidbody* /*hitBody*/, float /*bodyForce*/) {
    // Turns a wounded NPC on its attacker, takes the hit points, and on the killing hit pays the
    // survival reward and dies as a ragdoll or into its dead body.
}

void CharacterDamage::Die() {
    // Robot death, leaves the registry and its spawner, and swaps in the dead replacement body.
}

void CharacterDamage::RagDollDie(engine::Rigidbody* /*hitBody*/, float /*bodyForce*/) {
    // Stops the animation and the mind, leaves the registry and hands the body to physics.
}

engine::Routine CharacterDamage::ApplyForce(engine::Ref<engine::Rigidbody> /*body*/, float /*force*/) {
    // After 0.02 s pushes the hit part along the shot, or every part away from the blast.
    co_return;
}

engine::Routine CharacterDamage::delaysound() {
    // After 0.1 s plays the death sound at the NPC's position.
    co_return;
}

engine::Routine CharacterDamage::delayrobotdead() {
    // After 1 s plays the robot's "die" clip.
    co_return;
}

engine::Routine CharacterDamage::up() {
    // Falls down, lies for 10 s, then stands up or crawls on.
    co_return;
}

engine::Routine CharacterDamage::jumping() {
    // Marks the NPC as jumping for 3 s.
    co_return;
}

void CharacterDamage::CopyTransformsRecurse(engine::Transform& /*src*/, engine::Transform& /*dst*/) {
    // Copies the world pose to the dead body, child by same-named child.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::CharacterDamage>();
namespace { const engine::Registration<npc::CharacterDamage> registration; }
