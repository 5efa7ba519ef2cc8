// engine/nav/NavSettings.h: how the navigation mesh is baked and how agents find it, from
// content/navigation.json. Every key is optional; a missing file keeps the defaults.
//
//   {"agentRadius": 0.5, "agentHeight": 2.0, "agentMaxClimb": 0.4, "agentMaxSlope": 45,
//    "cellSize": 0.25, "cellHeight": 0.05, "minRegionArea": 0.5, "maxAgents": 128,
//    "placementExtents": [1, 2, 1], "destinationExtents": [3, 4, 3],
//    "agentTypes": {"Default": {"avoidance": "full"}, "Zombie": {"avoidance": "low"}}}
//
// Agent types name how well agents of a kind steer round each other: each agent names its type
// (NavMeshAgent::agentType, "Default" unless set). The avoidance presets, cheapest first:
//   "none"    no avoidance: agents only keep apart (separation) and push out of each other;
//   "low"     a coarse search of velocities (5 directions, 2 rings, 1 refinement);
//   "medium"  5 directions, 2 rings, 2 refinements;
//   "high"    7 directions, 2 rings, 3 refinements;
//   "full"    7 directions, 2 rings, 5 refinements: DetourCrowd's own, the finest.
// A file's types are added to (or replace) the built-in "Default" type, which is "full".
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Types.h"

namespace engine {

/// How hard a crowd agent searches for a velocity that avoids the others (cheapest first; the
/// header comment gives what each does).
enum class NavAvoidance { None, Low, Medium, High, Full };

/// The names of the avoidance presets in navigation.json, in enum order.
inline constexpr std::array<std::string_view, 5> kNavAvoidanceNames = {"none", "low", "medium",
                                                                       "high", "full"};

/// What agents of one type share.
struct NavAgentType {
    NavAvoidance avoidance = NavAvoidance::Full;  ///< obstacle-avoidance preset
    friend bool operator==(const NavAgentType&, const NavAgentType&) = default;
};

/// The type an agent has unless it names another, and the one it falls back to when it names
/// a type the settings do not list.
inline constexpr std::string_view kDefaultAgentType = "Default";

/// The bake and query settings of the navigation module.
struct NavSettings {
    float agentRadius = 0.5f;     ///< metres kept clear of walls and ledges (> 0)
    float agentHeight = 2.0f;     ///< metres of head room a walkable surface needs (> 0)
    float agentMaxClimb = 0.4f;   ///< highest step an agent walks up, metres (>= 0)
    float agentMaxSlope = 45.0f;  ///< steepest walkable surface, degrees (0..90)
    float cellSize = 0.25f;       ///< largest horizontal voxel size of the bake, metres (> 0)
    float cellHeight = 0.05f;     ///< vertical voxel size of the bake, metres (> 0)
    float minRegionArea = 0.5f;   ///< smaller isolated walkable patches are dropped, m² (>= 0)
    float maxEdgeLength = 12.0f;  ///< longest polygon edge along walls, metres (>= 0, 0: no limit)
    int maxAgents = 128;        ///< crowd slots at first; the crowd grows when they run out (>= 1)
    int maxSearchNodes = 4096;  ///< path search node budget of one SetDestination (>= 64)
    /// Half sizes, metres, of the box around an agent's feet searched for the mesh when it joins
    /// or warps (x, y up, z).
    Vec3 placementExtents{1.0f, 2.0f, 1.0f};
    /// Half sizes, metres, of the box around a destination searched for the nearest mesh point.
    Vec3 destinationExtents{3.0f, 4.0f, 3.0f};
    /// Agent types by name (always holds kDefaultAgentType).
    std::map<std::string, NavAgentType, std::less<>> agentTypes{
        {std::string(kDefaultAgentType), NavAgentType{}}};

    /// The cell size a bake uses: the largest at most cellSize that divides agentRadius into
    /// whole cells, so that walls are kept exactly the radius away, metres.
    float bakeCellSize() const;

    /// Reads a navigation.json document over the defaults; the error text when it is malformed
    /// (unknown key, wrong type, value out of range).
    static std::optional<std::string> Parse(const nlohmann::json& document, NavSettings& out);
    /// Reads navigation.json from a file; a missing file gives the defaults and is not an error.
    static std::optional<std::string> LoadFile(const std::filesystem::path& file, NavSettings& out);

    friend bool operator==(const NavSettings&, const NavSettings&) = default;
};

}  // namespace engine
