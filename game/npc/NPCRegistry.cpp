/*
 * Keeps a duplicate-free list of NPC handles and uses it to give one asking NPC its target, or to
 * send following allies to a position. A search measures the player and every listed NPC from the
 * asker's position, then writes the choice straight into the asker's AI; nothing is returned. The
 * distances live in members, so they hold the values of the latest search only. Entries are
 * handles that can go empty when an NPC is destroyed, so the list is pruned before it is searched
 * or extended.
 */
#include "game/npc/NPCRegistry.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"

namespace npc {

void NPCRegistry::Describe(engine::TypeBuilder<NPCRegistry>& t) {
    t.Name("NPCRegistry")
        .State("Npcs", &NPCRegistry::Npcs)
        .State("playerObj", &NPCRegistry::playerObj)
        .State("playerTransform", &NPCRegistry::playerTransform)
        .State("FPSWalker", &NPCRegistry::FPSWalker)
        .State("nearestNpcDist", &NPCRegistry::nearestNpcDist)
        .State("NpcDist", &NPCRegistry::NpcDist)
        .State("playerDist", &NPCRegistry::playerDist)
        .State("playerDistMod", &NPCRegistry::playerDistMod)
        .Op("MoveFolowingNpcs", &NPCRegistry::MoveFolowingNpcs);
}

// The relation is not symmetric: faction 3 picks faction 0, for instance, but 0 falls to the
// default and never picks back.
bool NPCRegistry::Targets(int myFaction, int otherFaction) {
    switch (myFaction) {
    case 1: return otherFaction == 2 || otherFaction == 3;
    case 2: return otherFaction == 1 || otherFaction == 3;
    case 3: return otherFaction != 3;
    default: return false;  // scripted factions pick nobody
    }
}

void NPCRegistry::Start() { FindPlayer(); }

void NPCRegistry::FindPlayer() {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    playerObj = parts.playerObj;
    // Without a player the transform handle is emptied too, so no stale handle survives a failed
    // lookup.
    playerTransform = parts.playerObj ? engine::Ref<engine::Transform>(&parts.playerObj->transform())
                                      : engine::Ref<engine::Transform>();
    FPSWalker = parts.walker;
}

void NPCRegistry::RegisterNPC(AI* NpcAI) {
    if (NpcAI == nullptr) return;
    // Pruning before the search for a duplicate means the new handle is compared with live entries
    // only.
    PruneDestroyed();
    const engine::Ref<AI> entry{NpcAI};
    if (std::find(Npcs.begin(), Npcs.end(), entry) == Npcs.end()) Npcs.push_back(entry);
}

// A null argument removes only the entries that have already gone empty.
void NPCRegistry::UnregisterNPC(AI* NpcAI) {
    const engine::Ref<AI> entry{NpcAI};
    std::erase_if(Npcs, [&](const engine::Ref<AI>& ai) { return !ai || ai == entry; });
}

void NPCRegistry::PruneDestroyed() {
    std::erase_if(Npcs, [](const engine::Ref<AI>& ai) { return !ai; });
}

// Writes a target only when one is found: with no candidate and no noticed player, the AI's
// earlier target fields stay as they were.
void NPCRegistry::FindClosestTarget(engine::GameObject* NPC, AI* NpcAIcomponent, engine::Vec3 myPos,
                                    float distance, int myFaction) {
    if (NpcAIcomponent == nullptr) return;
    // The lookup is repeated on each search until a player exists, which covers a player that
    // appears after Start or is replaced.
    if (!playerObj) FindPlayer();
    PruneDestroyed();
    // Starting at the full range lets the player be compared with this value even when no NPC
    // qualifies.
    nearestNpcDist = distance;
    const bool hasPlayer = static_cast<bool>(playerTransform);
    playerDist = hasPlayer ? engine::math::Distance(myPos, playerTransform->position()) : 0.0f;

    // Crouching and lying down shorten the distance at which the player is noticed, unless
    // the NPC has already heard the player.
    playerDistMod = distance;
    // With distance 40 and sneakRangeMod 0.5, a crouching player is noticed within 20 m and a
    // prone one within 40 × 0.75 × 0.5 = 15 m. Crouching wins if both flags are set.
    if (!NpcAIcomponent->heardPlayer && FPSWalker) {
        if (FPSWalker->crouched) {
            playerDistMod = distance * NpcAIcomponent->sneakRangeMod;
        } else if (FPSWalker->prone) {
            playerDistMod = distance * 0.75f * NpcAIcomponent->sneakRangeMod;
        }
    }

    // Every registered NPC in list order; the last candidate found is the nearest.
    AI* candidate = nullptr;
    for (const engine::Ref<AI>& entry : Npcs) {
        AI* other = entry.get();
        if (other == nullptr || other == NpcAIcomponent) continue;
        if (NPC != nullptr && &other->gameObject() == NPC) continue;
        NpcDist = engine::math::Distance(myPos, other->transform().position());
        // Both comparisons are strict, so an NPC exactly at the range limit is left out and the
        // earlier of two equally near ones is kept.
        if (NpcDist < distance && NpcDist < nearestNpcDist && Targets(myFaction, other->factionNum)) {
            candidate = other;
            nearestNpcDist = NpcDist;
        }
    }

    // Faction 1 never notices the player here. For the others the player must be nearer than the
    // best NPC: at range 40, a standing player at 18 m loses to an enemy at 15 m.
    const bool noticesPlayer = myFaction != 1 && playerDist < playerDistMod && playerDist < nearestNpcDist;
    // huntPlayer overrides range, posture, faction and any nearer NPC, but still needs a player in
    // the scene.
    if (hasPlayer && (noticesPlayer || NpcAIcomponent->huntPlayer)) {
        NpcAIcomponent->TargetThePlayer();
        // Clears the NPC opponent, so the AI does not hold the player and an earlier NPC as
        // targets at once.
        NpcAIcomponent->TargetAIComponent = {};
    } else if (candidate != nullptr) {
        NpcAIcomponent->TargetAIComponent = engine::Ref<AI>(candidate);
        NpcAIcomponent->targetEyeHeight = candidate->eyeHeight;
        engine::Transform& to = candidate->transform();
        NpcAIcomponent->target = engine::Ref<engine::Transform>(&to);
        // The eye point is measured along the target's own up axis, so it follows a tilted body.
        NpcAIcomponent->lastVisibleTargetPosition = to.position() + to.up() * candidate->eyeHeight;
    }
}

void NPCRegistry::MoveFolowingNpcs(engine::Vec3 position) {
    PruneDestroyed();
    bool answered = false;
    // A copy: an ordered move never changes the list, but a reply could end in a death.
    const std::vector<engine::Ref<AI>> npcs = Npcs;
    for (const engine::Ref<AI>& entry : npcs) {
        AI* ai = entry.get();
        if (ai == nullptr || ai->factionNum != 1) continue;
        // followPlayer is cleared below, so an ally that has already been sent off is reached by a
        // later order only through orderedMove.
        if (!ai->followPlayer && !ai->orderedMove) continue;
        ai->GoToPosition(position, true);
        ai->followPlayer = false;
        // One ally speaks for the group. An ally without either sound leaves the flag unset, so
        // the next one in the list can answer.
        if (!answered && (ai->moveToFx1 != nullptr || ai->moveToFx2 != nullptr)) {
            // Heard without distance attenuation: the player gave the order over the radio.
            ai->PlayReply(ai->moveToFx1, ai->moveToFx2, 0.0f);
            answered = true;
        }
    }
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCRegistry>();
namespace { const engine::Registration<npc::NPCRegistry> registration; }
