#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Live worlds, newest last; the newest is the current one unless a frame runs another.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
World* gCurrent = nullptr;

// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothingWeight = 0.2f;

// Preorder walk of a subtree.
template <class F>
void Walk(GameObject& top, F&& f) {
    f(top);
    // Children may be re-parented by callbacks; walk a snapshot.
    std::vector<Transform*> children = top.transform().children();
    for (Transform* child : children) Walk(child->gameObject(), f);
}

void CollectSubtree(GameObject& top, std::vector<GameObject*>& out) {
    Walk(top, [&](GameObject& go) { out.push_back(&go); });
}

}  // namespace

World& world() {
    assert(gCurrent != nullptr && "no world exists");
    return *gCurrent;
}

Time& time() { return world().time(); }

World* World::Current() { return gCurrent; }

std::size_t World::NextModuleSlot() {
    static std::size_t slots = 0;
    return slots++;
}

World::World() : World(Options{}) {}

World::World(Options options) : options_(options), random_(options.seed) {
    LiveWorlds().push_back(this);
    gCurrent = this;
}

World::~World() {
    // Tear down without callbacks: the run is over.
    for (auto& object : objects_) {
        for (auto& c : object->components_) scheduler_.StopAll(*c);
    }
    roots_.clear();
    templates_.clear();
    objects_.clear();
    moduleSlots_.clear();
    subsystems_.clear();
    moduleSlots_.clear();
    std::erase(LiveWorlds(), this);
    if (gCurrent == this) gCurrent = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// --- CallbackList ------------------------------------------------------------------------------

void CallbackList::Add(Component& component) {
    if (component.listed_ & bit_) return;
    component.listed_ |= bit_;
    buckets_[component.type().executionOrder].push_back(&component);
}

template <class F>
void CallbackList::ForEach(F&& f) {
    for (auto& [order, list] : buckets_) {
        bool dropped = false;
        // Index loop: entries may be appended while we call out.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c == nullptr) continue;
            if (!c->live_ || c->dying_) {
                c->listed_ &= ~bit_;
                list[i] = nullptr;
                dropped = true;
                continue;
            }
            if (!c->started_) continue;
            f(*c);
        }
        if (dropped) std::erase(list, nullptr);
    }
}

void CallbackList::RemoveDying() {
    for (auto& [order, list] : buckets_) {
        std::erase_if(list, [](Component* c) { return c == nullptr || c->dying_; });
    }
}

std::size_t CallbackList::size() const {
    std::size_t n = 0;
    for (const auto& [order, list] : buckets_) n += list.size();
    return n;
}

// --- objects -------------------------------------------------------------------------------------

GameObject& World::NewObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& go = *object;
    go.index_ = objects_.size();
    objects_.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    go.transform_ = transform.get();
    transform->gameObject_ = &go;
    transform->type_ = &TypeOf<Transform>();
    transform->sequence_ = nextSequence_++;
    go.components_.push_back(std::move(transform));
    LayoutChanged();
    return go;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& go = NewObject(std::move(name));
    if (parent != nullptr) {
        go.isTemplate_ = parent->gameObject().isTemplate_;
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        roots_.push_back(go.transform_);
    }
    RefreshActivation(go);
    return go;
}

GameObject& World::CreateTemplate(std::string name) {
    GameObject& go = NewObject(std::move(name));
    go.isTemplate_ = true;
    templates_.push_back(go.transform_);
    return go;
}

