// The crowd's members: agents joining, leaving and following their objects, and the step that
// moves them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavDetail.h"
#include "engine/nav/Navigation.h"

namespace engine {

using nav::kArrivalDistance;
using nav::kTurnSpeed;
using nav::Moved;
using nav::ParamsOf;
using nav::ToVec;

namespace {

// The agent settings the crowd is given, kept to notice changes.
std::array<float, 4> CrowdSettings(const NavMeshAgent& agent) {
    return {agent.speed, agent.acceleration, agent.radius, agent.height};
}

}  // namespace

// --- agents joining and leaving ---------------------------------------------------------------

Navigation::Record* Navigation::Find(const NavMeshAgent& agent) {
    // Records are matched by the agent's address. The returned pointer lasts only until records_
    // next changes.
    for (Record& r : records_) {
        if (r.agent.get() == &agent) return &r;
    }
    return nullptr;
}

void Navigation::Register(NavMeshAgent& agent) {
    // Registering twice adds no second record. Without a crowd the agent is only noted, and Follow
    // joins it once there is one.
    if (Find(agent) == nullptr) records_.push_back({agent, -1});
    if (crowd_) Join(agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
    // Leaves the crowd while the record still exists, then forgets path and request, so an agent
    // registered again does not resume its old walk. Clearing tried_ lets it be placed at once.
    Leave(agent);
    std::erase_if(records_, [&](const Record& r) { return r.agent.get() == &agent; });
    agent.hasPath_ = false;
    agent.hasRequest_ = false;
    agent.status_ = NavPathStatus::Invalid;
    agent.tried_ = false;
}

bool Navigation::Join(NavMeshAgent& agent) {
    if (agent.slot_ >= 0) return true;
    if (!crowd_) return false;
    dtPolyRef ref = 0;
    Vec3 nearest{0.0f};
    if (!NearestPoly(agent.feetPosition(), settings_.placementExtents, ref, nearest)) {
        // Remembers where placing failed, so that Follow does not repeat the search each step
        // while the object stays there.
        agent.tried_ = true;
        agent.lastTry_ = agent.transform().position();
        return false;
    }
    return Place(agent, nearest);
}

// Puts the agent into a crowd slot at a point on the mesh, growing the crowd once if it is full.
// The slot is stored in both agent and record, and Leave must clear both.
bool Navigation::Place(NavMeshAgent& agent, Vec3 feet) {
    Record* record = Find(agent);
    if (record == nullptr) {
        records_.push_back({agent, -1});
        record = &records_.back();
    }
    const dtCrowdAgentParams params = ParamsOf(agent, AvoidanceOf(agent));
    int slot = crowd_->addAgent(glm::value_ptr(feet), &params);
    if (slot < 0) {
        // The crowd is full: dtCrowd::getAgentCount() is its capacity, so count ourselves.
        if (!Grow()) return false;
        // Looked up again rather than carrying the pointer across Grow.
        record = Find(agent);
        slot = crowd_->addAgent(glm::value_ptr(feet), &params);
        if (slot < 0) return false;
    }
    // Detour hands out a slot even when it finds no polygon under the point, so the slot has to be
    // given back here.
    if (crowd_->getAgent(slot)->state != DT_CROWDAGENT_STATE_WALKING) {
        crowd_->removeAgent(slot);
        agent.tried_ = true;
        agent.lastTry_ = agent.transform().position();
        return false;
    }
    agent.slot_ = slot;
    record->slot = slot;
    agent.tried_ = false;
    agent.applied_ = CrowdSettings(agent);
    agent.appliedType_ = agent.agentType;
    // A fresh slot knows nothing of an earlier stop; a zero velocity request makes the agent stand
    // still again.
    if (agent.stopped_) crowd_->requestMoveVelocity(slot, glm::value_ptr(Vec3(0.0f)));
    // With a zero step this snaps the object to the mesh without turning it, and records written_
    // so that Follow does not take the snap for an outside move.
    WriteObject(agent, 0.0f);
    return true;
}

// Leaves the path and request flags alone, because Follow leaves and places again within one call
// and then plans the same request anew.
void Navigation::Leave(NavMeshAgent& agent) {
    if (agent.slot_ >= 0 && crowd_) crowd_->removeAgent(agent.slot_);
    if (Record* r = Find(agent)) r->slot = -1;
    agent.slot_ = -1;
    agent.placed_ = false;
}

void Navigation::Follow(NavMeshAgent& agent) {
    if (!crowd_) return;
    const Vec3 now = agent.transform().position();
    if (agent.slot_ >= 0) {
        // written_ is the position WriteObject last left, so a difference means something else
        // moved the object.
        if (!agent.placed_ || !Moved(now, agent.written_)) return;
        // Other code moved the object: stand where it now is and walk on from there.
        dtPolyRef ref = 0;
        Vec3 nearest{0.0f};
        const bool found =
            NearestPoly(agent.feetPosition(), settings_.placementExtents, ref, nearest);
        Leave(agent);
        if (!found || !Place(agent, nearest)) {
            // hasRequest_ stays set: once the object moves to where it can be placed, the last
            // line plans the path again.
            agent.hasPath_ = false;
            agent.tried_ = true;
            agent.lastTry_ = now;
            return;
        }
    } else if (!agent.tried_ || Moved(now, agent.lastTry_)) {
        if (!Join(agent)) return;
    } else {
        return;
    }
    // The new slot has no target, so the request must be made again after each placement.
    if (agent.hasRequest_) FindPath(agent, agent.requested_);
}

// Needs a crowd and a valid slot. Clearing the actual velocity as well as the desired ones stops
// the agent at once, where the crowd would brake it at its acceleration limit.
void Navigation::Halt(NavMeshAgent& agent) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.slot_);
    std::fill_n(ag->vel, 3, 0.0f);
    std::fill_n(ag->nvel, 3, 0.0f);
    std::fill_n(ag->dvel, 3, 0.0f);
}

