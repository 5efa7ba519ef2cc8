// engine/host/HostBridge.cpp: recording calls, queueing host messages, delivering them.
#include "engine/host/HostBridge.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"

namespace engine {

HostBridge* HostBridge::Current() {
    World* current = World::Current();
    return current != nullptr ? current->GetSubsystem<HostBridge>() : nullptr;
}

void HostBridge::Call(std::string_view method, std::vector<std::string> args) {
    const World* current = World::Current();
    HostCall call{current != nullptr ? current->time().unscaledTime : 0.0, std::string(method),
                  std::move(args)};
    calls_.push_back(call);
    // The backend gets its own copy: it may call back into the bridge, which grows calls_.
    if (backend_) backend_->OnCall(call, *this);
}

void HostBridge::Post(std::string object, std::string method, std::string arg) {
    Post(HostMessage{std::move(object), std::move(method), std::move(arg)});
}

void HostBridge::Post(HostMessage message) {
    const std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(message));
}

std::size_t HostBridge::pendingMessages() const {
    const std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void HostBridge::DeliverHostMessages(World& world) {
    if (backend_) backend_->Tick(*this, world.time().unscaledTime);
    std::deque<HostMessage> batch;
    {
        const std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    for (const HostMessage& message : batch) Deliver(world, message);
}

namespace {

// A name from the host as a log line shows it: control bytes (a line break, an escape that
// would drive the terminal) written as \xNN, so that the line stays one readable line.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

void HostBridge::Deliver(World& world, const HostMessage& message) const {
    GameObject* target = world.Find(message.object);
    if (target == nullptr) {
        Log::Warningf("host message {}.{} for missing object \"{}\" dropped", Shown(message.object),
                      Shown(message.method), Shown(message.object));
        return;
    }
    const auto& components = target->components();
    if (std::none_of(components.begin(), components.end(), [&](const auto& component) {
            return component->type().FindOperation(message.method) != nullptr;
        })) {
        Log::Warningf("host message {}.{} dropped: nothing on \"{}\" takes \"{}\"", Shown(message.object),
                      Shown(message.method), Shown(message.object), Shown(message.method));
        return;
    }
    // A bad or early message from the host must not end the game: it fails on its own.
    try {
        target->SendMessage(message.method, Value(message.arg));
    } catch (const std::exception& e) {
        Log::Errorf("host message {}.{}(\"{}\") failed: {}", Shown(message.object), Shown(message.method),
                    Shown(message.arg), e.what());
    } catch (const ValueError& e) {
        Log::Errorf("host message {}.{}(\"{}\") failed: {}", Shown(message.object), Shown(message.method),
                    Shown(message.arg), e.message);
    } catch (...) {
        Log::Errorf("host message {}.{}(\"{}\") failed: unknown error", Shown(message.object),
                    Shown(message.method), Shown(message.arg));
    }
}

}  // namespace engine