GameObject& World::CopyTree(const GameObject& original, Transform* parent, CopyMap& map) {
    GameObject& copy = NewObject(original.name_);
    copy.tag_ = original.tag_;
    TagGiven(copy);
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    const Transform& from = *original.transform_;
    Transform& to = *copy.transform_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    map.objects.emplace_back(&original, &copy);
    map.objects.emplace_back(&from, &to);
    if (parent != nullptr) {
        copy.isTemplate_ = parent->gameObject().isTemplate_;
        to.parent_ = parent;
        parent->children_.push_back(&to);
    } else {
        roots_.push_back(&to);
    }
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        if (source.dying_ || !source.type_->create) continue;
        std::unique_ptr<Component> component = source.type_->create();
        component->enabled_ = source.enabled_;
        map.objects.emplace_back(&source, component.get());
        map.components.emplace_back(&source, component.get());
        Component& added = *component;
        added.gameObject_ = &copy;
        added.type_ = source.type_;
        added.sequence_ = nextSequence_++;
        copy.components_.push_back(std::move(component));
    }
    LayoutChanged();
    for (Transform* child : from.children_) CopyTree(child->gameObject(), &to, map);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    ActivationBatch batch(*this);
    CopyMap map;
    GameObject& copy = CopyTree(original, parent, map);
    std::unordered_map<const Object*, Object*> lookup(map.objects.begin(), map.objects.end());
    RemapFn remap = [&lookup](Object* o) -> Object* {
        auto it = lookup.find(o);
        return it == lookup.end() ? o : it->second;
    };
    for (const auto& [source, target] : map.components) {
        for (const FieldInfo& field : source->type_->fields) field.copy(*target, *source, remap);
    }
    RefreshActivation(copy);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
    // Place the copy before it comes alive, so its Awake sees the final pose.
    ActivationBatch batch(*this);
    GameObject& copy = Instantiate(original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    return copy;
}

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.type_ == &TypeOf<Transform>()) {
        Log::Errorf("cannot destroy the Transform of \"{}\"; destroy the object instead",
                    component.gameObject().name());
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().persistent_ = true;
}

// --- activation ----------------------------------------------------------------------------------

World::ActivationBatch::ActivationBatch(World& world) : world_(world) { ++world_.batchDepth_; }

World::ActivationBatch::~ActivationBatch() {
    if (--world_.batchDepth_ == 0 && !world_.pendingActivation_.empty()) {
        world_.ActivateComponents(std::move(world_.pendingActivation_));
        world_.pendingActivation_.clear();
    }
}

void World::SetObjectActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    LayoutChanged();
    RefreshActivation(object);
}

void World::RefreshActivation(GameObject& top) {
    const Transform* parent = top.transform_->parent_;
    bool parentActive = parent != nullptr ? parent->gameObject().activeInHierarchy_ : !top.isTemplate_;
    std::vector<GameObject*> turnedOn;
    std::vector<GameObject*> turnedOff;
    // Update the flags of the whole subtree first, so callbacks see a consistent hierarchy.
    auto update = [&](auto& self, GameObject& go, bool above) -> void {
        bool now = above && go.activeSelf_ && !go.isTemplate_;
        if (now != go.activeInHierarchy_) {
            go.activeInHierarchy_ = now;
            (now ? turnedOn : turnedOff).push_back(&go);
        }
        for (Transform* child : go.transform_->children_) self(self, child->gameObject(), now);
    };
    update(update, top, parentActive);
    if (!turnedOn.empty() || !turnedOff.empty()) LayoutChanged();

    for (GameObject* go : turnedOff) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.live_ && !go->activeInHierarchy_) DisableComponent(c);
            scheduler_.StopAll(c);
        }
    }
    if (turnedOn.empty()) return;
    std::vector<Ref<Component>> components;
    for (GameObject* go : turnedOn) {
        for (const auto& c : go->components_) components.emplace_back(c.get());
    }
    if (batchDepth_ > 0) {
        pendingActivation_.insert(pendingActivation_.end(), components.begin(), components.end());
    } else {
        ActivateComponents(std::move(components));
    }
}

void World::ComponentAttached(Component& component) {
    if (!component.gameObject_->activeInHierarchy_) return;
    if (batchDepth_ > 0) {
        pendingActivation_.emplace_back(component);
    } else {
        ActivateComponents({Ref<Component>(component)});
    }
}

void World::ActivateComponents(std::vector<Ref<Component>> components) {
    std::stable_sort(components.begin(), components.end(),
                     [](const Ref<Component>& a, const Ref<Component>& b) {
                         const Component* x = a.get();
                         const Component* y = b.get();
                         int ox = x ? x->type_->executionOrder : 0;
                         int oy = y ? y->type_->executionOrder : 0;
                         return ox < oy;
                     });
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        // Callbacks run earlier in this loop may have switched things off again.
        if (c == nullptr || c->dying_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy_ && !c->dying_) {
            EnableComponent(*c);
        }
    }
}

