// engine/core/Subsystem.h: an engine module that takes part in the frame (host messages, input,
// physics, audio, rendering). The world calls every subsystem at fixed points of the frame, in
// the order they were added; see World::RunFrame for the whole order.
#pragma once

#include <string_view>

namespace engine {

class World;

/// A module plugged into the frame. Override the phases the module takes part in.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// A short name for reports and timers.
    virtual std::string_view name() const = 0;

    /// Phase 1: deliver messages from the host that arrived since the last frame.
    virtual void DeliverHostMessages(World& /*world*/) {}
    /// Phase 2: refresh input state for this frame.
    virtual void UpdateInput(World& /*world*/) {}
    /// Phase 3, once per physics step, after the components' FixedUpdate: simulate, then deliver
    /// trigger and collision callbacks.
    virtual void PhysicsStep(World& /*world*/, float /*stepSeconds*/) {}
    /// After the after-frame updates and before the GUI pass (audio mixing, animation sampling).
    virtual void LateFrame(World& /*world*/) {}
    /// Phase 8: draw (image-effect hooks run here).
    virtual void Render(World& /*world*/) {}
    /// Before a scene load destroys the old scene's objects.
    virtual void SceneUnloading(World& /*world*/) {}
    /// After a scene's objects came alive, before their Start.
    virtual void SceneLoaded(World& /*world*/) {}
};

}  // namespace engine
