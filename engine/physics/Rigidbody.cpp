// Rigidbody and Collider as game code drives them; the work is done by the world's physics module.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A world may have no physics module, so the result of PhysicsWorld::Of is tested here and in the
// calls below; without one, enabling registers nothing.
void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->BodyDisabled(*this);
}

// Reads the simulated value from the module when there is one. Otherwise it returns the field that
// SetVelocity fills, so a set value can still be read back.
Vec3 Rigidbody::velocity() const {
    const PhysicsWorld* physics = PhysicsWorld::Of(world());
    return physics != nullptr ? physics->Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) {
        physics->SetVelocity(*this, velocity);
    } else {
        velocity_ = velocity;
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const PhysicsWorld* physics = PhysicsWorld::Of(world());
    return physics != nullptr ? physics->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) {
        physics->SetAngularVelocity(*this, velocity);
    } else {
        angularVelocity_ = velocity;
    }
}

// Without a physics module the force is dropped, not stored for later, unlike a velocity.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->AddForce(*this, force, mode);
}

// Turns the force from the body's axes into world axes by rotation alone, so the object's scale
// does not change its strength.
void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(transform().rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->AddForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->AddTorque(*this, torque, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(transform().rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 centre = transform().position();
    const float distance = glm::length(centre - position);
    // A radius of zero or less means no range limit: the check is skipped, and below the falloff
    // stays 1 and nothing is divided by zero.
    if (radius > 0.0f && distance > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The modifier lowers the origin for the direction only; the falloff keeps the true distance.
    // With centre (3, 0, 0), origin 0, modifier 4, radius 6 and force 100, away is (3, 4, 0), the
    // falloff is 0.5 and the force is (30, 40, 0).
    const Vec3 away = centre - (position - Vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body right at the lowered origin has no direction to normalise, so it is pushed straight
    // up.
    const Vec3 direction = length > 1e-6f ? away / length : Vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    const PhysicsWorld* physics = PhysicsWorld::Of(world());
    return physics != nullptr && physics->IsSleeping(*this);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->WakeUp(*this);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->Sleep(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->ColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->ColliderDisabled(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The module answers from its own records; without it, the body is searched for up the
    // object's parents.
    if (const PhysicsWorld* physics = PhysicsWorld::Of(world())) return physics->AttachedBody(*this);
    return gameObject().GetComponentInParent<Rigidbody>();
}

Vec3 Collider::worldCenter() const { return transform().TransformPoint(center); }

}  // namespace engine
