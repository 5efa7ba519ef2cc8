// engine/nav/NavMeshAgent.h: an agent that walks its object over the scene's navigation mesh.
// The "nav" module (Navigation.h) moves every agent in the crowd once a frame, after the late
// updates, and writes its object's position (the mesh point plus baseOffset) and heading.
//
// Paths are found inside SetDestination: hasPath answers in the same call and pathPending is
// always false. An agent whose object is moved by other code follows: at its next step (or its
// next SetDestination) it is placed on the mesh where the object now is, as by Warp.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/nav/NavSettings.h"

namespace engine {

template <class T>
class TypeBuilder;
class Navigation;

/// How far a path reaches.
enum class NavPathStatus {
    Complete,  ///< it ends at the destination (or the mesh point nearest to it)
    Partial,   ///< the destination cannot be reached; it ends at the nearest reachable point
    Invalid,   ///< there is no path
};

/// Walks its object to a destination over the navigation mesh.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;  ///< top speed, metres per second (>= 0)
    float angularSpeed =
        120.0f;                 ///< turning speed towards the walking direction, degrees per second
    float acceleration = 8.0f;  ///< metres per second squared (> 0)
    float stoppingDistance = 0.0f;  ///< the agent arrives this far (metres) from the destination
    float radius = 0.5f;            ///< metres, for avoiding other agents
    float height = 2.0f;            ///< metres
    float baseOffset = 0.0f;        ///< height of the object above the mesh, metres
    /// Kept for content: the crowd always slows down over the last two radii of a path.
    bool autoBraking = true;
    bool updateRotation = true;  ///< turns the object (about y) to face where it walks
    /// The agent type of navigation.json whose avoidance preset the agent steers with; a name
    /// the settings do not list is an error line, and the agent steers as the default type.
    std::string agentType{kDefaultAgentType};
    static void Describe(TypeBuilder<NavMeshAgent>& t);

    /// Finds a path from where the agent stands to the mesh point nearest the target (searched
    /// within the settings' destinationExtents). True when a path exists, complete or partial;
    /// hasPath is then true at once. False (and no path) when the agent or the target is off
    /// the mesh. A stopped agent keeps still until resumed.
    bool SetDestination(Vec3 target);
    /// The end of the current path on the mesh (the last destination when there is none).
    Vec3 destination() const { return target_; }
    /// Drops the path; the agent slows to a halt.
    void ResetPath();

    /// True while the agent is held in place (it keeps its path and destination).
    bool isStopped() const { return stopped_; }
    /// Holds the agent (it slows down at its acceleration) or lets it walk on: resuming finds
    /// the path to its destination again from where it stands.
    void SetStopped(bool stopped);

    /// True while the agent has a path to walk (cleared when it arrives).
    bool hasPath() const { return hasPath_; }
    /// Always false: paths are found inside SetDestination.
    bool pathPending() const { return false; }
    /// Whether the current path reaches the destination.
    NavPathStatus pathStatus() const { return hasPath_ ? status_ : NavPathStatus::Invalid; }
    /// Metres left along the path; 0 without a path.
    float remainingDistance() const;
    /// Current velocity, metres per second (zero off the mesh).
    Vec3 velocity() const;
    /// True when the agent stands on the mesh: in the crowd, or its object is now where it
    /// could be placed on the mesh. False without a mesh, off it, or on a pruned island.
    bool isOnNavMesh() const;
    /// Moves the agent at once to the mesh point nearest a position of its feet (searched
    /// within the settings' placementExtents), clearing its path. False when there is no mesh
    /// point near it (the agent stays where it was).
    bool Warp(Vec3 position);
    /// Where the agent's feet are: its object's position less baseOffset.
    Vec3 feetPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    Navigation* navigation() const;

    int slot_ = -1;  // crowd slot, -1 when not in the crowd
    bool stopped_ = false;
    bool hasPath_ = false;
    bool truncated_ = false;  // the path was longer than a corridor holds
    NavPathStatus status_ = NavPathStatus::Invalid;
    Vec3 requested_{0.0f};                     // the last destination asked for
    bool hasRequest_ = false;                  // a destination is set (kept while stopped)
    Vec3 target_{0.0f};                        // the end of the path on the mesh
    Vec3 written_{0.0f};                       // the object position this module last wrote
    bool placed_ = false;                      // written_ is valid
    Vec3 lastTry_{0.0f};                       // object position of the last failed placement
    bool tried_ = false;                       // lastTry_ is valid
    std::array<float, 4> applied_{};           // speed, acceleration, radius, height the crowd has
    std::string appliedType_;                  // the agent type the crowd has
    std::optional<std::string> reportedType_;  // the unknown type last logged
};

}  // namespace engine
