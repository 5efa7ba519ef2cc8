// engine/host/HostBridge.h: the game's line to the host phone app. Calls go out by method name
// with string arguments; the host's messages are queued and delivered on the main thread
// between frames, as named messages to the first active object of the given name.
//
// Game code takes the bridge with HostBridge::Current() when it needs it and just lets go of the
// pointer afterwards: obtaining and releasing the handle costs nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/host/HostBackend.h"
#include "engine/host/HostTypes.h"

namespace engine {

/// The host bridge module of a world (name "host").
class HostBridge : public Subsystem {
public:
    /// A bridge with no backend: calls are only recorded.
    HostBridge() = default;
    /// A bridge whose calls go to this backend.
    explicit HostBridge(std::unique_ptr<HostBackend> backend) : backend_(std::move(backend)) {}

    std::string_view name() const override { return "host"; }

    /// The bridge of the current world, or null when there is no world or it has no bridge.
    static HostBridge* Current();

    /// Records a call to the host method and forwards it to the backend. Main thread only.
    void Call(std::string_view method, std::vector<std::string> args = {});
    /// Every call made so far, oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    /// Forgets the recorded calls.
    void ClearCalls() { calls_.clear(); }

    /// Queues a message from the host; safe from any thread. It is delivered at the start of the
    /// next frame, never inside this call.
    void Post(std::string object, std::string method, std::string arg);
    /// Queues a message from the host (see above).
    void Post(HostMessage message);
    /// Number of messages waiting for the next delivery.
    std::size_t pendingMessages() const;

    /// Frame phase 1: ticks the backend, then delivers every message queued before this point,
    /// in order. Messages posted during delivery wait for the next frame. A message for a missing
    /// object is logged as a warning and dropped; a receiver that throws fails only its own
    /// message (logged as an error) and delivery goes on.
    void DeliverHostMessages(World& world) override;

    /// The backend, or null.
    HostBackend* backend() const { return backend_.get(); }
    /// Replaces the backend (null for none).
    void SetBackend(std::unique_ptr<HostBackend> backend) { backend_ = std::move(backend); }
    /// Makes a backend of type B in place and returns it for scripting.
    template <class B, class... Args>
    B& UseBackend(Args&&... args) {
        auto made = std::make_unique<B>(std::forward<Args>(args)...);
        B& ref = *made;
        backend_ = std::move(made);
        return ref;
    }

private:
    void Deliver(World& world, const HostMessage& message) const;

    std::unique_ptr<HostBackend> backend_;
    std::vector<HostCall> calls_;
    mutable std::mutex queueMutex_;
    std::deque<HostMessage> queue_;  // guarded by queueMutex_
};

}  // namespace engine
