// engine/physics/Shapes.h: Bullet shapes made from the collider components (internal).
// Sizes are baked with the object's scale (boxes per axis, spheres by the largest axis,
// capsules by the axis along them and the largest of the other two).
#pragma once

#include <memory>

#include "engine/physics/Records.h"

namespace engine::physics_detail {

/// What the collider's shape is built from now.
ShapeKey ShapeKeyOf(const Collider& collider, Vec3 lossyScale);
/// Builds the collider's shape for a key (null when it has no volume, e.g. an empty mesh);
/// a mesh's arrays go to `mesh`.
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const ShapeKey& key,
                                             std::unique_ptr<MeshData>& mesh);
/// The collider's offset from its object's origin, in the object's (unscaled) axes.
btVector3 ShapeOffset(const ShapeKey& key);

}  // namespace engine::physics_detail
