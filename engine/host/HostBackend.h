// engine/host/HostBackend.h: the other side of the host bridge: the real phone app or the
// stand-in that plays it in headless runs and tests.
#pragma once

#include "engine/host/HostTypes.h"

namespace engine {

class HostBridge;

/// Receives the game's host calls and may answer through HostBridge::Post.
class HostBackend {
public:
    virtual ~HostBackend() = default;
    /// Called on the main thread for every call, right after the bridge recorded it.
    virtual void OnCall(const HostCall& call, HostBridge& bridge) = 0;
    /// Called once per frame, before that frame's host messages are delivered; unscaledTime is
    /// the world's unscaled clock in seconds. Answers posted here arrive in the same frame.
    virtual void Tick(HostBridge& /*bridge*/, double /*unscaledTime*/) {}
};

}  // namespace engine
