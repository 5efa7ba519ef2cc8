// engine/physics/Reports.h: what the physics module keeps between steps to report trigger and
// collision enters, stays and exits (internal to the module). Every list lives as long as the
// module and keeps its capacity, so a step with nothing new to report allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"

namespace engine::physics_detail {

struct ColliderRecord;

/// Two colliders by their record sequences, lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// A trigger overlap found at a step.
struct TriggerPair {
    PairKey key;
    Ref<Collider> a;               // lower sequence
    Ref<Collider> b;
    bool live = true;              // false once a side left (its exit was reported then)
    bool stays = false;            // it was live at the step before
    std::uint64_t leaving = 0;     // the departure that ended it, if any
};

/// A contact between two solid colliders found at a step.
struct ContactPair {
    PairKey key;
    Ref<Collider> a;               // lower sequence
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;          // the sides' bodies, or null
    Ref<Rigidbody> bodyB;
    Vec3 velocityA{0.0f};          // side a's body velocity before the step
    Vec3 velocityB{0.0f};
    std::size_t firstPoint = 0;    // its points in the step's point list
    std::size_t pointCount = 0;
    bool live = true;
    bool stays = false;
    std::uint64_t leaving = 0;
};

/// One touching point of a step, as side a of its pair receives it.
struct KeyedPoint {
    PairKey key;
    std::size_t order = 0;         // Bullet's order, kept within a pair
    const ColliderRecord* a = nullptr;
    const ColliderRecord* b = nullptr;
    ContactPoint point;
};

/// The pairs touching at one step, each list sorted by pair key.
struct StepPairs {
    std::vector<TriggerPair> triggers;
    std::vector<ContactPair> contacts;
    std::vector<KeyedPoint> points;  // by pair key, then in Bullet's order
};

/// What one report hands to the components: reused, one per level of reports sent from inside
/// reports (a component that disables a collider while it hears about another).
struct Delivery {
    Collision collision;
    std::vector<Ref<Component>> components;
};

/// The module's report state.
struct ReportState {
    StepPairs steps[2];
    int current = 0;                           // steps[current] is the last step's
    std::vector<std::unique_ptr<Delivery>> deliveries;
    std::size_t depth = 0;                     // deliveries in use
    std::uint64_t nextLeaving = 1;

    StepPairs& now() { return steps[current]; }
    StepPairs& before() { return steps[current ^ 1]; }
};

}  // namespace engine::physics_detail