void World::EnableComponent(Component& c) {
    c.live_ = true;
    const std::uint32_t calls = c.type_->callbacks;
    if (calls & kCallsUpdate) updates_.Add(c);
    if (calls & kCallsLateUpdate) lateUpdates_.Add(c);
    if (calls & kCallsFixedUpdate) fixedUpdates_.Add(c);
    if (calls & kCallsOnGUI) guis_.Add(c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(c);
    }
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    c.live_ = false;
    c.OnDisable();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    LayoutChanged();
    if (!c.gameObject_->activeInHierarchy_ || c.dying_) return;
    if (enabled) {
        if (!c.awoken_) {
            // Added while a batch was open and enabled before the batch closed.
            c.awoken_ = true;
            c.Awake();
        }
        if (!c.live_ && c.enabled_) EnableComponent(c);
    } else if (c.live_) {
        DisableComponent(c);
    }
}

void World::FlushStarts() {
    // Starts may enable further components; run until none is waiting.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> queue = std::move(startQueue_);
        startQueue_.clear();
        // Lower execution orders start first, then in the order they were enabled.
        std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const Component* x = a.get();
            const Component* y = b.get();
            return (x ? x->type_->executionOrder : 0) < (y ? y->type_->executionOrder : 0);
        });
        for (const Ref<Component>& ref : queue) {
            Component* c = ref.get();
            if (c == nullptr) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->live_ || c->dying_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

// --- hierarchy -----------------------------------------------------------------------------------

void World::Reparent(Transform& child, Transform* parent) {
    GameObject& go = child.gameObject();
    if (parent == child.parent_) return;
    if (parent != nullptr && parent->IsChildOf(child)) {
        Log::Errorf("cannot put \"{}\" under its own descendant \"{}\"", go.name(),
                    parent->gameObject().name());
        return;
    }
    std::vector<Transform*>& from = child.Siblings();
    std::erase(from, &child);
    child.parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(&child);
        // An object moved into or out of a template becomes what its new parent is.
        const bool isTemplate = parent->gameObject().isTemplate_;
        if (go.isTemplate_ != isTemplate) {
            Walk(go, [&](GameObject& o) { o.isTemplate_ = isTemplate; });
        }
    } else {
        (go.isTemplate_ ? templates_ : roots_).push_back(&child);
    }
    LayoutChanged();
    RefreshActivation(go);
}

// --- destruction ---------------------------------------------------------------------------------

void World::FlushDestroyed() {
    // Destroy callbacks may destroy more; a few rounds settle every chain. Each round runs the
    // callbacks of everything destroyed so far, then frees it all with one pass over each list.
    for (int round = 0; round < 64; ++round) {
        if (destroyObjects_.empty() && destroyComponents_.empty()) return;
        std::vector<Ref<Component>> components = std::move(destroyComponents_);
        std::vector<Ref<GameObject>> objects = std::move(destroyObjects_);
        destroyComponents_.clear();
        destroyObjects_.clear();

        std::vector<Component*> deadComponents;
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (c == nullptr || c->dying_ || c->gameObject_->destroyQueued_) continue;
            if (c->live_) DisableComponent(*c);
            if (c->awoken_ && !c->destroyCalled_) {
                c->destroyCalled_ = true;
                c->OnDestroy();
            }
            deadComponents.push_back(c);
        }
        std::vector<GameObject*> tops;
        for (const Ref<GameObject>& ref : objects) {
            GameObject* go = ref.get();
            if (go == nullptr || go->freeing_) continue;
            RunDestroyCallbacks(*go);
            tops.push_back(go);
        }
        FreeBatch(tops, deadComponents);
    }
    Log::Error("destruction did not settle after 64 rounds; the rest waits for the next frame");
}

void World::RunDestroyCallbacks(GameObject& top) {
    std::vector<GameObject*> subtree;
    CollectSubtree(top, subtree);
    for (GameObject* go : subtree) {
        go->destroyQueued_ = true;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.live_) DisableComponent(c);
        }
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.awoken_ && !c.destroyCalled_) {
                c.destroyCalled_ = true;
                c.OnDestroy();
            }
        }
    }
}

