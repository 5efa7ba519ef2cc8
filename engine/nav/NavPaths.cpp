// Paths and mesh queries: the synchronous path an agent walks, its remaining distance, and the
// module's own queries.
#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"
#include "engine/nav/NavDetail.h"
#include "engine/nav/Navigation.h"

namespace engine {

using nav::kMaxPathPolygons;
using nav::kMaxStraightPoints;
using nav::Moved;
using nav::ToVec;

// --- paths -------------------------------------------------------------------------------------

bool Navigation::NearestPoly(Vec3 point, Vec3 extents, dtPolyRef& ref, Vec3& nearest) const {
    if (!query_) return false;
    const dtQueryFilter filter;
    // Detour reports success even when the box holds no polygon and then leaves ref at 0, so the
    // status alone is not enough and the return tests ref as well.
    ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents),
                                               &filter, &ref, glm::value_ptr(nearest)))) {
        return false;
    }
    // Detour clamps the search box to the mesh's bounds, so a point far below or beside the
    // mesh still finds a polygon: keep only points inside the box.
    const Vec3 off = glm::abs(nearest - point);
    // Absorbs float rounding at the box faces: with an extent of 2, an offset of 2.00005 passes
    // and 2.001 does not.
    const float slack = 1e-4f;
    return ref != 0 && off.x <= extents.x + slack && off.y <= extents.y + slack &&
           off.z <= extents.z + slack;
}

bool Navigation::FindPath(NavMeshAgent& agent, Vec3 target) {
    // The request is noted before the checks, but each failure below goes through ClearPath, which
    // withdraws it. A request therefore outlives this call only together with a path.
    agent.requested_ = target;
    agent.hasRequest_ = true;
    if (agent.slot_ < 0 || !crowd_) {
        ClearPath(agent);
        return false;
    }
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.slot_);
    // The search starts from the polygon the crowd has the agent on, not from a fresh lookup of
    // the object's position, so the agent must already be placed.
    const dtPolyRef start = ag->corridor.getFirstPoly();
    dtPolyRef end = 0;
    Vec3 endPoint{0.0f};
    if (start == 0 || !NearestPoly(target, settings_.destinationExtents, end, endPoint)) {
        ClearPath(agent);
        return false;
    }
    const dtQueryFilter filter;
    std::array<dtPolyRef, kMaxPathPolygons> path{};
    int count = 0;
    // An unreachable goal is no failure here: Detour then returns the way to the polygon it found
    // nearest the goal and sets the partial bit.
    const dtStatus status = query_->findPath(start, end, ag->npos, glm::value_ptr(endPoint),
                                             &filter, path.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        ClearPath(agent);
        return false;
    }
    const dtPolyRef last = path[static_cast<std::size_t>(count - 1)];
    if (last != end) {
        // The path stops short (unreachable or too long): aim at its last polygon's nearest point.
        Vec3 inside = endPoint;
        if (dtStatusSucceed(query_->closestPointOnPoly(last, glm::value_ptr(endPoint),
                                                       glm::value_ptr(inside), nullptr))) {
            endPoint = inside;
        }
    }
    // The corridor needs a target that lies in its last polygon, hence the endpoint was moved
    // there first when the path stopped short.
    ag->corridor.setCorridor(glm::value_ptr(endPoint), path.data(), count);
    // The path is final: aiming the crowd at its last polygon keeps it from planning again.
    ag->targetRef = last;
    std::copy_n(glm::value_ptr(endPoint), 3, ag->targetPos);
    // Forgets any queued path request of the crowd's own, whose late result could otherwise
    // replace this corridor.
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->partial = last != end;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    // The lines above set the agent walking, so a stopped one is held again. This leaves the
    // corridor alone, and the new path and its remaining distance can still be read during the
    // hold.
    if (agent.stopped_) crowd_->requestMoveVelocity(agent.slot_, glm::value_ptr(Vec3(0.0f)));

    agent.hasPath_ = true;
    // A path cut off by the buffer is recorded here on its own, because the status below follows
    // only Detour's partial bit.
    agent.truncated_ = (status & DT_BUFFER_TOO_SMALL) != 0;
    agent.status_ = dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavPathStatus::Partial
                                                              : NavPathStatus::Complete;
    agent.target_ = endPoint;
    return true;
}

// Forgets the request as well as the path, so resuming a stopped agent will not bring the old
// destination back. target_ is left as it was, and destination() goes on answering with it.
void Navigation::ClearPath(NavMeshAgent& agent) {
    agent.hasPath_ = false;
    agent.hasRequest_ = false;
    agent.truncated_ = false;
    agent.status_ = NavPathStatus::Invalid;
    if (agent.slot_ >= 0 && crowd_) {
        crowd_->resetMoveTarget(agent.slot_);
        // Resetting the target also removed the zero velocity that holds a stopped agent, so it is
        // asked for again.
        if (agent.stopped_) crowd_->requestMoveVelocity(agent.slot_, glm::value_ptr(Vec3(0.0f)));
    }
}

