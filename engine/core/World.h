// engine/core/World.h: everything that lives in one run of the game: the objects of the active
// scene and of the templates, the clocks, the routines, random numbers, the scene table and the
// engine modules. It runs the frame, in one fixed order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

/// The components on one per-frame list, by execution order, then by when they were enabled.
class CallbackList {
public:
    explicit CallbackList(std::uint32_t bit) : bit_(bit) {}
    void Add(Component& component);
    /// Calls f on every started, enabled component of an active object; drops the others.
    template <class F>
    void ForEach(F&& f);
    /// Removes components that are being destroyed.
    void RemoveDying();
    /// Number of entries (including some that will be dropped at the next pass).
    std::size_t size() const;

private:
    std::uint32_t bit_;
    std::map<int, std::vector<Component*>> buckets_;
};

/// One run of the game.
class World {
public:
    struct Options {
        std::uint64_t seed = 1;  ///< seeds every random draw
    };
    World();
    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world game code runs in (the most recently created one that still exists), or null.
    static World* Current();

    // --- objects -------------------------------------------------------------------------------
    /// Creates an active object, as a root of the scene or under a parent.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    /// Creates the root of a template: never active in the world, never found, only copied.
    GameObject& CreateTemplate(std::string name);
    /// Copies an object (usually a template) with its children and components; references
    /// inside the copied tree point into the copy. The copy keeps the original's name. Its
    /// come-alive and enable callbacks run inside this call; it starts before its first frame.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Copies an object and places the copy at a world position and rotation.
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    /// Destroys an object and its children at the end of the frame.
    void Destroy(GameObject& object);
    /// Destroys one component at the end of the frame (the Transform cannot be destroyed).
    void Destroy(Component& component);
    /// Keeps a root object (the root of this object) through scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // --- lookups (active objects only, in hierarchy order) --------------------------------------
    /// The first active object with this exact name, or null.
    GameObject* Find(std::string_view name) const;
    /// Every active object with this exact name.
    std::vector<GameObject*> FindAll(std::string_view name) const;
    /// The first active object with this tag, or null.
    GameObject* FindWithTag(std::string_view tag) const;
    /// Every active object with this tag.
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// The first component of type T on an active object, or null.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitActive([&](GameObject& go) {
            if (found == nullptr) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    /// Every component of type T on active objects.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        VisitActive([&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// The scene's root objects in sibling order (templates excluded).
    const std::vector<Transform*>& roots() const { return roots_; }
    /// The template roots.
    const std::vector<Transform*>& templates() const { return templates_; }
    /// Number of objects alive (scene and templates).
    std::size_t objectCount() const { return objects_.size(); }
    /// Grows whenever something the scene lookups read changes: an object made or freed, its
    /// activation, parent, sibling order, name or tag, a component added, enabled, disabled or
    /// freed. A lookup made every frame can keep its answer while this stays the same.
    std::uint64_t layoutVersion() const { return layoutVersion_; }

    // --- the frame -----------------------------------------------------------------------------
    /// Runs one frame whose real length is realSeconds (the fixed step in headless runs):
    ///  1 host messages, 2 input, 3 physics steps (each: FixedUpdate, then the physics modules,
    ///  which simulate and deliver triggers and collisions), 4 Start of new components, Update,
    ///  5 routines resumed, 6 LateUpdate, 7 late-frame modules (audio, animation), 8 OnGUI,
    ///  9 rendering, 10 deferred destruction, 11 a requested scene load.
    void RunFrame(float realSeconds);
    /// The point of the frame being run.
    FramePhase phase() const { return phase_; }
    /// Installs the clock that times each phase of the frames to come (the window's frame-time
    /// overlay); null stops the timing. Game code never installs one.
    void SetPhaseClock(PhaseClock clock) { phaseTimer_.SetClock(std::move(clock)); }
    /// How long each phase of the last frame took (all 0 without a clock).
    const FramePhaseTimes& phaseTimes() const { return phaseTimer_.last(); }

    // --- scenes --------------------------------------------------------------------------------
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    /// Loads a scene now (before the first frame, or from tools); false when it cannot load.
    bool LoadSceneNow(std::string_view name);

