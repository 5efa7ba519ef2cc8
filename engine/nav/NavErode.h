// engine/nav/NavErode.h: keeps the walkable area an agent's radius away from walls and ledges,
// measured in true distance.
//
// Recast's own erosion measures the distance with a chamfer (2 per straight step, 3 per diagonal
// one), which comes up to a third short round convex corners: paths then graze pillars and door
// posts. This erosion removes every walkable span whose cell lies nearer than the radius to a
// blocked cell (a wall, a drop, a step too high), square to square, so that the union of the
// kept cells (which the contours trace) is at least the radius from every blocked cell.
#pragma once

struct rcCompactHeightfield;

namespace engine::nav {

/// Marks as unwalkable every walkable span of the field closer than `radiusCells` cells (>= 0)
/// to a cell its agents cannot enter.
void ErodeByRadius(rcCompactHeightfield& field, float radiusCells);

}  // namespace engine::nav