float Navigation::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent.hasPath_ || agent.slot_ < 0 || !crowd_) return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.slot_);
    const dtPathCorridor& corridor = ag->corridor;
    std::array<float, kMaxStraightPoints * 3> points{};
    int count = 0;
    // Pulls the corridor's polygons into a line of corners that begins at the agent's current
    // position, so the result shrinks as it walks.
    if (dtStatusFailed(query_->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(),
                                                corridor.getPathCount(), points.data(), nullptr,
                                                nullptr, &count, kMaxStraightPoints))) {
        // Without corners, the straight distance stands in; it ignores any detour round walls.
        return glm::distance(ToVec(ag->npos), ToVec(corridor.getTarget()));
    }
    float total = 0.0f;
    for (int i = 1; i < count; ++i) {
        // Corners at (0,0,0), (3,0,0) and (3,0,4) add up to 3 + 4 = 7, where the straight line
        // would give 5.
        total += glm::distance(ToVec(&points[static_cast<std::size_t>(i - 1) * 3]),
                               ToVec(&points[static_cast<std::size_t>(i) * 3]));
    }
    return total;
}

Vec3 Navigation::Velocity(const NavMeshAgent& agent) const {
    if (agent.slot_ < 0 || !crowd_) return Vec3(0.0f);
    return ToVec(crowd_->getAgent(agent.slot_)->vel);
}

bool Navigation::WouldBeOnMesh(const NavMeshAgent& agent) const {
    if (!crowd_) return false;
    // The crowd's state counts only while the object is where this module last wrote it. Once
    // other code has moved the object, the slot describes the old place and the mesh is searched
    // at the feet.
    if (agent.slot_ >= 0 &&
        !(agent.placed_ && Moved(agent.transform().position(), agent.written_))) {
        return crowd_->getAgent(agent.slot_)->state == DT_CROWDAGENT_STATE_WALKING;
    }
    dtPolyRef ref = 0;
    Vec3 nearest{0.0f};
    return NearestPoly(agent.feetPosition(), settings_.placementExtents, ref, nearest);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) const {
    dtPolyRef ref = 0;
    Vec3 nearest{0.0f};
    if (maxDistance <= 0.0f || !NearestPoly(point, Vec3(maxDistance), ref, nearest))
        return std::nullopt;
    // The search box reaches farther at its corners than the distance allowed: with a maximum of
    // 1, an offset of (0.9, 0, 0.9) lies in the box but is about 1.27 away.
    if (glm::distance(point, nearest) > maxDistance) return std::nullopt;
    return nearest;
}

// Answers for any two points without touching an agent or the crowd. Both ends are first snapped
// to the mesh, so the corners start and end at mesh points and not at the points given.
NavPath Navigation::CalculatePath(Vec3 from, Vec3 to) const {
    NavPath result;
    dtPolyRef start = 0, end = 0;
    Vec3 startPoint{0.0f}, endPoint{0.0f};
    if (!NearestPoly(from, settings_.destinationExtents, start, startPoint) ||
        !NearestPoly(to, settings_.destinationExtents, end, endPoint)) {
        return result;
    }
    const dtQueryFilter filter;
    std::array<dtPolyRef, kMaxPathPolygons> path{};
    int count = 0;
    const dtStatus status =
        query_->findPath(start, end, glm::value_ptr(startPoint), glm::value_ptr(endPoint), &filter,
                         path.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return result;
    const dtPolyRef last = path[static_cast<std::size_t>(count - 1)];
    // As in FindPath, a path that stops short ends at the point of its last polygon nearest the
    // goal.
    if (last != end) {
        Vec3 inside = endPoint;
        if (dtStatusSucceed(query_->closestPointOnPoly(last, glm::value_ptr(endPoint),
                                                       glm::value_ptr(inside), nullptr))) {
            endPoint = inside;
        }
    }
    std::array<float, kMaxStraightPoints * 3> points{};
    int pointCount = 0;
    if (dtStatusFailed(query_->findStraightPath(
            glm::value_ptr(startPoint), glm::value_ptr(endPoint), path.data(), count, points.data(),
            nullptr, nullptr, &pointCount, kMaxStraightPoints))) {
        return result;
    }
    for (int i = 0; i < pointCount; ++i)
        result.corners.push_back(ToVec(&points[static_cast<std::size_t>(i) * 3]));
    // Comparing the last polygon too makes a path cut off by the buffer Partial, although Detour
    // sets no partial bit for it.
    result.status = (dtStatusDetail(status, DT_PARTIAL_RESULT) || last != end)
                        ? NavPathStatus::Partial
                        : NavPathStatus::Complete;
    return result;
}

}  // namespace engine
