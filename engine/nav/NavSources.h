// engine/nav/NavSources.h: gathers a bake's inputs from the scene's colliders and seeds.
//
// What goes into the mesh:
//   - every enabled, solid MeshCollider on an active object (mesh colliders are always static
//     level geometry): walkable where `walkable` is set and the slope allows, obstacles
//     otherwise. Triangles are two-sided, as the collider is: winding does not matter (the
//     inside of a closed mesh may form an island, which seed pruning removes);
//   - every enabled, solid BoxCollider with no Rigidbody on its object or above it: a solid
//     block whose upward faces are walkable where flat enough (floors, steps, tables) and whose
//     other faces block;
//   - triggers, spheres, capsules and colliders of rigid bodies are left out (they move or
//     are not solid).
// Seeds: the position of every NavSeed and the feet (position less base offset) of every
// enabled NavMeshAgent, on active objects.
#pragma once

#include "engine/nav/NavGeometry.h"

namespace engine {

class World;

/// The bake inputs of the world's active scene, in hierarchy order (so equal scenes give equal
/// inputs and equal hashes).
NavGeometry CollectNavGeometry(const World& world);

}  // namespace engine
