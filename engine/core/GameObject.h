// engine/core/GameObject.h: a scene object: name, tag, layer, activation, components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class World;
/// The registered type of T; defined in TypeBuilder.h and instantiated in T's source file.
template <class T>
const TypeInfo& TypeOf();

/// An object of a scene or a template. Created and destroyed through its World.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    /// The tag; "Untagged" by default.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The layer, 0..31.
    int layer() const { return layer_; }
    /// Sets the layer; a value outside 0..31 is logged and ignored.
    void SetLayer(int layer);

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active, and every ancestor active too (templates never are).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off. Come-alive, enable and disable callbacks of the object and
    /// its children run inside the call; switching off ends their routines.
    void SetActive(bool active);
    /// True for a template (prefab) and everything under it: never updated or found.
    bool isTemplate() const { return isTemplate_; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    /// Adds a component; when the object is active it comes alive and is enabled in the call.
    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), TypeOf<T>());
        return added;
    }
    /// Adds a component made from its registered type (scene files).
    Component& AddComponent(const TypeInfo& type);

    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_;
        } else if constexpr (std::is_final_v<T>) {
            // A final type has no subclasses: compare the registered type, no cast needed.
            const TypeInfo* type = &TypeOf<T>();
            for (const auto& c : components_) {
                if (c->type_ == type && !c->dying_) return static_cast<T*>(c.get());
            }
            return nullptr;
        } else {
            for (const auto& c : components_) {
                if (c->dying_) continue;
                if (T* t = As<T>(*c)) return t;
            }
            return nullptr;
        }
    }
    /// Every component of type T on this object, in their order on the object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->dying_) continue;
            if (T* t = As<T>(*c)) out.push_back(t);
        }
        return out;
    }
    /// The first T on this object or below it, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            const GameObject& go = child->gameObject();
            if (!includeInactive && !go.activeSelf()) continue;
            if (T* t = go.GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// Every T on this object and below it, depth first; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return out;
        CollectInChildren<T>(includeInactive, out);
        return out;
    }
    /// The first T on this object or one of its ancestors, nearest first, or null.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().template GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Every component, the Transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Runs the operation of this name on every component of this object that has one, in
    /// order, now. A receiver without a parameter also gets a message sent with one; a missing
    /// receiver is not an error. An error a receiver raises is logged and fails that receiver
    /// only.
    void SendMessage(std::string_view message, const Value& argument = {}) const;
    /// Sends the message to this object, then to each ancestor in turn.
    void SendMessageUpwards(std::string_view message, const Value& argument = {}) const;
    /// Sends the message to this object and every active object below it.
    void BroadcastMessage(std::string_view message, const Value& argument = {}) const;

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);

    // Whether the components of each registered type are a T, by type id: 0 not known yet, 1 a T,
    // -1 not. A component's registered type is its class, so one dynamic_cast per class answers
    // for all its components (a dynamic_cast per lookup compares type names as strings).
    template <class T>
    struct Verdicts {
        static inline std::vector<signed char> byType;
    };
    // The component as a T, or null.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            const std::uint32_t id = c.type_->id;
            std::vector<signed char>& verdicts = Verdicts<T>::byType;
            if (id < verdicts.size() && verdicts[id] != 0) return verdicts[id] > 0 ? static_cast<T*>(&c) : nullptr;
            T* t = dynamic_cast<T*>(&c);
            if (id >= verdicts.size()) verdicts.resize(id + 1, 0);
            verdicts[id] = t != nullptr ? 1 : -1;
            return t;
        } else {
            return dynamic_cast<T*>(&c);  // an interface beside Component: a cross cast
        }
    }
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !activeSelf_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children()) {
            child->gameObject().CollectInChildren<T>(includeInactive, out);
        }
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool persistent_ = false;       // survives scene loads (roots only)
    bool destroyQueued_ = false;
    bool freeing_ = false;          // being freed by the current destruction round
    std::size_t index_ = 0;         // slot in the world's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const { return gameObject_->transform(); }
inline World& Component::world() const { return gameObject_->world(); }

}  // namespace engine
