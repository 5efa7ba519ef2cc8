// engine/core/FieldTypes.h: value types that scene fields use beyond numbers, texts and handles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

/// A set of layers: bit i stands for layer i (0..31).
struct LayerMask {
    std::uint32_t value = 0;
    /// True when the layer's bit is set.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

/// A listener bound in scene data: an operation of a component type on an object, with an
/// optional argument ("Menu.LoadLevel" with 3). Buttons and events call these.
struct Listener {
    Ref<GameObject> target;
    std::string type;       ///< the component type on the target
    std::string operation;  ///< the registered operation of that type
    Value argument;         ///< no argument, or one value

    /// Calls the operation on the first component of the type on the target; false (and a log
    /// line) when the target, the component or the operation is missing.
    bool Invoke() const;
};

/// The names of an enum's values for scene files and reports: specialise with a
/// `static constexpr std::array<std::string_view, N> names`, in value order from 0.
template <class E>
struct EnumNames;

}  // namespace engine
