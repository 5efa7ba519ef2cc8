// engine/core/TypeInfo.h: what the engine knows about a component type: its name, how to make
// one, its scene fields, its operations (callable from messages, buttons, delayed calls and the
// runner) and the per-frame callbacks it overrides. Built once per type by TypeBuilder.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class FieldReader;
class FieldWriter;

/// Maps an object or component of an original tree to its counterpart in a copy (identity for
/// anything outside the copied tree).
using RemapFn = std::function<Object*(Object*)>;

/// One registered field of a component type: scene data (set by scene and template files) or
/// runtime state (counters, timers, flags and caches the code keeps for itself; files may not
/// set it). Both are copied by Instantiate and written by the runner's inspection.
struct FieldInfo {
    std::string name;
    bool state = false;  ///< runtime state, not scene data
    /// Copies the field from src to dst, remapping references into the copied tree.
    std::function<void(Component& dst, const Component& src, const RemapFn& remap)> copy;
    /// The field's value as JSON (references as object paths).
    std::function<nlohmann::json(const Component&, const FieldWriter&)> write;
    /// Sets the field from JSON; throws FieldError saying what was expected.
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    /// Reads the JSON into a scratch value only, to check a file before anything is built.
    std::function<void(const nlohmann::json&, FieldReader&)> check;
};

/// One named operation: a message receiver, a button listener, a delayed call, a runner call.
struct Operation {
    std::string name;
    int arity = 0;              ///< number of parameters (0..3); extra arguments are ignored
    bool startsRoutine = false;  ///< the operation returns a routine, started under its name
    /// Runs the operation (starting its routine when it returns one). Throws ValueError when an
    /// argument does not fit its parameter.
    std::function<RoutineHandle(Component&, std::span<const Value>)> invoke;
};

/// Everything the engine knows about one component type.
class TypeInfo {
public:
    /// A number of its own, 0, 1, 2, ... in the order types are built: component lookups keep
    /// what they learnt about a type in tables indexed by it.
    std::uint32_t id = NextId();
    std::string name;
    const TypeInfo* base = nullptr;  ///< the registered base type, if any
    std::function<std::unique_ptr<Component>()> create;  ///< null when the type is abstract
    std::uint32_t callbacks = 0;     ///< CallbackBits the type overrides
    int executionOrder = 0;          ///< lower values come alive, start and update first
    std::vector<FieldInfo> fields;
    /// Operations, callbacks ("Start", "OnTriggerEnter") and methods declared by this type (not
    /// inherited) whose bodies are not built yet, by name, in the order they were marked.
    std::vector<std::string> unbuilt;

    /// The operation of this name (own or inherited), or null.
    const Operation* FindOperation(std::string_view operation) const;
    /// Adds or replaces an operation.
    void AddOperation(Operation operation);
    /// All operations, in the order they were added.
    const std::vector<Operation>& operations() const { return operations_; }
    /// True when this type is other or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// The field of this name, or null.
    const FieldInfo* FindField(std::string_view field) const;

private:
    static std::uint32_t NextId();
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::vector<Operation> operations_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> operationIndex_;
};

/// The types that scene files and the runner may name.
class TypeRegistry {
public:
    /// Makes a type findable by its name.
    static void Add(const TypeInfo& type);
    /// The type of this name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered type, sorted by name.
    static std::vector<const TypeInfo*> All();
    /// Every callback and operation marked as not built yet, as "Type.name", sorted.
    static std::vector<std::string> Unbuilt();
};

}  // namespace engine
