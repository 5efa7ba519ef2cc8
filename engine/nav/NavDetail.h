// engine/nav/NavDetail.h: small pieces the navigation module's sources share (not for game
// code).
#pragma once

#include <algorithm>

#include <DetourCrowd.h>

#include "engine/math/Types.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine::nav {

inline constexpr int kMaxPathPolygons = 256;  // what a crowd corridor holds
inline constexpr int kMaxStraightPoints = 256;
inline constexpr float kArrivalDistance = 0.05f;  // metres: nearer than this counts as there
inline constexpr float kFollowTolerance = 1e-4f;  // metres an object may drift before it "moved"
inline constexpr float kTurnSpeed = 0.1f;         // metres per second below which the heading stays
inline constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                              DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                              DT_CROWD_SEPARATION;

/// A Detour point as a vector.
inline Vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

/// True when two object positions differ by more than the follow tolerance.
inline bool Moved(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) > kFollowTolerance * kFollowTolerance;
}

/// The crowd's obstacle-avoidance slot of a preset (None uses no slot: the flag is off).
inline int AvoidanceSlot(NavAvoidance avoidance) {
    return std::max(static_cast<int>(avoidance) - 1, 0);
}

/// The crowd settings of an agent that steers with the avoidance preset.
inline dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, NavAvoidance avoidance) {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(agent.speed, 0.0f);
    // Neighbours and walls are looked for within twelve radii. The crowd also pushes apart
    // neighbours nearer than this range, so it sets how far a pack of NPCs spreads while it
    // hunts: a shorter range is cheaper but packs them tighter and changes every pursuit.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = kUpdateFlags;
    if (avoidance == NavAvoidance::None)
        p.updateFlags = static_cast<unsigned char>(p.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE);
    p.obstacleAvoidanceType = static_cast<unsigned char>(AvoidanceSlot(avoidance));
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

}  // namespace engine::nav
