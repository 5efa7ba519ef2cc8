/*
 * Keeps each object's pose as local position, rotation and scale, and derives world values on
 * demand by walking the parent chain; no world pose is cached. World setters go the other way:
 * they convert their input into the parent's space and store the local result. Writes to the pose
 * end in Changed, which lets readers of changeCount notice movement. Hierarchy edits go through
 * World: SetParent relies on its Reparent, and sibling reordering edits the list that Siblings
 * picks and then reports the new layout.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {

// Recurses through the whole subtree, because moving a parent moves its descendants although their
// local values stay the same. The cost grows with the number of descendants, so callers set all
// parts of a pose first and call this once where they can.
void Transform::Changed() {
    ++changeCount_;
    for (Transform* child : children_) child->Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    Changed();
}

Vec3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localRotation_ = math::Euler(degrees);
    Changed();
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix goes on the left, so a point passes through the local transform first
    // and through the root's last.
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    // Compose scale, rotation and translation up the chain (no shear, as the game never has it).
    Vec3 p = localPosition_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        // Each ancestor scales, then rotates, then translates. With p = (1, 0, 0) under an
        // unrotated parent at (5, 0, 0) with scale 2, the result is (7, 0, 0). This transform's
        // own scale and rotation do not affect its position.
        p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
    }
    return p;
}

void Transform::SetPosition(Vec3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Changed();
}

Quat Transform::rotation() const {
    Quat r = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) r = t->localRotation_ * r;
    return r;
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part. Under a parent turned 90 degrees about Y, a world turn of 120 degrees about Y is
    // stored as 30.
    Quat local = parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation;
    localRotation_ = glm::normalize(local);
    Changed();
}

Vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }

void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    // Neither local part depends on the other, so both are set before the one walk that marks
    // this transform and everything under it as moved.
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation
                                                       : rotation);
    Changed();
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }

Vec3 Transform::TransformPoint(Vec3 point) const {
    return math::MultiplyPoint(localToWorldMatrix(), point);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    return math::MultiplyPoint(glm::inverse(localToWorldMatrix()), point);
}

Vec3 Transform::TransformDirection(Vec3 direction) const { return rotation() * direction; }

Vec3 Transform::InverseTransformDirection(Vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::Translate(Vec3 translation, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        localRotation_ = glm::normalize(localRotation_ * turn);
        Changed();
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * turn);
        Changed();
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Vec3 p = position();
    Quat r = rotation();
    math::RotateAround(p, r, point, axis, degrees);
    SetPositionAndRotation(p, r);
}

void Transform::LookAt(Vec3 worldPosition, Vec3 worldUp) {
    const Vec3 direction = worldPosition - position();
    // Points this close together give no usable direction, so the current rotation is kept.
    if (math::Magnitude(direction) < 1e-6f) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world pose must be read before Reparent, since afterwards the same local values are
    // measured from a different parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    gameObject().world().Reparent(*this, parent);
    if (parent_ != parent) return;  // refused
    // Needed even when the local pose is kept, because the same local values under a new parent
    // give a different world pose.
    Changed();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // Dividing by the new parent's scale keeps the world scale: 6 under a parent of scale 2
        // becomes a local 3.
        const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3(1.0f);
        localScale_ = math::Scale(worldScale, math::Reciprocal(parentScale));
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Descends one level per path segment, taking the first child in sibling order whose name matches,
// without backtracking to a later child of the same name. An empty path returns this transform,
// and a segment without a match returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

// Returns the live list, not a copy, so SetSiblingIndex reorders the real hierarchy through it.
// Objects without a parent are in one of two World lists, with templates kept apart from scene
// roots.
std::vector<Transform*>& Transform::Siblings() const {
    if (parent_ != nullptr) return parent_->children_;
    World& w = gameObject().world();
    return gameObject().isTemplate() ? w.templates_ : w.roots_;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase, so the index means the final position. Moving A to 2 in A, B, C, D
    // gives B, C, A, D; an index of 9 becomes 3, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, const_cast<Transform*>(this));
    gameObject().world().LayoutChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

}  // namespace engine