void Navigation::Arrive(NavMeshAgent& agent) {
    if (agent.truncated_) {
        // Only the first stretch of a long path fitted: plan the rest from here.
        FindPath(agent, agent.requested_);
        return;
    }
    ClearPath(agent);
    Halt(agent);
}

// --- the crowd step ------------------------------------------------------------------------------

NavAvoidance Navigation::AvoidanceOf(NavMeshAgent& agent) {
    const auto& types = settings_.agentTypes;
    if (const auto type = types.find(agent.agentType); type != types.end()) {
        // Forgetting the reported name means that a later return to an unknown type is logged
        // again.
        agent.reportedType_.reset();
        return type->second.avoidance;
    }
    if (agent.reportedType_ != agent.agentType) {
        // Once per name an agent takes, not once per placement.
        agent.reportedType_ = agent.agentType;
        std::vector<std::string_view> known;
        for (const auto& entry : types) known.emplace_back(entry.first);
        Log::Errorf(
            "navigation: the agent of \"{}\" names the agent type \"{}\", which navigation.json "
            "does not list (known: {}); it steers as the type \"{}\"",
            agent.gameObject().name(), agent.agentType, fmt::join(known, ", "), kDefaultAgentType);
    }
    const auto fallback = types.find(kDefaultAgentType);
    return fallback != types.end() ? fallback->second.avoidance : NavAgentType{}.avoidance;
}

void Navigation::SyncParameters(NavMeshAgent& agent) {
    const std::array<float, 4> now = CrowdSettings(agent);
    // Compared exactly, so any edit counts, while unchanged agents skip both the type lookup and
    // the crowd call.
    if (now == agent.applied_ && agent.agentType == agent.appliedType_) return;
    const dtCrowdAgentParams params = ParamsOf(agent, AvoidanceOf(agent));
    crowd_->updateAgentParameters(agent.slot_, &params);
    agent.applied_ = now;
    agent.appliedType_ = agent.agentType;
}

