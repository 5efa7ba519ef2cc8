// game/npc/NPCRegistry.h: the list of a level's live NPCs on "NPC Manager": whom an idle NPC
// should fight (by faction and the player's posture), and the player's move orders to allies.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine { template <class T> class TypeBuilder; }
namespace player { class FPSRigidBodyWalker; }

namespace npc {

class AI;

class NPCRegistry : public engine::Behaviour {
public:
    /// Comes alive before the NPCs of its scene, which join it when they come alive.
    static constexpr int kExecutionOrder = -50;

    /// Every live registered NPC.
    std::vector<engine::Ref<AI>> Npcs;
    /// The player object, from the main camera's CameraControl.
    engine::Ref<engine::GameObject> playerObj;
    /// The player's transform.
    engine::Ref<engine::Transform> playerTransform;
    /// The player's movement component (crouched and prone flags).
    engine::Ref<player::FPSRigidBodyWalker> FPSWalker;
    /// Distance (m) to the nearest candidate of the last search.
    float nearestNpcDist = 0.0f;
    /// Distance (m) to the NPC being tested in the last search.
    float NpcDist = 0.0f;
    /// Distance (m) from the asking NPC to the player in the last search.
    float playerDist = 0.0f;
    /// Distance (m) within which the player was noticed in the last search.
    float playerDistMod = 0.0f;

    /// Finds the player object, its movement component and its transform.
    void Start() override;

    /// Adds an NPC to the list (once).
    void RegisterNPC(AI* NpcAI);
    /// Takes an NPC out of the list (and every entry whose NPC is gone).
    void UnregisterNPC(AI* NpcAI);
    /// Chooses a target for an idle NPC within `distance` m of `myPos` and writes it into its AI.
    void FindClosestTarget(engine::GameObject* NPC, AI* NpcAIcomponent, engine::Vec3 myPos,
                           float distance, int myFaction);
    /// Orders the allies that follow the player to run to a position (m).
    void MoveFolowingNpcs(engine::Vec3 position);

    /// Whether an NPC of faction `myFaction` picks one of `otherFaction` in the search:
    /// 1 picks 2 and 3, 2 picks 1 and 3, 3 picks everyone but 3, other factions nobody.
    static bool Targets(int myFaction, int otherFaction);

    static void Describe(engine::TypeBuilder<NPCRegistry>& t);

private:
    // Takes the player's references from the scene's player.
    void FindPlayer();
    // Drops the entries whose NPC was destroyed without leaving the list.
    void PruneDestroyed();
};

}  // namespace npc
