#include "app/bot/BotWalker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/nav/Navigation.h"

namespace bot {
namespace {

// A path is asked for again after this long, seconds, or when its goal moved this far, metres.
constexpr double kReplanSeconds = 1.0;
constexpr float kGoalMoved = 1.0f;
// A corner closer than this (metres, horizontally) counts as passed.
constexpr float kCornerReached = 0.5f;
// Not moving this far (metres) in this long (seconds) while walking is being stuck.
constexpr float kMovedOn = 0.5f;
constexpr double kStuckSeconds = 1.2;
// Exploration goals: this many drawn, this far away (metres).
constexpr int kCandidates = 8;
constexpr float kNearest = 6.0f;
constexpr float kFarthest = 30.0f;

float Flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::pair<int, int> CellOf(engine::Vec3 p) {
    return {static_cast<int>(std::floor(p.x / BotWalker::kCell)), static_cast<int>(std::floor(p.z / BotWalker::kCell))};
}

}  // namespace

int BotWalker::Visits(engine::Vec3 point) const {
    const auto it = visited_.find(CellOf(point));
    return it == visited_.end() ? 0 : it->second;
}

engine::Vec3 BotWalker::Toward(engine::Vec3 feet, engine::Vec3 goal, double now) {
    const engine::Navigation* nav = engine::Navigation::Current();
    if (now - pathAt_ >= kReplanSeconds || engine::math::Distance(goal, pathGoal_) > kGoalMoved) {
        pathAt_ = now;
        pathGoal_ = goal;
        corners_.clear();
        reachable_ = false;
        if (nav != nullptr && nav->hasMesh()) {
            const engine::NavPath path = nav->CalculatePath(feet, goal);
            reachable_ = path.status == engine::NavPathStatus::Complete;
            corners_ = path.corners;
        }
        if (corners_.empty()) corners_.push_back(goal);  // no mesh: straight at it
    }
    while (!corners_.empty() && Flat(corners_.front(), feet) < kCornerReached) corners_.erase(corners_.begin());
    if (corners_.empty()) return engine::Vec3(0.0f);
    engine::Vec3 direction = corners_.front() - feet;
    direction.y = 0.0f;
    return engine::math::Normalized(direction);
}

void BotWalker::Moved(engine::Vec3 feet, bool walking, double now) {
    ++visited_[CellOf(feet)];
    if (!walking || Flat(feet, anchor_) > kMovedOn) {
        anchor_ = feet;
        anchorAt_ = now;
        stuck_ = false;
        return;
    }
    stuck_ = now - anchorAt_ > kStuckSeconds;
    if (stuck_) {
        anchor_ = feet;  // a new try from here
        anchorAt_ = now;
        pathAt_ = -100.0;
    }
}

std::optional<engine::Vec3> BotWalker::Unvisited(engine::Vec3 feet, engine::Random& random) const {
    const engine::Navigation* nav = engine::Navigation::Current();
    std::optional<engine::Vec3> best;
    int bestVisits = 0;
    for (int i = 0; i < kCandidates; ++i) {
        const float angle = random.Range(0.0f, 6.2831853f);
        const float distance = random.Range(kNearest, kFarthest);
        engine::Vec3 point = feet + engine::Vec3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
        if (nav != nullptr && nav->hasMesh()) {
            const auto onMesh = nav->SamplePosition(point, 4.0f);
            if (!onMesh) continue;
            point = *onMesh;
            if (nav->CalculatePath(feet, point).status != engine::NavPathStatus::Complete) continue;
        }
        const int visits = Visits(point);
        if (!best || visits < bestVisits) {
            best = point;
            bestVisits = visits;
        }
    }
    return best;
}

}  // namespace bot
