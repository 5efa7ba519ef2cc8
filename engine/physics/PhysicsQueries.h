// engine/physics/PhysicsQueries.h: the physics of the current world as game code asks for it:
// casts, overlaps, gravity, ignored pairs and the layer collision matrix.
//
// Every call works on PhysicsWorld::Current(); without a physics module the queries find nothing
// and the settings are logged and dropped.
//
// Query rules:
//  - a direction need not be normalised: lengths count along the normalised direction; a zero
//    direction or a negative length finds nothing;
//  - infinite lengths are cut at kMaxQueryDistance;
//  - triggers are reported unless TriggerHits::Ignore is passed;
//  - the layer mask tests the layer of each collider's own object;
//  - a cast whose start lies inside a collider does not report that collider (rays, sphere and
//    capsule casts alike), so casts from inside a character's own colliders see past them;
//  - casts and overlaps see the poses of the last physics step, plus colliders enabled since;
//    call SyncTransforms to make them see objects moved by code since then;
//  - the "All" casts report each collider once, at its nearest contact, sorted by distance
//    (ties in the order the colliders were enabled).
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// Static access to the current world's physics (see the header comment for the query rules).
class Physics {
public:
    /// The nearest hit of a ray of `maxDistance` metres.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                             LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Include);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                              LayerMask mask = kAllLayers,
                                              TriggerHits triggers = TriggerHits::Include);
    /// The nearest hit of the segment from `start` to `end`.
    static std::optional<RaycastHit> Linecast(Vec3 start, Vec3 end, LayerMask mask = kAllLayers,
                                              TriggerHits triggers = TriggerHits::Include);
    /// The nearest hit of a sphere of `radius` metres swept along the direction.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                                TriggerHits triggers = TriggerHits::Include);
    /// Every collider the swept sphere touches, nearest first.
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                                 TriggerHits triggers = TriggerHits::Include);
    /// The nearest hit of a capsule (sphere centres `point1`, `point2`, `radius` metres) swept
    /// along the direction.
    static std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                 float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                                 TriggerHits triggers = TriggerHits::Include);
    /// Every collider the swept capsule touches, nearest first.
    static std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                  float maxDistance = kInfiniteDistance,
                                                  LayerMask mask = kAllLayers,
                                                  TriggerHits triggers = TriggerHits::Include);
    /// Every collider touching or inside the sphere, in the order they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                                    TriggerHits triggers = TriggerHits::Include);
    /// True when some collider touches or lies inside the sphere.
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                            TriggerHits triggers = TriggerHits::Include);
    /// True when some collider touches or lies inside the capsule (sphere centres and radius).
    static bool CheckCapsule(Vec3 point1, Vec3 point2, float radius, LayerMask mask = kAllLayers,
                             TriggerHits triggers = TriggerHits::Include);

    /// The global gravity, metres per second squared (default (0, -9.81, 0)).
    static Vec3 gravity();
    /// Sets the global gravity for every body that uses gravity.
    static void SetGravity(Vec3 gravity);
    /// Makes two colliders pass through each other (or collide again); kept while either is
    /// disabled or inactive, until it is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// True when the two colliders ignore each other.
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    /// Makes two layers (0..31) never collide (or collide again): contacts, triggers both.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when the two layers never collide.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Pushes every pose and shape change made by code since the last step into the simulation
    /// now, so that queries see them.
    static void SyncTransforms();
};

}  // namespace engine
