/*
 * Describes the physics components and their material struct to the engine's type system. Each
 * Describe pairs a field's name with a member pointer, and the collider types add their own fields
 * on top of the Collider base. The explicit instantiations and registration objects at the end
 * cover the component types.
 */
#include "engine/physics/Physics.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

// A plain struct rather than a component: it takes a StructBuilder, gives no type name and has no
// registration below. Collider carries it as its material field.
void PhysicMaterial::Describe(StructBuilder<PhysicMaterial>& s) {
    s.Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

// Covers the settings only; the private velocities are runtime state and are left out.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Name("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

// Marked abstract to match the protected constructor: only derived types can be created. The shape
// is not described, since each derived constructor fixes it.
void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Name("Collider").Abstract().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center).Field("material", &Collider::material);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Name("BoxCollider").Base<Collider>();
    t.Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Name("SphereCollider").Base<Collider>();
    t.Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Name("CapsuleCollider").Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
}

// The triangles index into vertices, so the two lists have to change together.
void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.Name("MeshCollider").Base<Collider>();
    t.Field("vertices", &MeshCollider::vertices).Field("triangles", &MeshCollider::triangles).Field("walkable", &MeshCollider::walkable);
}

// Physics.h only forward-declares the builders, so TypeOf is instantiated here, where their full
// definitions are included.
template const TypeInfo& TypeOf<Rigidbody>();
template const TypeInfo& TypeOf<Collider>();
template const TypeInfo& TypeOf<BoxCollider>();
template const TypeInfo& TypeOf<SphereCollider>();
template const TypeInfo& TypeOf<CapsuleCollider>();
template const TypeInfo& TypeOf<MeshCollider>();
namespace {
// Nothing refers to these objects by name; constructing them is their whole use.
const Registration<Rigidbody> rigidbodyRegistration;
const Registration<Collider> colliderRegistration;
const Registration<BoxCollider> boxRegistration;
const Registration<SphereCollider> sphereRegistration;
const Registration<CapsuleCollider> capsuleRegistration;
const Registration<MeshCollider> meshRegistration;
}  // namespace

}  // namespace engine
