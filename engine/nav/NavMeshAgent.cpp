/*
 * Links an agent component to its world's Navigation subsystem, which does the crowd and path work
 * on the agent's private fields. Enabling registers the agent and disabling unregisters it; the
 * other calls look the subsystem up afresh and return false, zero or nothing when there is none.
 */
#include "engine/nav/NavMeshAgent.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace engine {

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
    t.Name("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("agentType", &NavMeshAgent::agentType);
}

template const TypeInfo& TypeOf<NavMeshAgent>();
namespace {
const Registration<NavMeshAgent> agentRegistration;
}

Navigation* NavMeshAgent::navigation() const {
    return world().GetSubsystem<Navigation>();
}

Vec3 NavMeshAgent::feetPosition() const {
    return transform().position() - Vec3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::OnEnable() {
    if (Navigation* nav = navigation()) nav->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (Navigation* nav = navigation()) {
        nav->Unregister(*this);
    } else {
        hasPath_ = false;
        hasRequest_ = false;
    }
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    Navigation* nav = navigation();
    if (nav == nullptr || !isActiveAndEnabled()) return false;
    // Catches up with an object that other code has moved, so that the path starts from where it
    // now stands.
    nav->Follow(*this);
    return nav->FindPath(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (Navigation* nav = navigation()) {
        nav->ClearPath(*this);
    } else {
        hasPath_ = false;
        hasRequest_ = false;
    }
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == stopped_) return;
    stopped_ = stopped;
    Navigation* nav = navigation();
    // The flag is stored by now, so an agent outside the crowd keeps it for FindPath and ClearPath
    // to read later.
    if (nav == nullptr || slot_ < 0 || !nav->crowd_) return;
    if (stopped) {
        // A velocity request replaces the crowd's move target, which is why resuming has to search
        // again from requested_ and not just lift the hold.
        nav->crowd_->requestMoveVelocity(slot_, glm::value_ptr(Vec3(0.0f)));
    } else if (hasRequest_) {
        nav->FindPath(*this, requested_);
    } else {
        nav->crowd_->resetMoveTarget(slot_);
    }
}

float NavMeshAgent::remainingDistance() const {
    const Navigation* nav = navigation();
    return nav != nullptr ? nav->RemainingDistance(*this) : 0.0f;
}

Vec3 NavMeshAgent::velocity() const {
    const Navigation* nav = navigation();
    return nav != nullptr ? nav->Velocity(*this) : Vec3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    const Navigation* nav = navigation();
    return nav != nullptr && isActiveAndEnabled() && nav->WouldBeOnMesh(*this);
}

bool NavMeshAgent::Warp(Vec3 position) {
    Navigation* nav = navigation();
    if (nav == nullptr || !nav->crowd_ || !isActiveAndEnabled()) return false;
    dtPolyRef ref = 0;
    Vec3 nearest{0.0f};
    // The search comes before any change: when it fails, the path and the crowd slot stay as they
    // were.
    if (!nav->NearestPoly(position, nav->settings_.placementExtents, ref, nearest)) return false;
    nav->ClearPath(*this);
    // The old slot is given up before Place puts the agent at the new point.
    nav->Leave(*this);
    return nav->Place(*this, nearest);
}

}  // namespace engine
