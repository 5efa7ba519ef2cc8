// app/bot/BotWalker.h: how the bot gets about: paths on the navigation mesh to a point (asked
// again now and then, as the point or the bot moves), the places it has been (a grid of 4 m
// cells), places it has not been to explore next, and noticing when it walks into something and
// does not move.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Random;
}

namespace bot {

/// Paths, places visited and getting stuck.
class BotWalker {
public:
    /// Side of a cell of the visited grid, metres.
    static constexpr float kCell = 4.0f;

    /// The horizontal direction to walk from `feet` toward `goal` along the mesh (zero when
    /// there, or when no path leads there). Notes the cell of `feet` as visited.
    engine::Vec3 Toward(engine::Vec3 feet, engine::Vec3 goal, double now);
    /// Whether the last path asked for reaches its goal.
    bool reachable() const { return reachable_; }
    /// True when the bot wanted to walk and has not moved half a metre for more than a second.
    bool stuck() const { return stuck_; }
    /// Notes the bot's position at run time `now` and whether it means to walk.
    void Moved(engine::Vec3 feet, bool walking, double now);

    /// A walkable point a few metres to some tens of metres away, in the least visited place of
    /// a few drawn at random; none when the mesh offers nothing.
    std::optional<engine::Vec3> Unvisited(engine::Vec3 feet, engine::Random& random) const;
    /// The goal being explored toward, if any.
    std::optional<engine::Vec3>& exploring() { return exploring_; }

private:
    int Visits(engine::Vec3 point) const;

    std::map<std::pair<int, int>, int> visited_;
    std::vector<engine::Vec3> corners_;
    engine::Vec3 pathGoal_{0.0f};
    double pathAt_ = -100.0;
    bool reachable_ = false;
    engine::Vec3 anchor_{0.0f};   // where it stood when it last moved on
    double anchorAt_ = 0.0;
    bool stuck_ = false;
    std::optional<engine::Vec3> exploring_;
};

}  // namespace bot
