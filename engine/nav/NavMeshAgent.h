// engine/nav/NavMeshAgent.h: an agent that walks the scene's navigation mesh, as scene data. Path
// finding on Recast and Detour comes with the navigation module.
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Walks its object to a destination over the navigation mesh.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             ///< metres per second
    float angularSpeed = 120.0f;    ///< degrees per second
    float acceleration = 8.0f;      ///< metres per second squared
    float stoppingDistance = 0.0f;  ///< metres
    float radius = 0.5f;            ///< metres
    float height = 2.0f;            ///< metres
    float baseOffset = 0.0f;        ///< height above the mesh, metres
    bool autoBraking = true;
    static void Describe(TypeBuilder<NavMeshAgent>& t);
};

}  // namespace engine