void World::FreeBatch(const std::vector<GameObject*>& tops,
                      const std::vector<Component*>& deadComponents) {
    LayoutChanged();
    // What is under each top now (callbacks may have moved objects in or out) goes.
    std::vector<GameObject*> doomed;
    for (GameObject* top : tops) {
        if (top->freeing_) continue;  // under another top of this round
        Walk(*top, [&](GameObject& go) {
            if (go.freeing_) return;
            go.freeing_ = true;
            doomed.push_back(&go);
        });
    }
    for (GameObject* go : doomed) {
        go->activeInHierarchy_ = false;
        for (auto& c : go->components_) {
            c->live_ = false;
            c->dying_ = true;
            scheduler_.StopAll(*c);
        }
    }
    for (Component* c : deadComponents) {
        c->live_ = false;
        c->dying_ = true;
        scheduler_.StopAll(*c);
    }

    // Unlink the tops from their living parents and from the root lists, one pass per list.
    bool rootsChanged = false;
    std::vector<Transform*> parents;
    for (GameObject* go : doomed) {
        Transform* parent = go->transform_->parent_;
        if (parent == nullptr) {
            rootsChanged = true;
        } else if (!parent->gameObject().freeing_) {
            parents.push_back(parent);
        }
    }
    auto freeing = [](const Transform* t) { return t->gameObject().freeing_; };
    if (rootsChanged) {
        std::erase_if(roots_, freeing);
        std::erase_if(templates_, freeing);
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Transform* parent : parents) std::erase_if(parent->children_, freeing);

    updates_.RemoveDying();
    lateUpdates_.RemoveDying();
    fixedUpdates_.RemoveDying();
    guis_.RemoveDying();

    for (Component* c : deadComponents) {
        auto& list = c->gameObject_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
    for (GameObject* go : doomed) {
        // Children go with their parent; clear the links so nothing points at freed memory.
        go->transform_->children_.clear();
        go->transform_->parent_ = nullptr;
        const std::size_t index = go->index_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->index_ = index;
        }
        objects_.pop_back();
        // Components are released in reverse order, the Transform last.
        while (!owned->components_.empty()) owned->components_.pop_back();
    }
    LayoutChanged();
}

// --- lookups -------------------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& go) {
        if (go.name_ == name) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindAll(std::string_view name) const {
    std::vector<GameObject*> out;
    VisitActive([&](GameObject& go) {
        if (go.name_ == name) out.push_back(&go);
        return true;
    });
    return out;
}

namespace {
constexpr std::string_view kUntagged = "Untagged";
}  // namespace

void World::TagGiven(GameObject& object) {
    if (object.tag_ == kUntagged) return;
    auto& holders = tagged_[object.tag_];
    for (const Ref<GameObject>& held : holders) {
        if (held.get() == &object) return;
    }
    holders.emplace_back(object);
}

const std::vector<Ref<GameObject>>& World::TagHolders(std::string_view tag) const {
    static const std::vector<Ref<GameObject>> none;
    const auto it = tagged_.find(tag);
    if (it == tagged_.end()) return none;
    std::erase_if(it->second, [&](const Ref<GameObject>& held) {
        const GameObject* go = held.get();
        return go == nullptr || go->tag_ != tag;
    });
    return it->second;
}