    // --- services ------------------------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    /// Adds an engine module to the frame; the world owns it.
    template <class S, class... Args>
    S& AddSubsystem(Args&&... args) {
        auto subsystem = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *subsystem;
        subsystems_.push_back(std::move(subsystem));
        moduleSlots_.clear();  // a lookup that found nothing may find the new module now
        return added;
    }
    /// The first module of type S (or derived from it), or null. Modules are looked up on every
    /// call by game code, so the answer is kept per type until a module is added.
    template <class S>
    S* GetSubsystem() const {
        const std::size_t slot = ModuleSlotOf<S>();
        if (slot < moduleSlots_.size() && moduleSlots_[slot].known) {
            return static_cast<S*>(moduleSlots_[slot].module);
        }
        S* found = nullptr;
        for (const auto& s : subsystems_) {
            if ((found = dynamic_cast<S*>(s.get())) != nullptr) break;
        }
        if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1);
        moduleSlots_[slot] = ModuleSlot{found, true};
        return found;
    }

    /// While a batch is open, objects that become active come alive only when the outermost
    /// batch closes, all together in execution order (scene loads and copies use this).
    class ActivationBatch {
    public:
        explicit ActivationBatch(World& world);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        World& world_;
    };

    /// Runs Start on every component waiting for it (also done by RunFrame).
    void FlushStarts();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // The frame moves into a phase (and its timer, when one runs, notes the time).
    void EnterPhase(FramePhase phase) {
        phase_ = phase;
        phaseTimer_.Enter(phase);
    }

    // What GetSubsystem found for one module type (known: looked up since the last add).
    struct ModuleSlot {
        void* module = nullptr;  // the S*, or null when the world has no such module
        bool known = false;
    };
    // A small number per module type asked for, 0, 1, 2, ... in the order first asked.
    static std::size_t NextModuleSlot();
    template <class S>
    static std::size_t ModuleSlotOf() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }

    void LayoutChanged() { ++layoutVersion_; }
    // Notes an object whose tag was just set, so the tag lookups can skip the scene walk.
    void TagGiven(GameObject& object);
    // The live objects that hold this tag, scene and templates, active or not, in no order;
    // entries of objects destroyed or tagged otherwise since are dropped here.
    const std::vector<Ref<GameObject>>& TagHolders(std::string_view tag) const;
    void SetObjectActive(GameObject& object, bool active);
    void RefreshActivation(GameObject& top);
    void ComponentAttached(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void ActivateComponents(std::vector<Ref<Component>> components);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Reparent(Transform& child, Transform* parent);
    void FlushDestroyed();
    void RunDestroyCallbacks(GameObject& top);
    void FreeBatch(const std::vector<GameObject*>& tops, const std::vector<Component*>& deadComponents);
    void ApplySceneLoad();
    void UnloadScene();
    GameObject& NewObject(std::string name);
    struct CopyMap {
        std::vector<std::pair<const Object*, Object*>> objects;  // objects, transforms, components
        std::vector<std::pair<const Component*, Component*>> components;  // field copies to run
    };
    GameObject& CopyTree(const GameObject& original, Transform* parent, CopyMap& map);
    template <class F>
    void VisitActive(F&& f) const;

    Options options_;
    Time time_;
    Random random_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    mutable std::vector<ModuleSlot> moduleSlots_;  // GetSubsystem's answers, by module slot
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Transform*> templates_;
    CallbackList updates_{kCallsUpdate};
    CallbackList lateUpdates_{kCallsLateUpdate};
    CallbackList fixedUpdates_{kCallsFixedUpdate};
    CallbackList guis_{kCallsOnGUI};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    FramePhase phase_ = FramePhase::Idle;
    FramePhaseTimer phaseTimer_;
    double physicsAccumulator_ = 0.0;
    float smoothRealDelta_ = 0.0f;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t layoutVersion_ = 0;
    int batchDepth_ = 0;
    // Objects given a tag other than "Untagged", by tag (see TagGiven, TagHolders).
    mutable std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> tagged_;
};

template <class F>
inline void World::VisitActive(F&& f) const {
    // Depth first in sibling order; stops when f returns false.
    auto visit = [&](auto& self, Transform* t) -> bool {
        GameObject& go = t->gameObject();
        if (!go.activeInHierarchy_) return true;
        if (!f(go)) return false;
        for (Transform* child : t->children_) {
            if (!self(self, child)) return false;
        }
        return true;
    };
    for (Transform* root : roots_) {
        if (!visit(visit, root)) return;
    }
}

/// The current world (see World::Current); game code's way to the clocks, lookups and loads.
World& world();
/// The clocks of the current world.
Time& time();

}  // namespace engine
