// engine/core/Handle.h: generation-checked handles to scene objects and components.
// A Ref<T> reads as empty once its target is destroyed, wherever it is kept: in a component, in
// a routine's frame or in a static that outlives scene loads.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

/// Index and generation of a slot in the handle table; index 0 is "none".
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

/// The process-wide table of live objects. A slot's generation grows when its object dies, so
/// every handle to the dead object stops resolving.
class HandleTable {
public:
    /// Gives a live object its slot.
    static HandleId Acquire(Object* object);
    /// Frees the slot of a dying object; handles to it read empty from now on.
    static void Release(HandleId id);
    /// The object behind a handle, or null when it was destroyed (or the handle is empty).
    static Object* Resolve(HandleId id) {
        const auto& slots = Slots();
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// Number of live objects (for tests and leak checks).
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

/// The common base of scene objects and components: something a handle can point at.
class Object {
public:
    Object() : handle_(HandleTable::Acquire(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::Release(handle_); }

    /// This object's handle.
    HandleId handle() const { return handle_; }

private:
    HandleId handle_;
};

/// A handle to an object of type T (a GameObject, a Transform or a component type).
/// Compares equal to nullptr once the target is destroyed. Copying is free.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a Ref reads like a pointer
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->handle() : HandleId{}) {}  // NOLINT
    Ref(T& target) : id_(static_cast<const Object&>(target).handle()) {}  // NOLINT
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: a Ref to a derived type converts

    /// The target, or null when there is none or it was destroyed.
    T* get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// The raw handle (for reports and maps).
    HandleId id() const { return id_; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    HandleId id_;
};

}  // namespace engine
