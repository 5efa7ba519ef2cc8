// engine/nav/DetourHandles.h: owning handles for the Detour objects the module keeps (mesh,
// query, crowd), freed with Detour's own functions.
#pragma once

#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine::nav {

/// Calls a Detour free function on delete.
template <class T, void (*Free)(T*)>
struct DetourDeleter {
    void operator()(T* p) const { Free(p); }
};

/// An owned navigation mesh.
using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter<dtNavMesh, dtFreeNavMesh>>;
/// An owned mesh query.
using NavQueryPtr =
    std::unique_ptr<dtNavMeshQuery, DetourDeleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;
/// An owned crowd.
using CrowdPtr = std::unique_ptr<dtCrowd, DetourDeleter<dtCrowd, dtFreeCrowd>>;

}  // namespace engine::nav
