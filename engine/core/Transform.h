// engine/core/Transform.h: the pose of an object and its place in the hierarchy.
// Every object has exactly one, as its first component. Positions are in metres, angles in
// degrees; Euler angles read back in [0, 360).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

/// Which frame a rotation or translation is given in.
enum class Space { Self, World };

/// Position, rotation and scale relative to the parent, with ordered children.
class Transform final : public Component {
public:
    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        Changed();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        Changed();
    }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    // World pose.
    Vec3 position() const;
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// The world scale, approximated as the product of the local scales (no shear).
    Vec3 lossyScale() const;
    /// Sets position and rotation in world space at once.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Grows whenever the world pose or scale may have changed: a change of this transform, of an
    /// ancestor, or of its parent. Two equal reads mean it has not moved in between (the physics
    /// module skips colliders that did not move this way).
    std::uint64_t changeCount() const { return changeCount_; }

    // Axes in world space.
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    /// Local-to-world matrix.
    Mat4 localToWorldMatrix() const;
    /// A point from local to world space.
    Vec3 TransformPoint(Vec3 point) const;
    /// A point from world to local space.
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// A direction from local to world space (rotation only).
    Vec3 TransformDirection(Vec3 direction) const;
    /// A direction from world to local space (rotation only).
    Vec3 InverseTransformDirection(Vec3 direction) const;

    /// Moves by a translation given in self or world space.
    void Translate(Vec3 translation, Space space = Space::Self);
    /// Rotates by Euler angles given in self or world space.
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    /// Rotates by an angle about an axis given in self or world space.
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    /// Rotates position and rotation about a world axis through a world point.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Turns the forward axis towards a world point, with the given up direction.
    void LookAt(Vec3 worldPosition, Vec3 worldUp = Vec3(0, 1, 0));

    // Hierarchy.
    /// The parent, or null for a root.
    Transform* parent() const { return parent_; }
    /// Sets or clears the parent. By default the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The root of this hierarchy (this transform when it has no parent).
    Transform& root();
    bool IsRoot() const { return parent_ == nullptr; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child i, or null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Finds a descendant by a "/"-separated path of child names; inactive children included.
    Transform* Find(std::string_view path) const;
    /// True when this is other or below it.
    bool IsChildOf(const Transform& other) const;
    /// Position among the siblings (the parent's children, or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class World;
    friend class GameObject;
    std::vector<Transform*>& Siblings() const;
    // Counts a change of the world pose here and everywhere below.
    void Changed();

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeCount_ = 0;
};

}  // namespace engine