// The lookups by tag walk the whole scene; most tags are held by one object or none, so the
// holders say the answer without a walk unless two or more of them are in the scene and active
// (then only the walk knows their hierarchy order).
GameObject* World::FindWithTag(std::string_view tag) const {
    if (tag != kUntagged) {
        GameObject* only = nullptr;
        int shown = 0;
        for (const Ref<GameObject>& held : TagHolders(tag)) {
            GameObject* go = held.get();
            if (go->activeInHierarchy_ && !go->isTemplate_) {
                only = go;
                ++shown;
            }
        }
        if (shown <= 1) return only;
    }
    GameObject* found = nullptr;
    VisitActive([&](GameObject& go) {
        if (go.tag_ == tag) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag != kUntagged) {
        for (const Ref<GameObject>& held : TagHolders(tag)) {
            GameObject* go = held.get();
            if (go->activeInHierarchy_ && !go->isTemplate_) out.push_back(go);
        }
        if (out.size() <= 1) return out;
        out.clear();
    }
    VisitActive([&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        return true;
    });
    return out;
}

// --- the frame -----------------------------------------------------------------------------------

void World::RunFrame(float realSeconds) {
    gCurrent = this;

    // Clocks for this frame.
    Time& t = time_;
    const float real = std::max(realSeconds, 0.0f);
    t.frameCount += 1;
    t.unscaledDeltaTime = real;
    t.unscaledTime += real;
    t.dspTime += real;
    // Game time grows by at most maximumDeltaTime per frame, however long the frame or fast the
    // time scale: that bound, not a cap on steps, is what keeps a slow frame from snowballing,
    // and physics runs every step of the game time the frame makes.
    t.deltaTime = std::min(std::min(real, t.maximumDeltaTime) * t.timeScale, t.maximumDeltaTime);
    t.timeAsDouble += t.deltaTime;
    t.timeSinceLevelLoadAsDouble += t.deltaTime;
    smoothRealDelta_ = t.frameCount == 1 ? real
                                         : smoothRealDelta_ + kSmoothingWeight * (real - smoothRealDelta_);
    t.smoothDeltaTime = t.timeScale == 0.0f ? 0.0f : smoothRealDelta_ * t.timeScale;
    scheduler_.SetClock(t.timeAsDouble, t.frameCount);

    EnterPhase(FramePhase::HostMessages);
    for (auto& s : subsystems_) s->DeliverHostMessages(*this);

    EnterPhase(FramePhase::Input);
    for (auto& s : subsystems_) s->UpdateInput(*this);

    EnterPhase(FramePhase::Physics);
    if (t.timeScale > 0.0f && t.fixedDeltaTime > 0.0f) {
        physicsAccumulator_ += t.deltaTime;
        const float frameDelta = t.deltaTime;
        // A tiny tolerance keeps 0.02 + 0.02 + ... from missing a step to rounding. The step is
        // read anew each time: a physics callback may change it (0 or less stops the steps).
        while (t.fixedDeltaTime > 0.0f && physicsAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
            const float step = t.fixedDeltaTime;
            physicsAccumulator_ -= step;
            t.deltaTime = step;
            FlushStarts();
            fixedUpdates_.ForEach([](Component& c) { c.FixedUpdate(); });
            for (auto& s : subsystems_) s->PhysicsStep(*this, step);
            t.deltaTime = frameDelta;
        }
        if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;
    }

    EnterPhase(FramePhase::Update);
    FlushStarts();
    updates_.ForEach([](Component& c) { c.Update(); });

    EnterPhase(FramePhase::Routines);
    scheduler_.ResumeReady();

    EnterPhase(FramePhase::LateUpdate);
    lateUpdates_.ForEach([](Component& c) { c.LateUpdate(); });

    EnterPhase(FramePhase::LateFrame);
    for (auto& s : subsystems_) s->LateFrame(*this);

    EnterPhase(FramePhase::Gui);
    guis_.ForEach([](Component& c) { c.OnGUI(); });

    EnterPhase(FramePhase::Render);
    for (auto& s : subsystems_) s->Render(*this);

    EnterPhase(FramePhase::Destruction);
    FlushDestroyed();

    EnterPhase(FramePhase::SceneLoad);
    ApplySceneLoad();

    EnterPhase(FramePhase::Idle);
}

// --- scenes --------------------------------------------------------------------------------------

void World::UnloadScene() {
    for (auto& s : subsystems_) s->SceneUnloading(*this);
    for (Transform* root : roots_) {
        GameObject& go = root->gameObject();
        if (!go.persistent_) Destroy(go);
    }
    // Objects destroyed during the unload callbacks go with the scene too.
    FlushDestroyed();
}

bool World::LoadSceneNow(std::string_view name) {
    gCurrent = this;
    const int index = scenes_.IndexOf(name);
    if (index < 0) {
        Log::Errorf("scene \"{}\" is not in the scene table; staying on \"{}\"", name,
                    scenes_.active_);
        return false;
    }
    const SceneDefinition& scene = scenes_.scenes_[static_cast<std::size_t>(index)];
    if (scene.check) {
        std::string error = scene.check();
        if (!error.empty()) {
            Log::Errorf("scene \"{}\" cannot load: {}; staying on \"{}\"", name, error,
                        scenes_.active_);
            return false;
        }
    }
    // A load that happens now supersedes any load asked for earlier.
    scenes_.pending_.reset();
    UnloadScene();
    scenes_.active_ = scene.name;
    time_.timeSinceLevelLoadAsDouble = 0.0;
    {
        ActivationBatch batch(*this);
        if (scene.build) scene.build(*this);
    }
    for (auto& s : subsystems_) s->SceneLoaded(*this);
    // Handlers may remove themselves while being called.
    auto handlers = scenes_.handlers_;
    for (const auto& handler : handlers) handler.call(scenes_.active_);
    FlushStarts();
    return true;
}

void World::ApplySceneLoad() {
    if (!scenes_.pending_) return;
    std::string name = std::move(*scenes_.pending_);
    scenes_.pending_.reset();
    LoadSceneNow(name);
}

}  // namespace engine
