// engine/core/Component.h: the base of every component, engine or game.
//
// A component runs only the callbacks it overrides (keep overrides public so the engine can see
// them): Update, LateUpdate, FixedUpdate and OnGUI put it on the frame's lists; the others are
// plain calls. Lifecycle, in the order the engine calls it:
//   Awake      once, the first time its object is active in the hierarchy;
//   OnEnable   each time it becomes enabled on an active object (inside SetActive/SetEnabled);
//   Start      once, before its first frame update, after the Awake of the whole scene batch;
//   Update / FixedUpdate / LateUpdate / OnGUI   per frame, physics step, after frame, GUI pass;
//   OnDisable  each time it stops being enabled on an active object;
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed.
// A class may set `static constexpr int kExecutionOrder` (default 0); lower values come alive,
// enable, start and update first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class World;
class TypeInfo;
class Collider;
struct Collision;

/// Per-frame callbacks a component type overrides (bit set).
enum CallbackBits : std::uint32_t {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsFixedUpdate = 1u << 2,
    kCallsOnGUI = 1u << 3,
};

/// The base of all components.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component sits on.
    GameObject& gameObject() const { return *gameObject_; }
    /// The transform of that object.
    inline Transform& transform() const;
    /// The world of that object.
    inline World& world() const;
    /// The registered type of this component.
    const TypeInfo& type() const { return *type_; }

    /// The component's own enabled flag.
    bool enabled() const { return enabled_; }
    /// Switches the component on or off; runs OnEnable or OnDisable inside the call when its
    /// object is active in the hierarchy. Routines keep running while it is disabled.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy (it gets its callbacks).
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle callbacks (see the header comment).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks, delivered once per physics step by the physics module.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Starts a routine under a name (stoppable by that name) on this component.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Starts a routine reachable only through the returned handle.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts the registered operation of this name, which returns a routine, with an optional
    /// argument; the routine is started under the operation's name.
    RoutineHandle StartRoutineByName(std::string_view operation, Value argument = {});
    /// Stops every routine started under this name on this component.
    void StopRoutine(std::string_view name);
    /// Stops one routine.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine of this component.
    void StopAllRoutines();
    /// Calls the registered operation of this name after a delay of scaled seconds.
    void Invoke(std::string_view operation, float delaySeconds);

    /// Sends a named message to this component's object (see GameObject::SendMessage).
    void SendMessage(std::string_view message, const Value& argument = {}) const;

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;
    friend class CallbackList;

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint64_t sequence_ = 0;        // creation order, for stable ordering
    std::vector<std::uint64_t> routines_;  // ids of routines owned by this component
    std::uint32_t listed_ = 0;          // lists it currently sits on (CallbackBits)
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;                 // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyCalled_ = false;
    bool dying_ = false;
};

/// The base class of the game's components.
class Behaviour : public Component {};

}  // namespace engine
