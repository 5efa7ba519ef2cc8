#include "game/npc/NPCRegistry.h"

#include "engine/core/TypeBuilder.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace npc {

void NPCRegistry::Describe(engine::TypeBuilder<NPCRegistry>& t) {
    t.Name("NPCRegistry")
        .Unbuilt("Start")
        .Unbuilt("UnregisterNPC")
        .Unbuilt("FindClosestTarget")
        .State("Npcs", &NPCRegistry::Npcs)
        .State("playerObj", &NPCRegistry::playerObj)
        .State("playerTransform", &NPCRegistry::playerTransform)
        .State("FPSWalker", &NPCRegistry::FPSWalker)
        .State("nearestNpcDist", &NPCRegistry::nearestNpcDist)
        .State("NpcDist", &NPCRegistry::NpcDist)
        .State("playerDist", &NPCRegistry::playerDist)
        .State("playerDistMod", &NPCRegistry::playerDistMod)
        .Op("MoveFolowingNpcs", &NPCRegistry::MoveFolowingNpcs).Unbuilt();
}

void NPCRegistry::Start() {
    // Finds the player object, its movement component and its transform.
}

void NPCRegistry::UnregisterNPC(AI* /*NpcAI*/) {
    // Removes the NPC's entries from the list.
}

void NPCRegistry::FindClosestTarget(engine::GameObject* /*NPC*/, AI* /*NpcAIcomponent*/,
                                    engine::Vec3 /*myPos*/, float /*distance*/, int /*myFaction*/) {
    // Picks the nearest NPC the faction rules allow, or the player when nearer and noticed
    // (or always for a hunter), and writes it as the asking NPC's target.
}

void NPCRegistry::MoveFolowingNpcs(engine::Vec3 /*position*/) {
    // Sends every following ally running there; the first one with a reply answers.
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::NPCRegistry>();
namespace { const engine::Registration<npc::NPCRegistry> registration; }
