// engine/physics/Filtering.h: the narrow-phase rules Bullet is given (internal): triggers never
// make contacts, layer pairs and ignored collider pairs are skipped per collider (also between
// the colliders inside compound bodies), and new contacts get the combined materials.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"

namespace engine::physics_detail {

/// Bullet's dispatcher, without simulated contacts for trigger objects: the module's own
/// overlap pass tests triggers, whatever sleeps.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    explicit FilteringDispatcher(btCollisionConfiguration* configuration);
    /// A pair with a trigger always needs testing (overlap tests of sleeping or static sides);
    /// other pairs as Bullet decides.
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

/// Installs the process-wide Bullet hooks (compound child filters, material combining, inner
/// edge smoothing of meshes); safe to call again.
void InstallBulletHooks();

/// A friction or bounce of two sides under their combine rules (the later rule of
/// Average, Minimum, Multiply, Maximum wins).
float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);

}  // namespace engine::physics_detail