void Navigation::WriteObject(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.slot_);
    Transform& t = agent.transform();
    const Vec3 position = ToVec(ag->npos) + Vec3(0.0f, agent.baseOffset, 0.0f);
    agent.placed_ = true;
    const float vx = ag->vel[0], vz = ag->vel[2];
    // Compares squares: below 0.1 m/s, or 0.01 squared, the direction is too unsteady to turn by.
    if (dt <= 0.0f || !agent.updateRotation || vx * vx + vz * vz < kTurnSpeed * kTurnSpeed) {
        t.SetPosition(position);
    } else {
        // Heading about y: 0 faces +z, 90 faces +x. Position and heading are written together:
        // each write walks the whole figure under the object to mark it moved.
        const Vec3 forward = t.forward();
        const float current = glm::degrees(std::atan2(forward.x, forward.z));
        const float wanted = glm::degrees(std::atan2(vx, vz));
        // A negative angularSpeed becomes zero, since clamp needs its lower bound not to exceed
        // the upper.
        const float turn = std::max(agent.angularSpeed, 0.0f) * dt;
        // remainder picks the short way round: from 170 to -170 the difference of -340 becomes 20.
        // At 120 degrees per second and a step of 1/60 s, the turn is then cut to 2, giving 172.
        const float delta = std::clamp(std::remainder(wanted - current, 360.0f), -turn, turn);
        const Quat heading = glm::angleAxis(glm::radians(current + delta), Vec3(0.0f, 1.0f, 0.0f));
        t.SetPositionAndRotation(position, heading);
    }
    // Read back from the transform, because Follow compares it with what position() returns later.
    agent.written_ = t.position();
}

// Drops dead records, brings agents in line with their objects and settings, advances the crowd,
// then handles arrivals and writes positions back. Outside moves must be taken in before the
// update, or WriteObject would overwrite them.
void Navigation::Step(float dt) {
    if (!crowd_) return;
    std::erase_if(records_, [&](const Record& r) {
        if (r.agent) return false;
        // The agent is gone, so only the record's copy of the slot can free its place in the
        // crowd.
        if (r.slot >= 0) crowd_->removeAgent(r.slot);  // destroyed without being disabled
        return true;
    });
    bool anyInCrowd = false;
    // Goes by index because Follow can reach Place, which may append to records_.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        NavMeshAgent& agent = *records_[i].agent;
        Follow(agent);
        if (agent.slot_ < 0) continue;
        SyncParameters(agent);
        anyInCrowd = true;
    }
    // An empty crowd has nothing to move: levels without agents pay nothing for it.
    if (dt <= 0.0f || !anyInCrowd) return;
    crowd_->update(dt, nullptr);
    ++crowdUpdates_;
    for (Record& r : records_) {
        NavMeshAgent& agent = *r.agent;
        if (agent.slot_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(agent.slot_);
        // Waits until the crowd has accepted the target; before that its corners say nothing about
        // this path.
        if (agent.hasPath_ && !agent.stopped_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            // Distance through the corners the crowd steers by: exact when they reach the end,
            // otherwise a lower bound that rules out most steps without walking the path.
            const float threshold = std::max(agent.stoppingDistance, kArrivalDistance);
            float left = glm::distance(ToVec(ag->npos), ToVec(ag->targetPos));
            bool exact = true;
            if (ag->ncorners > 0) {
                left = glm::distance(ToVec(ag->npos), ToVec(ag->cornerVerts));
                for (int c = 1; c < ag->ncorners; ++c) {
                    left += glm::distance(ToVec(&ag->cornerVerts[(c - 1) * 3]),
                                          ToVec(&ag->cornerVerts[c * 3]));
                }
                // Without this flag the path goes on beyond the last corner, so left is too short.
                exact = (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
            }
            // With corners adding up to 5 m and a threshold of 0.5 m, nothing more is computed. At
            // 0.4 m without the end in view, RemainingDistance decides.
            if (left <= threshold && (exact || RemainingDistance(agent) <= threshold))
                Arrive(agent);
        }
        // Runs after Arrive, so a halted agent has no velocity left and keeps its heading.
        WriteObject(agent, dt);
    }
}

}  // namespace engine
